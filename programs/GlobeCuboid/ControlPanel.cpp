#include "programs/GlobeCuboid/ControlPanel.h"

namespace GlobeCuboid {
namespace {

const frames::BoxConstructionTable kTable{
    {"Sphere Projection - Control Panel",
     138,
     115,
     375,
     280,
     frames::BoxProjection::Sphere,
     "Perspective",
     {"0", "0", "-2.5", "5", "0", "-2.5", "5", "5", "-2.5", "0", "5", "-2.5",
      "0", "0", "2.5",  "5", "0", "2.5",  "5", "5", "2.5",  "0", "5", "2.5"},
     "20",
     "30",
     "9",
     {},
     {"-4", "7", "-7", "4"},
     true},
    "GlobeCuboid",
    500,
    false};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace GlobeCuboid
