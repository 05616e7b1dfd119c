#include "programs/NormalRelief/ControlPanel.h"

namespace NormalRelief {
namespace {

const frames::SurfaceTable kTable{
    .caption = "Orthographical Axonometric Projection - Control Panel",
    .width = 523,
    .height = 168,
    .kind = frames::SurfaceKind::Graph,
    .projection = frames::SurfaceProjection::Orthographic,
    .projectionTitle = "Axonometry",
    .alfa = "30",
    .beta = "20",
    .windowTitle = "Scale",
    .window = {"-3", "3", "-1.5", "1.42"},
    .limitsTitle = "Function limits",
    .limits = {"-2", "2", "-2", "2"},
    .formulas = {"exp(-x^2-y^2)", "", ""},
    .stepFactor = 0.025L,
    .derivedTop = true,
    .boundX1DerivesTop = true,
    .view = {.creation = frames::ViewCreation::SetDraw3D,
             .caption = "NormalRelief",
             .top = 150,
             .left = 10,
             .width = 750,
             .height = 500},
};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalRelief
