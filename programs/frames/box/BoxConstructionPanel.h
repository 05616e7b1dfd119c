// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The box construction programs: "Start" reads the vertices, the projection
// and the window, clears the image and draws the twelve edges in red, the
// parts hidden behind the box's faces as the View menu chooses; in Monge
// projection in each view of the sheet, with the ground lines, the ordinals
// and the vertices' labels.

#include <memory>
#include <string>
#include <string_view>

#include "programs/frames/ViewTurning.h"
#include "programs/frames/box/BoxPanel.h"
#include "view3d/Draw3D.h"
#include "view3d/core/MongeSheet.h"

namespace frames {

struct BoxConstructionTable {
  BoxPanelTable panel;
  std::string_view viewCaption;
  int viewSize;          // square client area of the view window
  bool imageInsetByOne;  // the image one pixel right and down in a panel of its own size
};

// The panel that NormalCuboid and NormalCuboidAlt share: the same captions,
// defaults and picture; only the placing of the image differs.
inline constexpr BoxPanelTable kOrthographicAxonometryPanel{
    .caption = QT_TRANSLATE_NOOP("Panel", "Orthographic Axonometry - Control Panel"),
    .left = 5,
    .top = 68,
    .width = 423,
    .height = 291,
    .projection = BoxProjection::Orthographic,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .vertices = kCubeOfEdge5,
    .alfa = "20",
    .beta = "30",
    .distance = "",
    .axonometry = {},
    .window = {"-3", "6", "-4", "5"},
    .derivedTop = true};

class BoxConstructionPanel : public BoxPanel {
 public:
  BoxConstructionPanel(platform::Application& app, const BoxConstructionTable& table);

  void OnCreate() override;
  void SetDrawCaption();
  void BoxConstruct();
  // One frame of turning the view: the box from the fields, as "Start" draws
  // it; false when the projection's set-up refuses the angles.
  bool TurnFrame();
  void SetY2();
  void Exit();
  std::string SheetMapping() const override;

  view3d::TDraw3D* Draw3D = nullptr;

 private:
  void ReadBoxPanel();
  void SetUpProjection();
  // The plan, the elevation and, if chosen, the side view on one sheet.
  void DrawMonge();

  const BoxConstructionTable& table_;
  view3d::BoxVertices boxVertices_{};
  double alfa_ = 0, beta_ = 0, distance_ = 0;
  view3d::MongeSheet sheet_;  // of the last Monge drawing
  bool drawn_ = false;  // a picture is shown, which a change of visibility draws again
  std::unique_ptr<ViewTurning> turning_;
};

}  // namespace frames
