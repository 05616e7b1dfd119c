// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalSphere/ControlPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "features/help/HelpMenu.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/ExtendedMath.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"
#include "programs/frames/FitToWindow.h"
#include "programs/frames/PanelLayout.h"
#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Contour.h"
#include "view3d/core/Eye.h"
#include "view3d/core/Visibility.h"

namespace NormalSphere {
namespace {

// Draws a sphere as a net of curves and redraws it when its options or angles change. The
// constructor builds the fields and handlers, and OnCreate then adds the view window and its
// turning, so the handlers that use Draw3D rely on OnCreate having run. Start and the turning
// frames share one routine, Draw, and differ only in pacing. Draw reads the fields afresh, puts
// ranges, window and projection into the view, checks that the ranges end, then draws axes, net
// and contour in that order.
constexpr long double kStepFactor = 0.02L;  // one fiftieth of each range
constexpr platform::Rgb kMeridians{200, 0, 0};
constexpr platform::Rgb kParallels{0, 200, 0};

}  // namespace

// The longitude counts from the y axis towards the x axis: (0, 0) gives (0, 3, 0), and fi = pi/2
// with psi = 0 gives (3, 0, 0) up to rounding. cosPsi shrinks the parallels towards the poles,
// where all meridians meet.
void SpherePoint(double fi, double psi, view3d::TPoint3D& point) {
  const long double cosPsi = platform::CosL(psi);
  point.x = platform::Stored(kRadius * platform::SinL(fi) * cosPsi);
  point.y = platform::Stored(kRadius * platform::CosL(fi) * cosPsi);
  point.z = platform::Stored(kRadius * platform::SinL(psi));
}

// Adapts SpherePoint to the signature that CurveNet takes. It returns no text for any pair, since
// a sphere has a point for every fi and psi.
frames::PointFunction SpherePoints() {
  return [](double fi, double psi, view3d::TPoint3D& point) -> std::optional<std::string> {
    SpherePoint(fi, psi, point);
    return std::nullopt;
  };
}

// CreateControls must come before the handlers are attached, because the field and button pointers
// are null until then. The handlers reach Draw3D only when they run, so it may still be null here.
// drawn_ keeps a change of visibility or axes from starting a picture before the first drawing.
TControl_Panel::TControl_Panel(platform::Application& app) : platform::Form(app) {
  SetCaption(QT_TRANSLATE_NOOP("Panel", "Orthographical Axonometric Projection - Control Panel"));
  SetPosition(192, 6);
  SetOuterSize(494, 165);
  CreateControls();
  Start_Button->SetOnClick([this] { Plocha(); });
  Exit_Button->SetOnClick([this] { Exit(); });
  OfferVisibility([this] {
    if (drawn_) Plocha();
  }).OfferContour();
  OfferViewOption(QT_TRANSLATE_NOOP("ViewMenu", "Axes"), "Axes", [this] {
    if (drawn_) Plocha();
  });
  OfferViewCommand(frames::kFitToWindow, [this] {
    frames::FitToWindow(App(), *Draw3D, {EditX1, EditX2, EditY1, EditY2},
                        [this] { return TurnFrame(); }, [this] { Plocha(); });
  });
  // EditY2 is left out because it is the result of the other three fields.
  for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });
  SetEnterButton(Start_Button);
  help::AttachHelp(*this, help::PanelFamily::Sphere);
}

// Three groups side by side (axonometry, window, parameter limits), the
// buttons under the limits, the credit label at the bottom left.
void TControl_Panel::CreateControls() {
  using frames::Field;
  using frames::kRowStep;
  using frames::Label;
  constexpr int top = 28;

  Label(*this, "AxonometryTitle", QT_TRANSLATE_NOOP("Panel", "Axonometry"), 8, 6);
  Label(*this, "LabelAlfa", QT_TRANSLATE_NOOP("Panel", "Horizont. angle"), 8, top);
  EditAlfa = &Field(*this, "EditAlfa", "30", 108, top, 44);
  Label(*this, "LabelBeta", QT_TRANSLATE_NOOP("Panel", "Vertical angle"), 8, top + kRowStep);
  EditBeta = &Field(*this, "EditBeta", "20", 108, top + kRowStep, 44);

  constexpr int scaleLeft = 164;
  Label(*this, "ScaleTitle", QT_TRANSLATE_NOOP("Panel", "Scale"), scaleLeft, 6);
  Label(*this, "LabelX", "x =", scaleLeft, top);
  EditX1 = &Field(*this, "EditX1", "-3.5", scaleLeft + 28, top, 50);
  EditX2 = &Field(*this, "EditX2", "3.5", scaleLeft + 82, top, 50);
  Label(*this, "LabelY", "y =", scaleLeft, top + kRowStep);
  EditY1 = &Field(*this, "EditY1", "-3.5", scaleLeft + 28, top + kRowStep, 50);
  EditY2 = &Field(*this, "EditY2", "3.5", scaleLeft + 82, top + kRowStep, 50);
  // The user cannot type y2, because SetY2 derives it. The starting window spans 7 in both
  // directions, which suits the square 500 x 500 image and leaves 0.5 around the sphere of radius
  // 3.
  EditY2->SetEnabled(false);

  constexpr int limitsLeft = 318;
  Label(*this, "LimitsTitle", QT_TRANSLATE_NOOP("Panel", "Parameters limits"), limitsLeft, 6);
  Label(*this, "LabelFi", "fi =", limitsLeft, top);
  EditFi1 = &Field(*this, "EditFi1", "0", limitsLeft + 32, top, 50);
  // The limits are radians cut to two decimals, so 6.28 stops about 0.003 short of a full turn,
  // and 1.57 just short of the pole.
  EditFi2 = &Field(*this, "EditFi2", "6.28", limitsLeft + 86, top, 50);
  Label(*this, "LabelPsi", "psi=", limitsLeft, top + kRowStep);
  EditPsi1 = &Field(*this, "EditPsi1", "-1.57", limitsLeft + 32, top + kRowStep, 50);
  EditPsi2 = &Field(*this, "EditPsi2", "1.57", limitsLeft + 86, top + kRowStep, 50);

  Start_Button =
      &frames::PushButton(*this, "Start_Button", QT_TRANSLATE_NOOP("Panel", "Start"), 350, 100);
  Exit_Button =
      &frames::PushButton(*this, "Exit_Button", QT_TRANSLATE_NOOP("Panel", "Exit"), 414, 100);
  frames::CreditLabel(*this, 8, 100);
}

// The view must exist before the turning is built on it, and the angle fields were already made by
// the constructor. The panel owns turning_, while the view is only given a reference to it.
void TControl_Panel::OnCreate() {
  SetDraw3D();
  turning_ = std::make_unique<frames::ViewTurning>(*Draw3D, *EditAlfa, *EditBeta, nullptr,
                                                   [this] { return TurnFrame(); });
  Draw3D->SetInput(*turning_);
}

void TControl_Panel::SetDraw3D() {
  Draw3D = &App().CreateForm<TSphereView>();
  host_ = std::make_unique<frames::ViewDrawingHost>(App(), *Draw3D);
  Draw3D->SetCaption("NormalSphere");
  Draw3D->SetClientWidth(500);
  Draw3D->SetClientHeight(500);
  Draw3D->SetImageSize(500, 500);
  // The fill follows SetImageSize because that call sizes the bitmap.
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->SetLeft(400);
  Draw3D->SetTop(150);
  Draw3D->Show();
}

// Computes y2 from the x range, y1 and the client size of the view. Draw later reads y2 back from
// this text, so the picture uses the formatted number.
void TControl_Panel::SetY2() {
  const TSphereView& view = *Draw3D;
  const double x1 = frames::Number(*EditX1), x2 = frames::Number(*EditX2),
               y1 = frames::Number(*EditY1);
  const view3d::WorldRect window =
      view3d::WorldRect::FittingImage(x1, x2, y1, view.ClientWidth(), view.ClientHeight());
  EditY2->SetText(platform::FormatFixed2(window.Y2()));
}

// The parameter ranges go straight into the view, while the window and angles are only returned. A
// frame refused for its angles has therefore already replaced the ranges.
TControl_Panel::Reading TControl_Panel::ReadSpherePanel() {
  TSphereView& view = *Draw3D;
  const double x1 = frames::Number(*EditX1), x2 = frames::Number(*EditX2),
               y1 = frames::Number(*EditY1), y2 = frames::Number(*EditY2);
  view.Param1From = frames::Number(*EditFi1);
  view.Param1To = frames::Number(*EditFi2);
  view.Param2From = frames::Number(*EditPsi1);
  view.Param2To = frames::Number(*EditPsi2);
  return {view3d::WorldRect::FromEdges(x1, x2, y1, y2), frames::Number(*EditAlfa),
          frames::Number(*EditBeta)};
}

// The result can be dropped, since Draw returns false only at the pacing Whole.
void TControl_Panel::Plocha() {
  Draw(frames::Pacing::PerCurve);
}

bool TControl_Panel::TurnFrame() {
  return Draw(frames::Pacing::Whole);
}

bool TControl_Panel::Draw(frames::Pacing pacing) {
  frames::DrawingRun run(*host_, pacing);  // a "Start" during this drawing ends it
  const Reading reading = ReadSpherePanel();
  TSphereView& view = *Draw3D;
  // A turning frame tries the angles before the background is cleared, so refused angles leave the
  // last picture standing. A drawing at the pacing PerCurve has no such trial, and a Fault from
  // the later SetProjection passes on to the caller.
  if (pacing == frames::Pacing::Whole) {
    try {
      view.SetProjection(view3d::Projection::Orthographic(reading.alfa, reading.beta));
    } catch (const platform::Fault&) {
      return false;
    }
  }
  drawn_ = true;
  view.Show();
  view.FillBackground(255, 255, 255);
  view.SetWorldWindow(reading.window);
  view.SetProjection(view3d::Projection::Orthographic(reading.alfa, reading.beta));
  view.PenColor = kMeridians;
  // With the starting limits the steps are 6.28 * 0.02 = 0.1256 for fi and 3.14 * 0.02 = 0.0628
  // for psi. Equal limits give a step of 0, which RangesEnd refuses.
  view.Param1Step = frames::SamplingStep(view.Param1From, view.Param1To, kStepFactor);
  view.Param2Step = frames::SamplingStep(view.Param2From, view.Param2To, kStepFactor);
  // True here means that the projection was accepted, not that a net was drawn.
  if (!RangesEnd(run)) return true;

  // The meridians (family 1) hold fi constant and run psi, in dark red; the
  // parallels (family 2) the other way round, in green.
  const frames::SampleRange fi{view.Param1From, view.Param1To, view.Param1Step};
  const frames::SampleRange psi{view.Param2From, view.Param2To, view.Param2Step};
  const frames::CurveNet net(SpherePoints(), fi, psi);
  // The axes under the net, as far as the sphere reaches.
  if (ViewOptionOn("Axes")) {
    // Two opposite corners of the cube around the sphere set the extent of the axes.
    const view3d::TPoint3D reach[] = {{-kRadius, -kRadius, -kRadius, 1}, {kRadius, kRadius, kRadius, 1}};
    view.DrawAxes(reach, view3d::Graph3d::kAxesColour);
  }
  // The far half of the sphere, seen from the axonometry's eye, is hidden.
  const platform::VisibilityMode mode = Visibility()->Mode();
  // The eye is taken from the view, so this must follow SetProjection. Mode and eye are fixed
  // before the first curve, so all curves of one drawing are treated alike even if messages run
  // between them.
  const view3d::Eye eye = view3d::EyeOf(view);
  // The points depend on the ranges alone: a frame of turning draws from
  // those of the last drawing when the ranges are the same.
  kept_.Draw(
      {fi, psi, {}}, net, run, view.PointBuffer,
      [&view, mode, &eye](const SphereCurve& curve) {
        view.PenColor = curve.family == 1 ? kMeridians : kParallels;
        const platform::Rgb pen = view.PenColor;
        if (mode == platform::VisibilityMode::AllLines)
          return view.DrawPolyline3D(view.PointBuffer, curve.points, pen.r, pen.g, pen.b);
        std::vector<view3d::Intervals> hidden;
        // Each segment gets one entry, so 51 points make 50. The second bound keeps k + 1 inside
        // PointBuffer; DrawPolyline3D then refuses a count that is too large.
        for (int k = 0; k + 1 < curve.points && k + 1 < view3d::kBufferSize; ++k)
          hidden.push_back(view3d::HiddenOnSphere(view.PointBuffer[k], view.PointBuffer[k + 1],
                                                  {0, 0, 0, 1}, kRadius, eye));
        view.DrawPolyline3D(view.PointBuffer, curve.points, pen, hidden, mode);
      },
      curveObserver_);
  // The contour, the great circle across the line of sight, always seen.
  if (Visibility()->Contour() && run.Current()) {
    // The check of run.Current() keeps a drawing that has been superseded from putting its contour
    // on the newer picture. The larger scale is taken by absolute value, so the direction of an
    // axis does not matter.
    const std::vector<view3d::TPoint3D> rim = view3d::SphereContour(
        {0, 0, 0, 1}, kRadius, eye, std::max(std::abs(view.ScaleX()), std::abs(view.ScaleY())));
    view3d::DrawContourLines(view, {&rim, 1}, {}, mode);
  }
  return true;
}

// A range whose repeated addition never passes its end (a step of 0, or one
// too small to change the running value) would never end a curve; it is
// refused before anything is drawn.
bool TControl_Panel::RangesEnd(const frames::DrawingRun& run) {
  const TSphereView& view = *Draw3D;
  // Reads the limits and steps from the view, so ReadSpherePanel and both SamplingStep calls must
  // come first. For example, fi from 2 to 2 has step 0 and stays at 2. If both ranges fail, only
  // fi is reported.
  if (!frames::SampleRange{view.Param1From, view.Param1To, view.Param1Step}.Ends()) {
    run.Report(frames::EndlessRangeText("fi"));
    return false;
  }
  if (!frames::SampleRange{view.Param2From, view.Param2To, view.Param2Step}.Ends()) {
    run.Report(frames::EndlessRangeText("psi"));
    return false;
  }
  return true;
}

void TControl_Panel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>();
}

}  // namespace NormalSphere
