// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control panel of the two triangle programs: the vertices A, B, C, the
// "Scale" group with the derived top edge, a transformation group of the
// program's own, "Start" and "Exit". "Start" draws the axes, the triangle, the
// program's mark and the transformed triangle in the 2-D view window.

#include <array>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "view2d/Draw2D.h"
#include "view2d/core/Matrix3.h"

namespace frames {

// One row of the transformation group: a label and one or two fields.
struct TriangleFieldRow {
  std::string_view label;                 // "S =", "P =", ...
  std::array<std::string_view, 2> names;  // the second empty for a row of one field
  std::array<std::string_view, 2> texts;
  bool greekLabel = false;  // a bold Greek letter, larger than the other labels
};

// How the panel's creation handler prepares the view window:
// SetDrawCaption sets the caption and sizes the image, keeping the window's
// stored client size; SetDraw2D sets client size and caption, sizes the
// image and shows the window.
enum class TriangleViewCreation { SetDrawCaption, SetDraw2D };

// Whether "Start" clears the image before showing the view window or shows
// it first.
enum class TriangleStartOrder { ClearThenShow, ShowThenClear };

struct TrianglePanelTable {
  int left, top, width, height;
  TriangleViewCreation creation;
  TriangleStartOrder startOrder;
  std::string_view viewCaption;
  std::array<std::string_view, 6> vertices;  // A1 A2 B1 B2 C1 C2
  std::array<std::string_view, 4> window;    // X1 X2 Y1 Y2
  std::string_view transformTitle;
  std::array<TriangleFieldRow, 2> transformRows;
};

class TrianglePanel : public platform::Form {
 public:
  TrianglePanel(platform::Application& app, const TrianglePanelTable& table);

  void OnCreate() override;
  // Create the view window (the main window), give it its caption and a
  // 500 x 500 image, which shows it; SetDraw2D also sets the client size
  // to 500 x 500 first and shows the window once more.
  void SetDrawCaption();
  void SetDraw2D();
  // Derives the top edge from EditX1, EditX2, EditY1 and the image's aspect
  // and writes it into EditY2 only; the view window is not touched.
  void SetY2();
  // "Start": clears the image, reads the panel into the view window and
  // draws axes, triangle, the program's mark and the image triangle.
  void Triangle();
  // "Fit to window": the scale fields typed to hold the triangle, its image
  // and the mark with a margin of 5 %, then "Start".
  void FitToWindow();
  void Exit();

  view2d::TDraw2D* Draw2D = nullptr;
  std::array<platform::EditField*, 6> EditVertex{};  // EditA1 .. EditC2
  platform::EditField* EditX1 = nullptr;
  platform::EditField* EditX2 = nullptr;
  platform::EditField* EditY1 = nullptr;
  platform::EditField* EditY2 = nullptr;
  // The fields of the transformation rows in table order (row 0 first).
  std::array<platform::EditField*, 4> EditTransform{};
  platform::Button* Start_Button = nullptr;
  platform::Button* Button1 = nullptr;  // "Exit"

 protected:
  // The program's part of "Start": reading its fields (before anything is
  // drawn), its mark in (0, 0, 200) and the matrix of its transformation.
  virtual void ReadTransformation() = 0;
  virtual void DrawMark() = 0;
  virtual view2d::TMatrix3 TransformationMatrix() = 0;
  // The labels of the program's mark, in the mark's colour (View > Labels).
  virtual void LabelMark() = 0;

 private:
  // Tab runs down the left column (the vertices, then the window edges) and
  // then down the right one (the program's fields, "Start", "Exit"). The
  // form's row-by-row chain would mix the two groups and go from EditX2 to
  // "Start", past EditY1.
  void ChainTabs();

  const TrianglePanelTable& table_;
  bool drawn_ = false;  // a picture is shown, which a change of the labels draws again
  bool fitting_ = false;  // "Fit to window" counts the figure's extent
};

}  // namespace frames
