// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/box/BoxPanel.h"

#include <algorithm>
#include <string>

#include "features/help/HelpMenu.h"
#include "platform/core/NumberText.h"
#include "programs/frames/PanelLayout.h"

namespace frames {
namespace {

// Builds the control panel of a box program from a table and turns the text of its fields into
// vertices and a world window. The constructor lays out the vertex grid first, then the projection
// group, the scale group and the buttons. That order matters, because the placement helpers
// measure fields that must already exist. Afterwards ReadVertices returns a new box on each call,
// while ReadWorldWindow and DeriveTop both overwrite the one stored window.
constexpr std::array<std::string_view, 8> kVertexNames = {"A",  "B",  "C",  "D",
                                                          "Ac", "Bc", "Cc", "Dc"};
constexpr std::array<std::string_view, 8> kVertexLabels = {
    "A =", "B =", "C =", "D =", "A' =", "B' =", "C' =", "D' ="};
constexpr std::array<std::string_view, 8> kLetteredLabels = {"A =", "B =", "C =", "D =",
                                                             "E =", "F =", "G =", "H ="};
constexpr std::array<std::string_view, 8> kPrimedLetters = {"A",  "B",  "C",  "D",
                                                            "A'", "B'", "C'", "D'"};
constexpr std::array<std::string_view, 8> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H"};
// In the order of EditAxonometry, index 2 * row + k: row 1 with k = 0 gives index 2, EditJ1.
constexpr std::array<std::string_view, 6> kAxonometryNames = {"EditI1", "EditI2", "EditJ1",
                                                              "EditJ2", "EditK1", "EditK2"};
constexpr std::array<std::string_view, 3> kAxonometryLabels = {"i'  =", "j'  =", "k' ="};

// Two pixels less than the step of 38 between neighbouring coordinate fields, which leaves a gap
// between them.
constexpr int kFieldWidth = 36;

}  // namespace

// Keeps a reference to the table, not a copy, so the table has to outlive the panel. table_ is set
// before the body runs, so HasAngles and HasDistance can already be asked here.
BoxPanel::BoxPanel(platform::Application& app, const BoxPanelTable& table)
    : platform::Form(app), table_(table) {
  SetCaption(table.caption);
  SetPosition(table.left, table.top);
  SetOuterSize(table.width, table.height);

  //: Title of the group of the eight vertices of a box (a cuboid).
  Label(*this, "BoxTitle", QT_TRANSLATE_NOOP("Panel", "Box"), 8, 4);
  CreditLabel(*this, ClientWidth() - 110, 2);
  for (int v = 0; v < 8; ++v) {
    const int x = v < 4 ? 8 : 160;
    const int y = 28 + kRowStep * (v % 4);
    // Changes the visible labels alone; the control names keep the Ac .. Dc form in both cases.
    const bool lettered = table.topNames == TopVertexNames::Lettered;
    Label(*this, "Label" + std::string(kVertexNames[v]),
          (lettered ? kLetteredLabels : kVertexLabels)[v], x, y);
    for (int k = 0; k < 3; ++k) {
      // For v = 4 and k = 2 this is EditAc3, stored at index 14 and placed at x = 160 + 30 + 76 =
      // 266.
      const std::string name = "Edit" + std::string(kVertexNames[v]) + std::to_string(k + 1);
      EditVertex[3 * v + k] =
          &Field(*this, name, table.vertices[3 * v + k], x + 30 + 38 * k, y, kFieldWidth);
    }
  }

  const int groupTop = 130;
  Label(*this, "ProjectionTitle", table.projectionTitle, 8, groupTop);
  // One branch runs, and the pointers of the other projections' fields stay null. Code that uses
  // EditAlfa, EditBeta or EditD has to ask HasAngles or HasDistance first.
  if (HasAngles()) {
    //: The horizontal angle of the viewing direction.
    Label(*this, "LabelAlfa", QT_TRANSLATE_NOOP("Panel", "Horizont. angle"), 8, groupTop + 22);
    EditAlfa = &Field(*this, "EditAlfa", table.alfa, 100, groupTop + 22, 44);
    Label(*this, "LabelBeta", QT_TRANSLATE_NOOP("Panel", "Vertical angle"), 8,
          groupTop + 22 + kRowStep);
    EditBeta = &Field(*this, "EditBeta", table.beta, 100, groupTop + 22 + kRowStep, 44);
    if (HasDistance()) {
      //: Distance of the centre of projection (central projection).
      Label(*this, "LabelD", QT_TRANSLATE_NOOP("Panel", "Center Dist."), 8,
            groupTop + 22 + 2 * kRowStep);
      EditD = &Field(*this, "EditD", table.distance, 100, groupTop + 22 + 2 * kRowStep, 44);
    }
  } else if (table.projection == BoxProjection::Monge) {
    Monge = MongeChoices::Create(*this, 8, groupTop + 22, true);
  } else {
    for (int row = 0; row < 3; ++row) {
      const int y = groupTop + 22 + kRowStep * row;
      Label(*this, "LabelAxonometry" + std::to_string(row + 1), kAxonometryLabels[row], 8, y);
      for (int k = 0; k < 2; ++k)
        EditAxonometry[2 * row + k] = &Field(*this, kAxonometryNames[2 * row + k],
                                             table.axonometry[2 * row + k], 44 + 46 * k, y, 42);
    }
  }

  //: Title of the group of the drawing's window: the ranges of x and y shown.
  Label(*this, "ScaleTitle", QT_TRANSLATE_NOOP("Panel", "Scale"), 160, groupTop);
  Label(*this, "LabelX", "x =", 160, groupTop + 22);
  EditX1 = &Field(*this, "EditX1", table.window[0], 190, groupTop + 22, 50);
  EditX2 = &Field(*this, "EditX2", table.window[1], 246, groupTop + 22, 50);
  Label(*this, "LabelY", "y =", 160, groupTop + 22 + kRowStep);
  EditY1 = &Field(*this, "EditY1", table.window[2], 190, groupTop + 22 + kRowStep, 50);
  EditY2 = &Field(*this, "EditY2", table.window[3], 246, groupTop + 22 + kRowStep, 50);
  // With a derived top the user cannot type here; DeriveTop writes the value.
  EditY2->SetEnabled(!table.derivedTop);

  //: Button: draws the figure.
  Start_Button =
      &PushButton(*this, "Start_Button", QT_TRANSLATE_NOOP("Panel", "Start"), ButtonColumn(), 40);
  //: Button: ends the program.
  Exit_Button =
      &PushButton(*this, "Exit_Button", QT_TRANSLATE_NOOP("Panel", "Exit"), ButtonColumn(), 76);
  // Comes after the placing, since the width that fits depends on the button's left edge.
  FitButton(*Start_Button);
  FitButton(*Exit_Button);
  SetEnterButton(Start_Button);
  help::AttachHelp(*this, table.projection == BoxProjection::Monge ? help::PanelFamily::MongeBox
                                                                    : help::PanelFamily::Box);
}

// Needs the finished groups, so a derived panel can call it from its own constructor but not
// before this one has run.
int BoxPanel::GroupsBottom() const {
  int bottom = EditY2->GetBounds().Bottom();
  // The last field of each group that may be absent; a null pointer means the table's projection
  // has none.
  for (const platform::EditField* field : {EditBeta, EditD, EditAxonometry[5]})
    if (field != nullptr) bottom = std::max(bottom, field->GetBounds().Bottom());
  if (Monge.sideView != nullptr) bottom = std::max(bottom, Monge.Bottom());
  return bottom;
}

// Measures the last vertex field, so the grid must be complete before the first button is made.
int BoxPanel::ButtonColumn() const {
  const int gridRight = EditVertex.back()->GetBounds().Right();  // of the A' .. D' fields
  // The lower limit keeps four pixels clear of the grid. The last field starts at 266 and is 36
  // wide, so that limit stays below kWideButtonColumn, as std::clamp requires.
  return std::clamp((gridRight + ClientWidth() - kButtonWidth) / 2, gridRight + 4,
                    kWideButtonColumn);
}

void BoxPanel::FitButton(platform::Button& button) const {
  const platform::Bounds bounds = button.GetBounds();
  // Never wider than kButtonWidth: a roomy panel leaves the button at that width, a narrow one
  // cuts it off kPanelMargin before the right edge.
  button.Resize(std::min(kButtonWidth, ClientWidth() - kPanelMargin - bounds.left), bounds.height);
}

// The reference is to a constant of this file and stays valid for the whole run.
const std::array<std::string_view, 8>& BoxPanel::Letters() const {
  return table_.topNames == TopVertexNames::Lettered ? kLetters : kPrimedLetters;
}

view3d::BoxVertices BoxPanel::ReadVertices() const {
  view3d::BoxVertices box{};
  for (int v = 0; v < 8; ++v) {
    // Vertex v owns the three fields from index 3 * v. For v = 5, B', these are 15 to 17, which
    // hold 5, 0, 5 in the default cube.
    box[v] = {Number(*EditVertex[3 * v]), Number(*EditVertex[3 * v + 1]),
              Number(*EditVertex[3 * v + 2]), 1.0};
  }
  return box;
}

// Takes the top edge from EditY2 as typed, unlike DeriveTop, and replaces whatever window was
// stored before.
void BoxPanel::ReadWorldWindow() {
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1),
               y2 = Number(*EditY2);
  window_ = view3d::WorldRect::FromEdges(x1, x2, y1, y2);
}

// Does not read EditY2: the top follows from the x range, the bottom edge and the image's size, so
// it has to be called again when one of these changes.
void BoxPanel::DeriveTop(int clientWidth, int clientHeight) {
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1);
  window_ = view3d::WorldRect::FittingImage(x1, x2, y1, clientWidth, clientHeight);
  // The field gets the formatted text, while window_ keeps the computed value for drawing.
  EditY2->SetText(platform::FormatFixed2(window_.Y2()));
  EditY2->Show();
}

}  // namespace frames
