// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NormalSphere: the sphere of radius 3 about the origin as a net of curves in
// orthographic axonometry, first the meridians (fi fixed) in dark red, then
// the parallels (psi fixed) in green, growing curve by curve. The half of
// the sphere away from the eye is hidden, as the View menu chooses.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/NormalSphere/SphereView.h"
#include "programs/frames/DrawingRun.h"
#include "programs/frames/ViewDrawingHost.h"
#include "programs/frames/ViewTurning.h"
#include "programs/frames/surface/CurveNet.h"
#include "programs/frames/surface/KeptNet.h"

namespace NormalSphere {

inline constexpr double kRadius = 3;

// The point of longitude fi and latitude psi (radians) into x, y and z of
// point: (3 sin fi cos psi, 3 cos fi cos psi, 3 sin psi). w is kept.
void SpherePoint(double fi, double psi, view3d::TPoint3D& point);
// The sphere as the point function of its net: (fi, psi) -> SpherePoint.
frames::PointFunction SpherePoints();

// One curve as drawn: family 1 is a meridian (fi constant), family 2 a
// parallel (psi constant); value is that constant, points its sample count.
using SphereCurve = frames::SurfaceCurve;

class TControl_Panel : public platform::Form {
 public:
  explicit TControl_Panel(platform::Application& app);

  void OnCreate() override;
  void SetDraw3D();
  void SetY2();
  void Plocha();
  // One frame of turning the view: the whole net at once from the fields;
  // false when the projection's set-up refuses the angles. Errors are thrown.
  bool TurnFrame();
  void Exit();

  // Called after each curve has been drawn and the image repainted, before
  // pending messages run.
  void SetCurveObserver(std::function<void(const SphereCurve&)> observer) {
    curveObserver_ = std::move(observer);
  }

  TSphereView* Draw3D = nullptr;

  platform::EditField* EditAlfa = nullptr;
  platform::EditField* EditBeta = nullptr;
  platform::EditField* EditX1 = nullptr;
  platform::EditField* EditX2 = nullptr;
  platform::EditField* EditY1 = nullptr;
  platform::EditField* EditY2 = nullptr;
  platform::EditField* EditFi1 = nullptr;
  platform::EditField* EditFi2 = nullptr;
  platform::EditField* EditPsi1 = nullptr;
  platform::EditField* EditPsi2 = nullptr;
  platform::Button* Start_Button = nullptr;
  platform::Button* Exit_Button = nullptr;

 private:
  struct Reading {
    view3d::WorldRect window;
    double alfa = 0, beta = 0;
  };

  void CreateControls();
  // Plocha at the given pacing; false when a whole drawing's projection
  // set-up fails (nothing is drawn then).
  bool Draw(frames::Pacing pacing);
  // The ranges into the view window; the world window and the two angles of
  // the axonometry are returned.
  Reading ReadSpherePanel();
  // False when a range would never end; its message has gone to the run.
  bool RangesEnd(const frames::DrawingRun& run);

  std::unique_ptr<frames::ViewDrawingHost> host_;  // of Draw3D
  std::function<void(const SphereCurve&)> curveObserver_;
  std::unique_ptr<frames::ViewTurning> turning_;
  bool drawn_ = false;    // a picture is shown, which a change of visibility draws again
  frames::KeptNet kept_;  // the points of the last net drawn, for the frames of a turn
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace NormalSphere
