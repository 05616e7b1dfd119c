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

enum class BoxProjection { Sphere, Central, Orthographic, General, Monge };

// How the panel names the vertices over A, B, C, D: A', B', C', D', or E, F,
// G, H where a prime means a point's ground plan.
enum class TopVertexNames { Primed, Lettered };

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
  TopVertexNames topNames = TopVertexNames::Primed;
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
  // The world window as the scale fields gave it last: read by
  // ReadWorldWindow, or with the top edge derived by DeriveTop.
  const view3d::WorldRect& Window() const { return window_; }
  // EditX1, EditX2, EditY1, EditY2 into Window().
  void ReadWorldWindow();
  // i', j', k' of the general axonometry.
  view3d::ImageAxes ReadAxonometry() const {
    return {{Number(*EditAxonometry[0]), Number(*EditAxonometry[1])},
            {Number(*EditAxonometry[2]), Number(*EditAxonometry[3])},
            {Number(*EditAxonometry[4]), Number(*EditAxonometry[5])}};
  }
  // Window() from EditX1, EditX2 and EditY1 with the top edge that gives it
  // the aspect ratio of the client area; shows the top in EditY2.
  void DeriveTop(int clientWidth, int clientHeight);

  const BoxPanelTable& Table() const { return table_; }
  bool HasAngles() const {
    return table_.projection != BoxProjection::General && table_.projection != BoxProjection::Monge;
  }
  // The letters of the eight vertices as the panel names them: A .. D, then
  // A' .. D' or E .. H.
  const std::array<std::string_view, 8>& Letters() const;
  bool HasDistance() const {
    return table_.projection == BoxProjection::Sphere ||
           table_.projection == BoxProjection::Central;
  }

  std::array<platform::EditField*, 24> EditVertex{};  // EditA1 .. EditDc3
  platform::EditField* EditAlfa = nullptr;
  platform::EditField* EditBeta = nullptr;
  platform::EditField* EditD = nullptr;
  std::array<platform::EditField*, 6> EditAxonometry{};  // EditI1 .. EditK2
  MongeChoices Monge;                                    // Monge projection only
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
  view3d::WorldRect window_;
};

}  // namespace frames
