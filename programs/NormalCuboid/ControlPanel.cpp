#include "programs/NormalCuboid/ControlPanel.h"

namespace NormalCuboid {
namespace {

const frames::BoxConstructionTable kTable{{"Orthographic Axonometry - Control Panel",
                                           5,
                                           68,
                                           423,
                                           291,
                                           frames::BoxProjection::Orthographic,
                                           "Axonometry",
                                           frames::kCubeOfEdge5,
                                           "20",
                                           "30",
                                           "",
                                           {},
                                           {"-3", "6", "-4", "5"},
                                           true},
                                          "NormalCuboid",
                                          400,
                                          true};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalCuboid
