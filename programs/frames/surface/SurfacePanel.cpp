// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/SurfacePanel.h"

#include <cstdint>
#include <memory>
#include <string>

#include "evaluator/ReadingHint.h"
#include "features/help/HelpMenu.h"
#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"
#include "programs/frames/FitToWindow.h"
#include "programs/frames/PanelLayout.h"
#include "programs/frames/surface/SixByteReal.h"
#include "programs/frames/surface/SurfaceContour.h"
#include "programs/frames/surface/SurfaceSampling.h"

namespace frames {
namespace {

// Builds a surface panel from its table, reads its fields and draws the net of a parametric
// surface or a function graph. The table settles which controls exist, so code shared by both
// kinds checks the formula fields for null. OnCreate has to run before a drawing, because it makes
// the view and the host that Draw dereferences. "Start", the view options and turning all end in
// Draw, which reads the fields afresh; drawn_ holds the options back until a first drawing.
// Sampled points go through kept_ under a key of ranges and formulas, so that they can serve later
// frames.
constexpr std::array<std::string_view, 6> kAxonometryNames = {"EditI1", "EditI2", "EditJ1",
                                                              "EditJ2", "EditK1", "EditK2"};
constexpr std::array<std::string_view, 3> kAxonometryLabels = {"i'  =", "j'  =", "k' ="};

// The arrays pair up by index: limit fields 0 and 1 are the lower and upper limit of the first
// variable, 2 and 3 those of the second. A graph has one formula, so its other two names are empty
// and CreateControls makes no fields from them.
struct KindNames {
  std::array<std::string_view, 4> limitFields;
  std::array<std::string_view, 2> limitLabels;
  std::array<std::string_view, 3> formulaFields;
  std::array<std::string_view, 3> formulaLabels;
  std::array<std::string_view, 2> variables;  // as the formulas name them
};

constexpr KindNames kParametricNames{{"EditR1", "EditR2", "EditS1", "EditS2"},
                                     {"r=", "s="},
                                     {"EditRovX", "EditRovY", "EditRovZ"},
                                     {"x(r,s)=", "y(r,s)=", "z(r,s)="},
                                     {"r", "s"}};
constexpr KindNames kGraphNames{{"EditBoundX1", "EditBoundX2", "EditBoundY1", "EditBoundY2"},
                                {"x =", "y ="},
                                {"EditRov", "", ""},
                                {"f(x,y)=", "", ""},
                                {"x", "y"}};

const KindNames& NamesOf(SurfaceKind kind) {
  return kind == SurfaceKind::Parametric ? kParametricNames : kGraphNames;
}

}  // namespace

// What one "Start" works with: the formula texts, the angles, the ranges and
// steps.
struct SurfacePanel::Drawing {
  std::array<std::string, 3> formulas;
  view3d::WorldRect window;
  // Both angles stay 0 in the general and Monge projections, and the distance is read for the
  // central one alone.
  double alfa = 0, beta = 0, distance = 0;
  double from1 = 0, to1 = 0, step1 = 0;
  double from2 = 0, to2 = 0, step2 = 0;
};

// CreateControls has to come before the handlers are attached, since it sets the button and field
// pointers used here. The view does not exist yet; OnCreate makes it.
SurfacePanel::SurfacePanel(platform::Application& app, const SurfaceTable& table)
    : platform::Form(app), table_(table) {
  SetCaption(table.caption);
  SetOuterSize(table.width, table.height);
  CreateControls();
  Start_Button->SetOnClick([this] { Plocha(); });
  Exit_Button->SetOnClick([this] { Exit(); });
  // A change before the first drawing draws nothing. It is not lost, because Draw asks for the
  // mode, the contour and the axes option each time it runs.
  OfferVisibility([this] {
    if (drawn_) Plocha();
  }).OfferContour();
  OfferViewOption(QT_TRANSLATE_NOOP("ViewMenu", "Axes"), "Axes", [this] {
    if (drawn_) Plocha();
  });
  OfferViewCommand(kFitToWindow, [this] { FitToWindow(); });
  if (table.derivedTop)
    for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });
  if (table.boundX1DerivesTop) EditLimits[0]->SetOnExit([this] { SetY2(); });
  SetEnterButton(Start_Button);
  const bool parametric = table.kind == SurfaceKind::Parametric;
  help::AttachHelp(
      *this, {.family = parametric ? help::PanelFamily::ParametricSurface
                                   : help::PanelFamily::GraphSurface,
              .formulas = parametric ? help::FormulaKind::Parametric : help::FormulaKind::Graph,
              .fill = [this](const help::WorkedExample& e) { FillExample(e); },
              .formulaFields = FormulaFields()});
}

// Writes the texts and starts no drawing itself. A graph panel takes only the example's first
// formula, its other field pointers being null.
void SurfacePanel::FillExample(const help::WorkedExample& example) {
  for (int k = 0; k < 3; ++k)
    if (EditFormulas[k] != nullptr) EditFormulas[k]->SetText(example.formulas[k]);
  for (int k = 0; k < 4; ++k) EditLimits[k]->SetText(example.limits[k]);
}

// Three columns on top (projection, window, limits; the limits go below the
// window in the narrow parametric panels), the formulas below them, the
// buttons at the right.
void SurfacePanel::CreateControls() {
  const SurfaceTable& t = table_;
  const KindNames& names = NamesOf(t.kind);
  const bool parametric = t.kind == SurfaceKind::Parametric;

  Label(*this, "ProjectionTitle", t.projectionTitle, 8, 4);
  if (t.projection == SurfaceProjection::Monge) {
    Monge = MongeChoices::Create(*this, 8, 24, false);
  } else if (t.projection == SurfaceProjection::General) {
    for (int row = 0; row < 3; ++row) {
      const int y = 24 + kRowStep * row;
      Label(*this, "LabelAxonometry" + std::to_string(row + 1), kAxonometryLabels[row], 8, y);
      // Each row holds the two image coordinates of one axis. Row 1 with k = 1 gives index 3,
      // which is EditJ2, the second number of j'.
      for (int k = 0; k < 2; ++k)
        EditAxonometry[2 * row + k] = &Field(*this, kAxonometryNames[2 * row + k],
                                             t.axonometry[2 * row + k], 44 + 46 * k, y, 42);
    }
  } else {
    Label(*this, "LabelAlfa", QT_TRANSLATE_NOOP("Panel", "Horizont. angle"), 8, 24);
    EditAlfa = &Field(*this, "EditAlfa", t.alfa, 102, 24, 40);
    Label(*this, "LabelBeta", QT_TRANSLATE_NOOP("Panel", "Vertical angle"), 8, 24 + kRowStep);
    EditBeta = &Field(*this, "EditBeta", t.beta, 102, 24 + kRowStep, 40);
    if (t.projection == SurfaceProjection::Central) {
      Label(*this, "LabelD", QT_TRANSLATE_NOOP("Panel", "Center Dist."), 8, 24 + 2 * kRowStep);
      EditD = &Field(*this, "EditD", t.distance, 102, 24 + 2 * kRowStep, 40);
    }
  }

  constexpr int windowLeft = 148;
  Label(*this, "WindowTitle", t.windowTitle, windowLeft, 4);
  Label(*this, "LabelX", "x =", windowLeft, 24);
  EditX1 = &Field(*this, "EditX1", t.window[0], windowLeft + 26, 24, 50);
  EditX2 = &Field(*this, "EditX2", t.window[1], windowLeft + 80, 24, 50);
  Label(*this, "LabelY", "y =", windowLeft, 24 + kRowStep);
  EditY1 = &Field(*this, "EditY1", t.window[2], windowLeft + 26, 24 + kRowStep, 50);
  EditY2 = &Field(*this, "EditY2", t.window[3], windowLeft + 80, 24 + kRowStep, 50);
  // Where the top edge is derived, SetY2 writes it, so the field is closed to typing.
  EditY2->SetEnabled(!t.derivedTop);

  const int limitsLeft = parametric ? windowLeft : 292;
  const int limitsTop = parametric ? 74 : 4;
  Label(*this, "LimitsTitle", t.limitsTitle, limitsLeft, limitsTop);
  for (int row = 0; row < 2; ++row) {
    const int y = limitsTop + 20 + kRowStep * row;
    Label(*this, "LimitLabel" + std::to_string(row + 1), names.limitLabels[row], limitsLeft, y);
    for (int k = 0; k < 2; ++k)
      EditLimits[2 * row + k] = &Field(*this, names.limitFields[2 * row + k], t.limits[2 * row + k],
                                       limitsLeft + 26 + 54 * k, y, 50);
  }

  // The formula fields reach to the buttons, so that longer formulas stay
  // readable in the wider panels. The parametric panels stack the buttons
  // beside the three formulas; the low graph panels put them side by side at
  // the end of the one formula row.
  const int formulasTop = parametric ? 144 : 100;
  const int formulaCount = parametric ? 3 : 1;
  constexpr int kFormulaStep = 22;
  constexpr int kButtonStep = 68;
  // The buttons take one column in a parametric panel and two in a graph panel, and the formula
  // fields get what is left. With a client width of 500, "Start" stands at 432 and the fields are
  // 368 wide, or at 364 and 300 wide for a graph.
  const int startLeft = ClientWidth() - (parametric ? 1 : 2) * kButtonStep;
  for (int k = 0; k < formulaCount; ++k) {
    const int y = formulasTop + kFormulaStep * k;
    Label(*this, "FormulaLabel" + std::to_string(k + 1), names.formulaLabels[k], 8, y);
    EditFormulas[k] =
        &Field(*this, names.formulaFields[k], t.formulas[k], 56, y, startLeft - 8 - 56);
  }

  Start_Button = &PushButton(*this, "Start_Button", QT_TRANSLATE_NOOP("Panel", "Start"), startLeft,
                             formulasTop);
  if (parametric) {
    Exit_Button = &PushButton(*this, "Exit_Button", QT_TRANSLATE_NOOP("Panel", "Exit"), startLeft,
                              formulasTop + 34);
    CreditLabel(*this, 8, 104);
  } else {
    Exit_Button = &PushButton(*this, "Exit_Button", QT_TRANSLATE_NOOP("Panel", "Exit"),
                              startLeft + kButtonStep, formulasTop);
    CreditLabel(*this, windowLeft, 76);
  }
  // The form chains its fields row by row; the buttons stand beside the
  // formula fields, which would put "Start" between the x and the y formula.
  // Tab runs through every formula first and then to "Start" and "Exit".
  SetTabSequence({EditFormulas[formulaCount - 1], Start_Button, Exit_Button});
}

// The view comes first, because the turning object is built on it and on the angle fields made by
// CreateControls.
void SurfacePanel::OnCreate() {
  if (table_.view.creation == ViewCreation::SetDraw3D)
    SetDraw3D();
  else
    SetDrawCaption();
  // The general axonometry and Monge projection have no angles to turn.
  if (table_.projection != SurfaceProjection::General &&
      table_.projection != SurfaceProjection::Monge) {
    // The angle fields exist in both projections that reach this line, so they go in dereferenced.
    // EditD goes in as a pointer, as only the central projection creates that field.
    turning_ = std::make_unique<ViewTurning>(*Draw3D, *EditAlfa, *EditBeta, EditD,
                                             [this] { return TurnFrame(); });
    Draw3D->SetInput(*turning_);
  }
}

// Sets Draw3D and host_ together. Draw builds its run on the host before doing anything else, so
// both must exist by then.
view3d::TDraw3D& SurfacePanel::CreateView() {
  Draw3D = &App().CreateForm<view3d::TDraw3D>();
  host_ = std::make_unique<ViewDrawingHost>(App(), *Draw3D);
  return *Draw3D;
}

void SurfacePanel::SetDraw3D() {
  const SurfaceViewTable& v = table_.view;
  CreateView();
  Draw3D->SetCaption(v.caption);
  Draw3D->SetTop(v.top);
  Draw3D->SetLeft(v.left);
  Draw3D->SetClientWidth(v.width);
  Draw3D->SetClientHeight(v.height);
  Draw3D->SetImageSize(v.width, v.height);
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->Show();
}

// Unlike SetDraw3D, sets no position for the window and ignores the table's top and left.
void SurfacePanel::SetDrawCaption() {
  const SurfaceViewTable& v = table_.view;
  CreateView();
  Draw3D->SetClientWidth(v.width);
  Draw3D->SetClientHeight(v.height);
  Draw3D->SetCaption(v.caption);
  Draw3D->SetImageSize(v.width, v.height);
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->Show();
}

// Window, limits, angles and axonometry numbers for a drawing are read through here, so a panel
// with sixByteReals works with rounded values throughout. A magnitude of 2^127 or more raises the
// overflow fault here, before Draw has cleared the old picture.
double SurfacePanel::Read(const platform::EditField& field) const {
  const double value = Number(field);
  return table_.sixByteReals ? RoundToSixByteReal(value) : value;
}

// Fills the drawing from the fields, except for the steps, which Draw derives from the limits
// afterwards. The parameter limits and the general projection go straight into the view as well.
void SurfacePanel::ReadSurfacePanel(Drawing& drawing) {
  view3d::TDraw3D& view = *Draw3D;
  const double x1 = Read(*EditX1), x2 = Read(*EditX2), y1 = Read(*EditY1), y2 = Read(*EditY2);
  drawing.window = view3d::WorldRect::FromEdges(x1, x2, y1, y2);
  drawing.from1 = Read(*EditLimits[0]);
  drawing.to1 = Read(*EditLimits[1]);
  drawing.from2 = Read(*EditLimits[2]);
  drawing.to2 = Read(*EditLimits[3]);
  if (table_.kind == SurfaceKind::Parametric) {
    view.Param1From = drawing.from1;
    view.Param1To = drawing.to1;
    view.Param2From = drawing.from2;
    view.Param2To = drawing.to2;
  }
  for (int k = 0; k < 3; ++k)
    if (EditFormulas[k] != nullptr) drawing.formulas[k] = EditFormulas[k]->Text();
  switch (table_.projection) {
    // The central projection needs the distance and then the same two angles as the orthographic
    // one, hence the fall through.
    case SurfaceProjection::Central:
      drawing.distance = Read(*EditD);
      [[fallthrough]];
    case SurfaceProjection::Orthographic:
      drawing.alfa = Read(*EditAlfa);
      drawing.beta = Read(*EditBeta);
      break;
    // Fields 0 and 1 belong to i', 2 and 3 to j', 4 and 5 to k'. The projection is complete here,
    // so SetUpProjection has nothing to add for it.
    case SurfaceProjection::General:
      view.SetProjection(
          view3d::Projection::Axonometric({{Read(*EditAxonometry[0]), Read(*EditAxonometry[1])},
                                           {Read(*EditAxonometry[2]), Read(*EditAxonometry[3])},
                                           {Read(*EditAxonometry[4]), Read(*EditAxonometry[5])}}));
      break;
    case SurfaceProjection::Monge:  // each view sets its own
      break;
  }
}

// A projection fault is not caught on this path but passes on to the caller, and a failing
// formula's field gets the focus.
void SurfacePanel::Plocha() {
  Draw(Pacing::PerCurve);
}

// The result tells the turning code whether the frame was drawn or its projection refused.
bool SurfacePanel::TurnFrame() {
  return Draw(Pacing::Whole);
}

void SurfacePanel::SetUpProjection(const Drawing& drawing) {
  view3d::TDraw3D& view = *Draw3D;
  switch (table_.projection) {
    case SurfaceProjection::Central:
      view.SetProjection(view3d::Projection::Central(drawing.alfa, drawing.beta, drawing.distance));
      break;
    case SurfaceProjection::Orthographic:
      view.SetProjection(view3d::Projection::Orthographic(drawing.alfa, drawing.beta));
      break;
    case SurfaceProjection::General:
    case SurfaceProjection::Monge:
      break;
  }
}

// Returns false only when the projection of a Whole frame is refused. An endless range is reported
// and still returns true. The order matters: the projection and the world window must be set
// before hidden parts and contours are worked out, as both are taken from the view.
bool SurfacePanel::Draw(Pacing pacing) {
  DrawingRun run(*host_, pacing);  // a "Start" during this drawing ends it
  Drawing drawing;
  ReadSurfacePanel(drawing);
  // A trial of the projection: if its numbers raise a fault, the frame ends while the last picture
  // is still on the view. The second call below, after the background is filled, sets it for the
  // drawing.
  if (pacing == Pacing::Whole) {
    try {
      SetUpProjection(drawing);
    } catch (const platform::Fault&) {
      return false;
    }
  }
  view3d::TDraw3D& view = *Draw3D;
  // Set before the ranges are checked, so after a refused range a change of option draws, and
  // reports, again.
  drawn_ = true;
  view.Show();
  view.FillBackground(255, 255, 255);
  view.SetWorldWindow(drawing.window);
  SetUpProjection(drawing);
  view.PenColor = {255, 0, 0};
  // The samples follow from the rounded limits. With a factor of 0.025, a range from 0 to 6.28 in
  // 6-byte reals has 41 samples, but one from 3.14 to 6.28 has 40, because the rounded 6.28 lies
  // just below the last sum.
  drawing.step1 = SamplingStep(drawing.from1, drawing.to1, table_.stepFactor);
  drawing.step2 = SamplingStep(drawing.from2, drawing.to2, table_.stepFactor);
  if (table_.kind == SurfaceKind::Parametric) {
    view.Param1Step = drawing.step1;
    view.Param2Step = drawing.step2;
  } else {
    view.StepX = drawing.step1;
    view.StepY = drawing.step2;
  }

  // A range whose repeated addition never passes its upper limit would never
  // end a curve nor a family; it is refused before anything is drawn.
  const SampleRange first{drawing.from1, drawing.to1, drawing.step1};
  const SampleRange second{drawing.from2, drawing.to2, drawing.step2};
  const auto& variables = NamesOf(table_.kind).variables;
  // The view has already been cleared, so it stays empty beside the message.
  if (!first.Ends()) {
    run.Report(EndlessRangeText(variables[0]));
    return true;
  }
  if (!second.Ends()) {
    run.Report(EndlessRangeText(variables[1]));
    return true;
  }

  // Index of the formula that failed, -1 for none. It is shared with the net's point function, and
  // the guard below reads it when Draw returns.
  const auto failed = std::make_shared<int>(-1);
  // After the error box of a formula, its field has the focus.
  struct FocusAfterError {
    SurfacePanel& panel;
    // A reference to the local above, which is declared earlier and therefore outlives the guard.
    const std::shared_ptr<int>& failed;
    // False for Whole frames, so turning and fitting leave the focus where it is. The work sits in
    // a destructor so that each return below is covered.
    bool paced;
    ~FocusAfterError() {
      if (paced && *failed >= 0) panel.FocusFailedFormula(*failed);
    }
  } focusAfterError{*this, failed, pacing == Pacing::PerCurve};
  const CurveNet net(FormulaPoints(table_.kind, CalculForm, drawing.formulas,
                                   help::FormulaErrorWording(), failed),
                     first, second);
  // The points depend on the ranges, the formulas and the store alone: a
  // frame of turning draws from those of the last drawing when they match.
  const NetKey key{first, second, FormulaSource(table_.kind, CalculForm, drawing.formulas)};
  // The axes under the net, as far as its points reach.
  if (ViewOptionOn("Axes")) {
    // The axes need the extent of the points before the first curve is drawn, so with this option
    // on the net is sampled here already.
    const view3d::SurfaceGrid& grid = kept_.Sampled(key, net, pacing)->grid;
    std::vector<view3d::TPoint3D> points;
    for (int row = 0; row < grid.Rows(); ++row)
      for (int column = 0; column < grid.Columns(); ++column) points.push_back(grid.At(row, column));
    view.DrawAxes(points, view3d::Graph3d::kAxesColour);
  }
  const platform::VisibilityMode mode = Visibility()->Mode();
  // The contour over the net, when it was drawn to its end.
  const bool contour = Visibility()->Contour();
  // Builds a point function of its own without passing failed, so a formula failing during the
  // trace does not move the focus. Callers choose the eye and the shift; the mode is overwritten
  // here. The captures are references to locals, so it must not be kept beyond this Draw.
  const ContourDrawing drawContour = [&](const view3d::SurfaceGrid& grid, ContourLook look) {
    look.mode = mode;
    DrawSurfaceContour(
        view,
        FormulaPoints(table_.kind, CalculForm, drawing.formulas, help::FormulaErrorWording()),
        first, second, &grid, look);
  };
  // DrawMonge sets a projection for each of its views. An empty ContourDrawing tells it to leave
  // the contour out.
  if (table_.projection == SurfaceProjection::Monge) {
    DrawMonge(run, net, key, pacing, contour ? drawContour : ContourDrawing{});
    return true;
  }
  // With all lines shown there are no hidden parts to work out, so the store can sample and draw
  // the net in one call.
  if (mode == platform::VisibilityMode::AllLines) {
    kept_.Draw(
        key, net, run, view.PointBuffer,
        [&view](const SurfaceCurve& curve) {
          // The curve's points are already in view.PointBuffer at this call; the curve itself
          // supplies their number.
          const platform::Rgb pen = view.PenColor;
          view.DrawPolyline3D(view.PointBuffer, static_cast<std::uint16_t>(curve.points), pen.r,
                              pen.g, pen.b);
        },
        curveObserver_);
    // A run that is no longer current gets no contour, so it adds nothing to the picture of the
    // drawing that replaced it.
    if (contour && run.Current()) {
      // The net's points as the drawing kept them.
      const std::shared_ptr<const SampledNet> sampled = kept_.Sampled(key, net, Pacing::Whole);
      drawContour(sampled->grid, {});
    }
    return true;
  }
  // The surface hides parts of its own net: every point first, then the
  // hidden parts of every segment, then the curves as above.
  const std::shared_ptr<const SampledNet> sampled = kept_.Sampled(key, net, pacing);
  // Any part of the surface may cover any curve, so this needs the grid of points before the first
  // curve is drawn.
  const view3d::NetVisibility hidden =
      view3d::HiddenNetParts(sampled->grid, view3d::EyeOf(view), view3d::PixelDepth(view));
  CurveNet::Draw(
      *sampled, run, view.PointBuffer,
      [&view, &hidden, mode](const SurfaceCurve& curve) {
        // Family 1 runs along the grid's rows, the other along its columns: curve 3 of family 1
        // takes rows[3]. The parts must match the points now in the buffer, or the wrong segments
        // would be hidden.
        const auto& parts =
            curve.family == 1 ? hidden.rows[curve.index] : hidden.columns[curve.index];
        view.DrawPolyline3D(view.PointBuffer, static_cast<std::uint16_t>(curve.points),
                            view.PenColor, parts, mode);
      },
      curveObserver_);
  // The empty look leaves the eye unset, so the contour is hidden as seen from the eye of the
  // view's own projection.
  if (contour && run.Current()) drawContour(sampled->grid, {});
  return true;
}

// The qualified name is needed, since the member hides the free function of the same name. That
// function gets two ways to draw: a Whole frame that returns its result, and the ordinary drawing.
void SurfacePanel::FitToWindow() {
  frames::FitToWindow(
      App(), *Draw3D, {EditX1, EditX2, EditY1, EditY2}, [this] { return Draw(Pacing::Whole); },
      [this] { Plocha(); });
}

// Gives three fields for a parametric panel and one for a graph, in formula order.
std::vector<platform::EditField*> SurfacePanel::FormulaFields() const {
  std::vector<platform::EditField*> fields;
  for (platform::EditField* field : EditFormulas)
    if (field != nullptr) fields.push_back(field);
  return fields;
}

// The index must belong to an existing field, so in a graph panel only 0 is valid; the pointer is
// not checked here.
void SurfacePanel::FocusFailedFormula(int index) {
  platform::EditField& field = *EditFormulas[static_cast<std::size_t>(index)];
  const auto hint = evaluator::FormulaHint(
      field.TypedText(), table_.kind == SurfaceKind::Parametric ? "rs" : "xy");
  // When the hint marks a rejected piece of the text, just that piece is focused, otherwise the
  // field as a whole.
  if (hint && hint->rejected)
    field.Focus(hint->from, hint->length);
  else
    field.Focus();
}

// Needs the view, whose client size sets the proportions of the window. The result is stored only
// as formatted text, and Draw reads that text back, so the picture uses the formatted number and
// not the exact Y2.
void SurfacePanel::SetY2() {
  const view3d::TDraw3D& view = *Draw3D;
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1);
  const view3d::WorldRect window =
      view3d::WorldRect::FittingImage(x1, x2, y1, view.ClientWidth(), view.ClientHeight());
  EditY2->SetText(platform::FormatFixed2(window.Y2()));
}

// Ends the whole application, not just this panel, after hiding the view.
void SurfacePanel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

}  // namespace frames
