// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MongeSheet.h"

#include <cmath>

#include "Graph3d.h"
#include "platform/core/DecimalText.h"
#include "platform/core/Fault.h"

namespace view3d {
namespace {

using L = long double;

constexpr platform::Rgb kSheetInk{0, 0, 0};
constexpr platform::Rgb kOrdinalInk{150, 150, 150};
constexpr platform::Rgb kBoxInk{255, 0, 0};
// Chords of an ordinal's quarter circle.
constexpr int kArcChords = 24;

// The point is already an image in the plane, so only the world window matters here. A point
// computed under one projection can still be drawn after the view has switched to another, as
// DrawOrdinals does.
void MoveTo(Graph3d& view, const PlanePoint& p) {
  const WorldWindow& w = view.World();
  view.Canvas().MoveTo(w.ToPixelX(p.x), w.ToPixelY(p.y), w.ExactX(p.x), w.ExactY(p.y));
}

void LineTo(Graph3d& view, const PlanePoint& p) {
  const WorldWindow& w = view.World();
  view.Canvas().LineTo(w.ToPixelX(p.x), w.ToPixelY(p.y), w.ExactX(p.x), w.ExactY(p.y));
}

// Leaves its font and brush colours set on the view's canvas; the pen colour is not touched.
void Text(Graph3d& view, int x, int y, std::string_view text) {
  platform::Canvas& canvas = view.Canvas();
  canvas.SetFontColor(kSheetInk);
  canvas.SetBrushColor(platform::kWhite);
  canvas.TextOut(x, y, text);
}

}  // namespace

// The images of the unit vectors along x, y and z, in that order; the axis a view looks along maps
// to zero. Right-handed, the point (2, 3, 4) has its plan at (-2, -3), its elevation at (-2, 4)
// and its side view at (3, 4) before the shift.
ImageAxes MongeAxes(MongeView view, bool rightHanded) {
  const double x = rightHanded ? -1 : 1;
  switch (view) {
    case MongeView::Plan:
      return {{x, 0}, {0, -1}, {0, 0}};
    case MongeView::Elevation:
      return {{x, 0}, {0, 0}, {0, 1}};
    case MongeView::Side:
      break;
  }
  return {{0, 0}, {1, 0}, {0, 1}};
}

// Each direction lies along the axis that MongeAxes sends to zero, so the two must change
// together. Only the side view's depends on handedness, with the sign opposite to that of x in
// MongeAxes.
Eye MongeEye(MongeView view, bool rightHanded) {
  switch (view) {
    case MongeView::Plan:
      return Eye::Towards({0, 0, 1, 0});
    case MongeView::Elevation:
      return Eye::Towards({0, 1, 0, 0});
    case MongeView::Side:
      break;
  }
  return Eye::Towards({rightHanded ? 1.0 : -1.0, 0, 0, 0});
}

// A tenth of the x span beyond its greater end: 0 and 5 give 5.5. With equal ends there is no gap.
double SideViewPlane(double minX, double maxX) {
  return platform::Stored(L{maxX} + (L{maxX} - minX) / 10);
}

// The side view maps y to the horizontal, so a shift in y moves that whole image sideways and puts
// the points with y = 0 on the line z23.
TPoint3D SideShifted(const TPoint3D& p, double shift) {
  return {p.x, platform::Stored(L{p.y} + shift), p.z, p.w};
}

std::string ImageName(std::string_view letter, MongeView view) {
  static constexpr std::array<std::string_view, 3> kSubscripts{"\u2081", "\u2082", "\u2083"};
  // The view's value less one is the index, so the enumerators must run from 1 to 3 in the order
  // of the subscripts.
  return std::string(letter) + std::string(kSubscripts[static_cast<int>(view) - 1]);
}

std::string SheetMappingText(const Graph3d& view, const MongeSheet& sheet) {
  std::string text = "sheet: O=" + platform::ShortestText(view.OffsetX()) + "," +
                     platform::ShortestText(view.OffsetY()) +
                     " k=" + platform::ShortestText(view.ScaleX());
  if (view.ScaleY() != view.ScaleX()) text += " ky=" + platform::ShortestText(view.ScaleY());
  if (sheet.sideView) text += " xm=" + platform::ShortestText(sheet.sideShift);
  return text;
}

void SetMongeProjection(Graph3d& view, MongeView mongeView, bool rightHanded) {
  view.SetProjection(Projection::Axonometric(MongeAxes(mongeView, rightHanded)));
}

// Leaves the view in the projection of mongeView. Takes the point unshifted, since the side view's
// shift is added here.
PlanePoint MongeImage(Graph3d& view, const TPoint3D& p, MongeView mongeView,
                      const MongeSheet& sheet) {
  SetMongeProjection(view, mongeView, sheet.rightHanded);
  return view.ParallelProject(mongeView == MongeView::Side ? SideShifted(p, sheet.sideShift) : p);
}

void DrawGroundLines(Graph3d& view, const MongeSheet& sheet) {
  platform::Canvas& canvas = view.Canvas();
  const int width = view.Bitmap().Width(), height = view.Bitmap().Height();
  const int ox = view.ToPixelX(0), oy = view.ToPixelY(0);
  canvas.SetPenColor(kSheetInk);
  canvas.SetDashPattern(platform::kSolidLine);
  canvas.MoveTo(0, oy);
  // LineTo leaves out its end pixel, so ending at width still covers the last column.
  canvas.LineTo(width, oy);
  canvas.MoveTo(ox, oy - 3);  // O's mark across x12
  // Seven pixels, oy - 3 to oy + 3, centred on x12 because the end pixel is not drawn.
  canvas.LineTo(ox, oy + 4);
  Text(view, 3, oy - 16, "x\u2081,\u2082");
  Text(view, ox - 12, oy + 3, "O");
  if (!sheet.sideView) return;
  const int zx = view.ToPixelX(sheet.sideShift);
  canvas.MoveTo(zx, 0);
  canvas.LineTo(zx, height);
  Text(view, zx + 4, 3, "z\u2082,\u2083");
}

void DrawOrdinals(Graph3d& view, const TPoint3D& p, const MongeSheet& sheet) {
  const PlanePoint plan = MongeImage(view, p, MongeView::Plan, sheet);
  const PlanePoint elevation = MongeImage(view, p, MongeView::Elevation, sheet);
  platform::Canvas& canvas = view.Canvas();
  canvas.SetPenColor(kOrdinalInk);
  canvas.SetDashPattern(platform::kSolidLine);
  MoveTo(view, plan);
  LineTo(view, elevation);
  if (!sheet.sideView) return;
  const PlanePoint side = MongeImage(view, p, MongeView::Side, sheet);
  MoveTo(view, elevation);
  LineTo(view, side);
  // From the plan along x12 to z23, about the point where z23 meets x12 onto
  // x12 (the radius is the plan's distance from x12, |y|), then up to the
  // side view: c + (y sin t, -y cos t) for t from 0 to a quarter turn, its
  // sine and cosine rational in the tangent of half of t, so that every
  // platform rounds the same.
  const double c = sheet.sideShift, y = -plan.y;
  MoveTo(view, plan);
  // Here c is where z23 meets x12 and this point is the arc's start, t = 0.
  LineTo(view, {c, plan.y});
  for (int k = 1; k <= kArcChords; ++k) {
    const double h = static_cast<double>(k) / kArcChords;
    const double sine = 2 * h / (1 + h * h), cosine = (1 - h * h) / (1 + h * h);
    // With c = 5.5 and y = 2, k = 12 gives h = 0.5, sine 0.8 and cosine 0.6, hence the point (7.1,
    // -1.2), at distance 2 from (5.5, 0). A negative y turns the arc to the other side of both
    // lines. The last chord takes side.x and 0 themselves, so that rounding cannot tilt the final
    // vertical line.
    LineTo(view, {k == kArcChords ? side.x : c + y * sine, k == kArcChords ? 0 : -y * cosine});
  }
  LineTo(view, side);
}

// Points whose images fall together share one label, placed at the first of them; in the plan
// these are points that differ only in z. There must be at least as many letters as points. The
// view is left in mongeView's projection unless points is empty.
std::vector<ImageLabel> ImageLabels(Graph3d& view, std::span<const TPoint3D> points,
                                    std::span<const std::string_view> letters, MongeView mongeView,
                                    const MongeSheet& sheet) {
  std::vector<ImageLabel> labels;
  std::vector<platform::PointF> pixels;  // of each label's first image
  const WorldWindow& w = view.World();
  for (std::size_t n = 0; n < points.size(); ++n) {
    const PlanePoint image = MongeImage(view, points[n], mongeView, sheet);
    const platform::PointF pixel{w.ExactX(image.x), w.ExactY(image.y)};
    const std::string name = ImageName(letters[n], mongeView);
    std::size_t k = 0;
    // Compared in exact pixels, so what merges depends on the window's scale. The comparison is
    // with a label's first image only: images at 0, 0.8 and 1.6 pixels along a line give two
    // labels, the third standing alone.
    while (k < labels.size() &&
           !(std::fabs(pixels[k].x - pixel.x) < 1 && std::fabs(pixels[k].y - pixel.y) < 1))
      ++k;
    if (k < labels.size()) {
      labels[k].text += " = " + name;
    } else {
      labels.push_back({image, name});
      pixels.push_back(pixel);
    }
  }
  return labels;
}

void DrawMongeBox(Graph3d& view, const BoxVertices& box, const MongeSheet& sheet,
                  platform::VisibilityMode mode, const MongeBoxStyle& style) {
  // Ground lines and ordinals come first, so that the box's edges are drawn over them.
  DrawGroundLines(view, sheet);
  if (style.ordinals)
    for (const TPoint3D& p : box) DrawOrdinals(view, p, sheet);
  std::vector<MongeView> views{MongeView::Plan, MongeView::Elevation};
  if (sheet.sideView) views.push_back(MongeView::Side);
  for (const MongeView v : views) {
    BoxVertices seen = box;
    // DrawBox knows nothing of the sheet's shift, so the vertices are shifted beforehand, by the
    // same amount as in MongeImage.
    if (v == MongeView::Side)
      for (TPoint3D& p : seen) p = SideShifted(p, sheet.sideShift);
    // Set again for each view, since the ordinals and the view before leave another projection
    // behind.
    SetMongeProjection(view, v, sheet.rightHanded);
    view.DrawBox(seen, kBoxInk, mode, MongeEye(v, sheet.rightHanded));
  }
  // Labels wait until every view is drawn, so that no edge of a later view crosses them. They get
  // the unshifted box, because ImageLabels shifts through MongeImage; shifting here too would move
  // the side view's labels twice.
  for (const MongeView v : views)
    for (const ImageLabel& label : ImageLabels(view, box, style.letters, v, sheet))
      Text(view, view.ToPixelX(label.at.x) + 3, view.ToPixelY(label.at.y) - 15, label.text);
}

}  // namespace view3d
