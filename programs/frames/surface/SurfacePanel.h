// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control panel that the eight surface programs share: the projection
// group, the window group, the two sampling ranges, the formula fields,
// "Start" and "Exit". "Start" (Plocha) draws the surface as two families of
// curves, the second variable running inside the first and then the other way
// round. Each program gives only its table. The surface, triangulated from
// the net's own points, hides parts of the net as the View menu chooses.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "evaluator/Calcul.h"
#include "features/help/HelpText.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/frames/DrawingRun.h"
#include "programs/frames/ViewDrawingHost.h"
#include "programs/frames/ViewTurning.h"
#include "programs/frames/surface/CurveNet.h"
#include "programs/frames/surface/FormulaPoints.h"
#include "programs/frames/surface/KeptNet.h"
#include "programs/frames/surface/SurfaceContour.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/Draw3D.h"
#include "view3d/core/MongeSheet.h"

namespace frames {

enum class SurfaceProjection { Central, Orthographic, General, Monge };

// How the panel's creation handler prepares the view window:
// SetDraw3D sets caption, top, left, client width, client height;
// SetDrawCaption sets client width, client height, caption and keeps the
// window's own position.
enum class ViewCreation { SetDraw3D, SetDrawCaption };

struct SurfaceViewTable {
  ViewCreation creation = ViewCreation::SetDraw3D;
  std::string_view caption{};
  int top = 0, left = 0;  // SetDraw3D only
  int width = 0, height = 0;
};

// A program's panel: captions, sizes and default texts, which fields and
// handlers it has, and how it samples.
struct SurfaceTable {
  std::string_view caption{};
  int width = 0, height = 0;  // of the panel
  SurfaceKind kind = SurfaceKind::Parametric;
  SurfaceProjection projection = SurfaceProjection::Central;
  std::string_view projectionTitle{};            // "Perspective" or "Axonometry"
  std::string_view alfa{}, beta{}, distance{};   // angle and centre-distance fields, if any
  std::array<std::string_view, 6> axonometry{};  // I1 I2 J1 J2 K1 K2 (general axonometry)
  std::string_view windowTitle{};                // "Scale" or "2D Scale"
  std::array<std::string_view, 4> window{};      // X1 X2 Y1 Y2
  std::string_view limitsTitle{};
  std::array<std::string_view, 4> limits{};    // from1 to1 from2 to2
  std::array<std::string_view, 3> formulas{};  // x y z, or f and two empty
  long double stepFactor = 0;                  // step = (to - from) * factor
  bool derivedTop = false;         // EditY2 disabled; SetY2 on leaving EditX1, EditX2, EditY1
  bool boundX1DerivesTop = false;  // SetY2 also on leaving EditBoundX1
  bool sixByteReals = false;       // every panel number rounded to a 6-byte real
  SurfaceViewTable view{};
};

class SurfacePanel : public platform::Form {
 public:
  SurfacePanel(platform::Application& app, const SurfaceTable& table);

  void OnCreate() override;
  void SetDraw3D();
  void SetDrawCaption();
  void Plocha();
  // One frame of turning the view: the whole surface at once from the fields;
  // false when the projection's set-up refuses the angles. Errors are thrown.
  bool TurnFrame();
  void SetY2();
  // "Fit to window": the scale fields typed to hold the figure drawn with a
  // margin of 5 %, then "Start".
  void FitToWindow();
  void Exit();
  std::string SheetMapping() const override;
  // Puts a worked example's formulas and ranges into the fields.
  void FillExample(const help::WorkedExample& example);
  // The focus to a formula's field after its error box, with the first
  // character that the evaluator rejects selected where the text shows it.
  void FocusFailedFormula(int index);

  // Called after each curve has been drawn and the image repainted, before
  // pending messages run.
  void SetCurveObserver(std::function<void(const SurfaceCurve&)> observer) {
    curveObserver_ = std::move(observer);
  }

  const SurfaceTable& Table() const { return table_; }

  view3d::TDraw3D* Draw3D = nullptr;
  evaluator::TCalculForm CalculForm;

  platform::EditField* EditAlfa = nullptr;
  platform::EditField* EditBeta = nullptr;
  platform::EditField* EditD = nullptr;
  std::array<platform::EditField*, 6> EditAxonometry{};  // EditI1 .. EditK2
  MongeChoices Monge;                                    // Monge projection only
  platform::EditField* EditX1 = nullptr;
  platform::EditField* EditX2 = nullptr;
  platform::EditField* EditY1 = nullptr;
  platform::EditField* EditY2 = nullptr;
  // EditR1 EditR2 EditS1 EditS2, or EditBoundX1 EditBoundX2 EditBoundY1 EditBoundY2.
  std::array<platform::EditField*, 4> EditLimits{};
  // EditRovX EditRovY EditRovZ, or EditRov and two empty.
  std::array<platform::EditField*, 3> EditFormulas{};
  platform::Button* Start_Button = nullptr;
  platform::Button* Exit_Button = nullptr;

 private:
  struct Drawing;

  void CreateControls();
  std::vector<platform::EditField*> FormulaFields() const;
  // Makes the view window, which is shown and drawn in.
  view3d::TDraw3D& CreateView();
  // Plocha at the given pacing; false when a whole drawing's projection
  // set-up fails (nothing is drawn then).
  bool Draw(Pacing pacing);
  void SetUpProjection(const Drawing& drawing);
  void ReadSurfacePanel(Drawing& drawing);
  double Read(const platform::EditField& field) const;
  // The net in Monge projection: sampled first (x_m is the net's), then the
  // ground lines and each view's curves with the parts its eye cannot see as
  // the View menu says; a point without a value stops every view where it
  // stops the plan, and its message comes once, after the last view. Then,
  // if contour is given, each view's contour (a graph's plan has none).
  void DrawMonge(DrawingRun& run, const CurveNet& net, const NetKey& key, Pacing pacing,
                 const ContourDrawing& contour);

  const SurfaceTable& table_;
  std::unique_ptr<ViewDrawingHost> host_;  // of Draw3D
  std::unique_ptr<ViewTurning> turning_;
  std::function<void(const SurfaceCurve&)> curveObserver_;
  bool drawn_ = false;  // a picture is shown, which a change of visibility draws again
  KeptNet kept_;        // the points of the last net drawn, for the frames of a turn
  view3d::MongeSheet sheet_;  // of the last Monge drawing
};

}  // namespace frames
