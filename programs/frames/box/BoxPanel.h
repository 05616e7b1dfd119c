// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control panel that every box program shares: the 24 vertex fields, the
// projection group, the "Scale" group, "Start" and "Exit". The box
// construction programs and the box animations add their own handlers and
// controls on top of it.

#include <array>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/core/Graph3d.h"

namespace frames {

enum class BoxProjection { Sphere, Central, Orthographic, General };

struct BoxPanelTable {
  std::string_view caption;
  int left, top, width, height;
  BoxProjection projection;
  std::string_view projectionTitle;            // "Perspective" or "Axonometry"
  std::array<std::string_view, 24> vertices;   // A1 A2 A3 B1 ... D'3
  std::string_view alfa, beta, distance;       // angle and centre-distance fields, if any
  std::array<std::string_view, 6> axonometry;  // I1 I2 J1 J2 K1 K2 (general axonometry)
  std::array<std::string_view, 4> window;      // X1 X2 Y1 Y2
  bool derivedTop;                             // EditY2 disabled, filled by SetY2
};

// The default box of most box programs: the cube of edge 5 with one corner
// at the origin.
inline constexpr std::array<std::string_view, 24> kCubeOfEdge5 = {
    "0", "0", "0", "5", "0", "0", "5", "5", "0", "0", "5", "0",
    "0", "0", "5", "5", "0", "5", "5", "5", "5", "0", "5", "5"};

class BoxPanel : public platform::Form {
 public:
  BoxPanel(platform::Application& app, const BoxPanelTable& table);

  // The eight vertices A, B, C, D, A', B', C', D' from the fields, w = 1.
  view3d::BoxVertices ReadVertices() const;
  // EditX1, EditX2, EditY1, EditY2 into the view's WorldX1 .. WorldY2.
  template <class View>
  void ReadWorldWindow(View& view) const {
    view.WorldX1 = Number(*EditX1);
    view.WorldX2 = Number(*EditX2);
    view.WorldY1 = Number(*EditY1);
    view.WorldY2 = Number(*EditY2);
  }
  // i', j', k' into the view's ImageI, ImageJ, ImageK.
  template <class View>
  void ReadAxonometry(View& view) const {
    view.ImageI = {Number(*EditAxonometry[0]), Number(*EditAxonometry[1])};
    view.ImageJ = {Number(*EditAxonometry[2]), Number(*EditAxonometry[3])};
    view.ImageK = {Number(*EditAxonometry[4]), Number(*EditAxonometry[5])};
  }
  // Derives WorldY2 from the view's aspect ratio and shows it in EditY2.
  void DeriveTop(view3d::Graph3d& view, int clientWidth, int clientHeight);

  const BoxPanelTable& Table() const { return table_; }
  bool HasAngles() const { return table_.projection != BoxProjection::General; }
  bool HasDistance() const {
    return table_.projection == BoxProjection::Sphere ||
           table_.projection == BoxProjection::Central;
  }

  std::array<platform::EditField*, 24> EditVertex{};  // EditA1 .. EditDc3
  platform::EditField* EditAlfa = nullptr;
  platform::EditField* EditBeta = nullptr;
  platform::EditField* EditD = nullptr;
  std::array<platform::EditField*, 6> EditAxonometry{};  // EditI1 .. EditK2
  platform::EditField* EditX1 = nullptr;
  platform::EditField* EditX2 = nullptr;
  platform::EditField* EditY1 = nullptr;
  platform::EditField* EditY2 = nullptr;
  platform::Button* Start_Button = nullptr;
  platform::Button* Exit_Button = nullptr;

  // Where a program may place controls of its own: below the projection and
  // scale groups (GroupsBottom), and to the right of the vertex grid.
  // The bottom edge of the lowest field of the projection and scale groups.
  int GroupsBottom() const;
  // The left edge of the button column: in the middle of the strip between
  // the vertex grid and the panel's right edge, at most kWideButtonColumn, so
  // that the buttons stay inside also the narrow panels.
  int ButtonColumn() const;
  // Narrows a button of the column to the strip left between the vertex
  // grid and the right edge.
  void FitButton(platform::Button& button) const;
  static constexpr int kPanelMargin = 3;
  static constexpr int kWideButtonColumn = 315;

 private:
  const BoxPanelTable& table_;
};

}  // namespace frames
