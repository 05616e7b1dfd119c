// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/triangle/TrianglePanel.h"

#include <optional>
#include <utility>

#include "programs/frames/FitToWindow.h"

#include <string>
#include <vector>

#include "features/help/HelpMenu.h"
#include "platform/Application.h"
#include "platform/core/NumberText.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/core/WorldRect.h"

namespace frames {
namespace {

// Builds a control panel from a table and, on "Start", turns its texts into a picture of a
// triangle and its image under a transformation. The constructor makes the controls and wires
// their handlers; OnCreate then makes the view window, on which the drawing handlers depend.
// Triangle reads the fields afresh at each run and leaves vertices, image vertices and world
// window in the view. A derived class supplies the mark and the matrix through virtual calls made
// in a fixed order. FitToWindow runs the same drawing twice, first to measure the figure and then
// to show it in the new window.
constexpr std::array<std::string_view, 3> kVertexNames = {"A", "B", "C"};
constexpr int kFieldWidth = 50;
constexpr int kTransformColumn = 180;
constexpr int kImageSize = 500;

}  // namespace

// The table is kept by reference, so it must outlive the panel. Draw2D is still null when the
// constructor ends.
TrianglePanel::TrianglePanel(platform::Application& app, const TrianglePanelTable& table)
    : platform::Form(app), table_(table) {
  SetCaption(QT_TRANSLATE_NOOP("Panel", "Control panel"));
  SetPosition(table.left, table.top);
  SetOuterSize(table.width, table.height);
  SetPanelFont(*this);

  Label(*this, "TriangleTitle", QT_TRANSLATE_NOOP("Panel", "Triangle"), 8, 4);
  for (int v = 0; v < 3; ++v) {
    const int y = 28 + kRowStep * v;
    const std::string name(kVertexNames[v]);
    Label(*this, "Label" + name, name + "=", 8, y);
    // Two coordinates per vertex, stored in pairs: for B, v = 1, so k = 1 fills EditVertex[3],
    // named "EditB2", at x = 34 + 56 = 90.
    for (int k = 0; k < 2; ++k)
      EditVertex[2 * v + k] = &Field(*this, "Edit" + name + std::to_string(k + 1),
                                     table.vertices[2 * v + k], 34 + 56 * k, y, kFieldWidth);
  }

  const int scaleTop = 110;
  Label(*this, "ScaleTitle", QT_TRANSLATE_NOOP("Panel", "Scale"), 8, scaleTop);
  Label(*this, "LabelX", "x", 8, scaleTop + 22);
  EditX1 = &Field(*this, "EditX1", table.window[0], 34, scaleTop + 22, kFieldWidth);
  EditX2 = &Field(*this, "EditX2", table.window[1], 90, scaleTop + 22, kFieldWidth);
  Label(*this, "LabelY", "y", 8, scaleTop + 22 + kRowStep);
  EditY1 = &Field(*this, "EditY1", table.window[2], 34, scaleTop + 22 + kRowStep, kFieldWidth);
  EditY2 = &Field(*this, "EditY2", table.window[3], 90, scaleTop + 22 + kRowStep, kFieldWidth);
  // The top edge is output only: leaving any of the other three edges derives it again.
  EditY2->SetEnabled(false);
  for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });

  Label(*this, "TransformTitle", table.transformTitle, kTransformColumn, 4);
  for (int row = 0; row < 2; ++row) {
    const TriangleFieldRow& fields = table.transformRows[row];
    const int y = 28 + kRowStep * row;
    auto& label =
        Label(*this, "LabelTransform" + std::to_string(row + 1), fields.label, kTransformColumn, y);
    if (fields.greekLabel) {
      label.SetFont({.pixels = 16, .bold = true});
      label.FitToText();
      label.Place(kTransformColumn, y);
    }
    // An empty name leaves a null entry in EditTransform, so its index stays 2 * row + k; code
    // that walks the array must test for null.
    for (int k = 0; k < 2; ++k)
      if (!fields.names[k].empty())
        EditTransform[2 * row + k] = &Field(*this, fields.names[k], fields.texts[k],
                                            kTransformColumn + 30 + 56 * k, y, kFieldWidth);
  }

  Start_Button = &PushButton(*this, "Start_Button", QT_TRANSLATE_NOOP("Panel", "Start"),
                             kTransformColumn, scaleTop + 22);
  Button1 = &PushButton(*this, "Button1", QT_TRANSLATE_NOOP("Panel", "Exit"), kTransformColumn + 70,
                        scaleTop + 22);
  Start_Button->SetOnClick([this] { Triangle(); });
  Button1->SetOnClick([this] { Exit(); });
  // Switching the labels redraws the whole picture, but only once there has been one; before that
  // the choice just waits for "Start".
  OfferViewOption(QT_TRANSLATE_NOOP("ViewMenu", "Labels"), "Labels", [this] {
    if (drawn_) Triangle();
  });
  OfferViewCommand(kFitToWindow, [this] { FitToWindow(); });
  SetEnterButton(Start_Button);
  // The chain is made of the control pointers, so every field and button must exist by now.
  ChainTabs();
  CreditLabel(*this, 8, ClientHeight() - 26);
  help::AttachHelp(*this, help::PanelFamily::Triangle);
}

void TrianglePanel::ChainTabs() {
  std::vector<const platform::Control*> chain(EditVertex.begin(), EditVertex.end());
  chain.insert(chain.end(), {EditX1, EditX2, EditY1, EditY2});
  for (const platform::EditField* field : EditTransform)
    if (field != nullptr) chain.push_back(field);
  chain.insert(chain.end(), {Start_Button, Button1});
  SetTabSequence(std::move(chain));
}

void TrianglePanel::OnCreate() {
  if (table_.creation == TriangleViewCreation::SetDrawCaption)
    SetDrawCaption();
  else
    SetDraw2D();
}

void TrianglePanel::SetDrawCaption() {
  Draw2D = &App().CreateForm<view2d::TDraw2D>();
  Draw2D->SetCaption(table_.viewCaption);
  Draw2D->SetImageSize(kImageSize, kImageSize);
}

void TrianglePanel::SetDraw2D() {
  Draw2D = &App().CreateForm<view2d::TDraw2D>();
  Draw2D->SetClientWidth(kImageSize);
  Draw2D->SetClientHeight(kImageSize);
  Draw2D->SetCaption(table_.viewCaption);
  Draw2D->SetImageSize(kImageSize, kImageSize);
  Draw2D->Show();
}

// The image's width and height fix the scale, so Draw2D must exist. In a square image x from -5 to
// 5 with y1 = -4 gives a top edge of 6. The drawing later reads this formatted text back, not the
// unrounded value.
void TrianglePanel::SetY2() {
  const double x1 = Number(*EditX1);
  const double x2 = Number(*EditX2);
  const double y1 = Number(*EditY1);
  const view3d::WorldRect window = view3d::WorldRect::FittingImage(
      x1, x2, y1, Draw2D->Bitmap().Width(), Draw2D->Bitmap().Height());
  EditY2->SetText(platform::FormatFixed2(window.Y2()));
}

void TrianglePanel::Triangle() {
  // The picture is shown at the next repaint, also when a fault ends the drawing.
  struct ShowWhenDone {
    platform::ImageView& image;
    ~ShowWhenDone() { image.RepaintLater(); }
  } show{Draw2D->Image()};
  view2d::TDraw2D& view = *Draw2D;
  if (table_.startOrder == TriangleStartOrder::ShowThenClear) view.Show();
  view.FillBackground(255, 255, 255);
  if (table_.startOrder == TriangleStartOrder::ClearThenShow) view.Show();
  // Set before any field is read, so a label change draws again even if a fault cut this drawing
  // short.
  drawn_ = true;
  // The third coordinate 1 makes the points homogeneous, which lets a 3 x 3 matrix also translate
  // them.
  view.VertexA = {Number(*EditVertex[0]), Number(*EditVertex[1]), 1};
  view.VertexB = {Number(*EditVertex[2]), Number(*EditVertex[3]), 1};
  view.VertexC = {Number(*EditVertex[4]), Number(*EditVertex[5]), 1};
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1),
               y2 = Number(*EditY2);  // the top edge as SetY2 last wrote it
  const view3d::WorldRect window = view3d::WorldRect::FromEdges(x1, x2, y1, y2);
  // The world window must be in place before the first line is drawn, since the axes and figures
  // are given in world coordinates.
  view.SetWorldWindow(window);
  ReadTransformation();

  view.PenColor = {255, 0, 0};
  view.Canvas().SetPenWidth(1);
  platform::Rgb pen = view.PenColor;
  view.DrawAxisX(window.X1(), window.X2(), 0, pen.r, pen.g, pen.b);
  view.DrawAxisY(window.Y1(), window.Y2(), 0, pen.r, pen.g, pen.b);
  if (fitting_) view.StartExtent();  // the figure without the axes, which span the window

  view.PenColor = {0, 160, 160};
  // pen is a copy, so it has to be taken again after each change of PenColor.
  pen = view.PenColor;
  view.DrawTriangle(view.VertexA, view.VertexB, view.VertexC, pen.r, pen.g, pen.b);

  view.PenColor = {0, 0, 200};
  DrawMark();

  view.PenColor = {160, 0, 160};
  const view2d::TMatrix3 m = TransformationMatrix();
  const auto [a, b, c] = view2d::TransformTriangle(view.VertexA, view.VertexB, view.VertexC, m);
  // The image vertices are kept in the view because the labels below read them from there.
  view.ImageVertexA = a;
  view.ImageVertexB = b;
  view.ImageVertexC = c;
  pen = view.PenColor;
  view.DrawTriangle(view.ImageVertexA, view.ImageVertexB, view.ImageVertexC, pen.r, pen.g, pen.b);
  if (!ViewOptionOn("Labels")) return;
  // Each vertex and its image in its triangle's colour, then the mark's.
  const std::pair<view2d::TPoint2D, const char*> vertices[] = {
      {view.VertexA, "A"}, {view.VertexB, "B"}, {view.VertexC, "C"}};
  const std::pair<view2d::TPoint2D, const char*> images[] = {
      {view.ImageVertexA, "A'"}, {view.ImageVertexB, "B'"}, {view.ImageVertexC, "C'"}};
  for (const auto& [point, letter] : vertices) view.DrawLabel(point, letter, {0, 160, 160});
  for (const auto& [point, letter] : images) view.DrawLabel(point, letter, {160, 0, 160});
  // The pen still has the image triangle's colour here, so the mark's is set again for LabelMark.
  view.PenColor = {0, 0, 200};
  LabelMark();
}

void TrianglePanel::FitToWindow() {
  // The figure as the fields give it; a fault gives the error that "Start"
  // gives and changes no field.
  struct Fitting {
    TrianglePanel& panel;
    // Runs on every way out, including a fault in Triangle, so that a later "Start" does not go on
    // measuring.
    ~Fitting() {
      panel.fitting_ = false;
      panel.Draw2D->EndExtent();
    }
  } fitting{*this};
  fitting_ = true;
  Triangle();
  // Cleared by hand because the guard acts only when the function ends, after the second Triangle,
  // which must not start a new extent.
  fitting_ = false;
  const std::optional<view3d::FigureExtent> extent = Draw2D->EndExtent();
  // With nothing measured the fields keep their texts and the first drawing stays.
  if (!extent) return;
  // Draw2D's window is the one the first Triangle set. All four edges are handed over, the
  // disabled top edge too, and the second Triangle reads them from the fields.
  TypeFittedWindow(*extent, Draw2D->Window(), Draw2D->Bitmap().Width(), Draw2D->Bitmap().Height(),
                   {EditX1, EditX2, EditY1, EditY2});
  Triangle();
}

void TrianglePanel::Exit() {
  Draw2D->Hide();
  App().Terminate();
}

}  // namespace frames
