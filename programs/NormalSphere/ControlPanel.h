// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NormalSphere: the sphere of radius 3 about the origin as a net of curves in
// orthographic axonometry, first the meridians (fi fixed) in dark red, then
// the parallels (psi fixed) in green, growing curve by curve.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/NormalSphere/SphereView.h"
#include "programs/frames/ViewTurning.h"

namespace NormalSphere {

inline constexpr double kRadius = 3;

// The point of longitude fi and latitude psi (radians) into x, y and z of
// point: (3 sin fi cos psi, 3 cos fi cos psi, 3 sin psi). w is kept.
void SpherePoint(double fi, double psi, view3d::TPoint3D& point);

// One curve as drawn: family 1 is a meridian (fi constant), family 2 a
// parallel (psi constant); value is that constant, points its sample count.
struct SphereCurve {
  int family;
  double value;
  int points;
};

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
  struct Angles {
    double alfa = 0, beta = 0;
  };

  // Per curve: repaint and process messages after each; whole: draw every
  // curve at once and throw an error instead of showing it.
  enum class Pacing { PerCurve, Whole };

  void CreateControls();
  // Plocha at the given pacing; false when a whole drawing's projection
  // set-up fails (nothing is drawn then).
  bool Draw(Pacing pacing);
  // The error box, or in a whole drawing an exception.
  void Report(const std::string& text);
  // The world window and the ranges into the view window; the two angles of
  // the axonometry are returned.
  Angles ReadSpherePanel();
  // False when a range would never end; its message has been shown.
  bool RangesEnd();
  // One family of curves; false when the drawing has to end.
  bool DrawFamily(int family, std::uint64_t generation);

  std::uint64_t drawingGeneration_ = 0;
  Pacing pacing_ = Pacing::PerCurve;
  std::function<void(const SphereCurve&)> curveObserver_;
  std::unique_ptr<frames::ViewTurning> turning_;
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace NormalSphere
