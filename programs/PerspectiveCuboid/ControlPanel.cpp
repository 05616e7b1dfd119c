#include "programs/PerspectiveCuboid/ControlPanel.h"

namespace PerspectiveCuboid {
namespace {

const frames::BoxConstructionTable kTable{{"Center Projection - Control Panel",
                                           184,
                                           66,
                                           375,
                                           280,
                                           frames::BoxProjection::Central,
                                           "Perspective",
                                           frames::kCubeOfEdge5,
                                           "20",
                                           "30",
                                           "15",
                                           {},
                                           {"-4", "8", "-6", "6"},
                                           true},
                                          "PerspectiveCuboid",
                                          500,
                                          false};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace PerspectiveCuboid
