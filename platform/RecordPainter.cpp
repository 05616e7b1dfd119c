// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RecordPainter.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPolygonF>
#include <cmath>

namespace platform {
namespace {

QColor ColourOf(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

bool SameStyle(const DrawingItem& a, const DrawingItem& b) {
  return a.colour == b.colour && a.width == b.width && a.endPixel == b.endPixel &&
         a.dash.pattern == b.dash.pattern;
}

// Whether a line dashed from `phase` on continues a polyline whose pattern
// has reached `reached` (equal but for rounding, also across the period's end).
bool Continues(const Dash& reached, double phase) {
  if (reached.Solid()) return true;
  const double apart = std::abs(reached.phase - phase);
  constexpr double kNear = 1e-6;  // pixels
  return apart < kNear || reached.pattern.Period() - apart < kNear;
}

// The pieces of the polyline (in device units, `scale` of them to a pixel)
// that lie on the dashes, each drawn as a solid polyline with the painter's
// pen: a dash that turns a corner keeps its join.
void DrawDashes(QPainter& painter, const QPolygonF& points, const Dash& dash, double scale) {
  const int on = dash.pattern.on, off = dash.pattern.off;
  bool onDash = dash.SetAt(0);
  // Where along the polyline (in pixels) the next dash ends or begins.
  double next = onDash ? on - std::fmod(dash.phase, dash.pattern.Period())
                       : dash.pattern.Period() - std::fmod(dash.phase, dash.pattern.Period());
  double along = 0;
  QPolygonF piece;
  if (onDash) piece << points[0];
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF a = points[i - 1], b = points[i];
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y()) / scale;
    const double end = along + length;
    for (; next < end; onDash = !onDash) {
      piece << a + (b - a) * ((next - along) / length);
      if (onDash) {
        painter.drawPolyline(piece);
        piece.clear();
        next += off;
      } else {
        next += on;
      }
    }
    if (onDash) piece << b;
    along = end;
  }
  if (piece.size() >= 2) painter.drawPolyline(piece);
}

class Painter {
 public:
  // On a device of pixels Qt dashes a pen of one pixel along the longer axis
  // rather than along the line, so there the dashes are cut here; vector
  // devices (SVG, PDF, printers) get a dashed pen.
  Painter(QPainter& painter, double scale)
      : painter_(painter),
        scale_(scale),
        pixels_(painter.paintEngine() != nullptr &&
                painter.paintEngine()->type() == QPaintEngine::Raster) {}

  void Item(const DrawingItem& item) {
    switch (item.kind) {
      case ItemKind::Fill:
        Flush();
        painter_.fillRect(
            QRectF(item.from.x * scale_, item.from.y * scale_, (item.to.x - item.from.x) * scale_,
                   (item.to.y - item.from.y) * scale_),
            ColourOf(item.colour));
        break;
      case ItemKind::Text:
        Flush();
        Text(item);
        break;
      case ItemKind::Line:
        Line(item);
        break;
    }
  }

  void Flush() {
    if (style_ == nullptr) return;
    const Dash& dash = style_->dash;
    QPen pen(ColourOf(style_->colour), style_->width * scale_);
    // The raster line sets both end pixels, the canvas pen leaves out the last.
    // Dashes end where the pattern says, at any scale.
    pen.setCapStyle(style_->endPixel && dash.Solid() ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);  // no spikes at sharp turns
    if (!dash.Solid() && !pixels_) {
      // In pen widths, which are `width` pixels at any scale.
      const double width = style_->width;
      pen.setDashPattern({dash.pattern.on / width, dash.pattern.off / width});
      pen.setDashOffset(dash.phase / width);
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    if (points_.size() == 2 && points_[0] == points_[1]) {
      // A raster line of one pixel: its square, unless it falls in a gap.
      if (style_->endPixel && dash.SetAt(0)) {
        const double half = style_->width * scale_ / 2;
        painter_.fillRect(QRectF(points_[0].x() - half, points_[0].y() - half, 2 * half, 2 * half),
                          pen.color());
      }
    } else if (!dash.Solid() && pixels_) {
      DrawDashes(painter_, points_, dash, scale_);
    } else {
      painter_.drawPolyline(points_);
    }
    points_.clear();
    style_ = nullptr;
  }

 private:
  QPointF Place(PointF p) const { return {(p.x + 0.5) * scale_, (p.y + 0.5) * scale_}; }

  void Line(const DrawingItem& item) {
    const QPointF from = Place(item.from), to = Place(item.to);
    if (style_ != nullptr && SameStyle(*style_, item) && points_.back() == from && from != to &&
        Continues(reached_, item.dash.phase)) {
      points_.append(to);
      Reach(item);
      return;
    }
    Flush();
    style_ = &item;
    points_ << from << to;
    reached_ = item.dash;
    Reach(item);
  }

  // The pattern moves on along the line as the canvas and the raster line move it.
  void Reach(const DrawingItem& item) {
    reached_.Advance(std::hypot(item.to.x - item.from.x, item.to.y - item.from.y));
  }

  void Text(const DrawingItem& item) {
    const QFont font = CanvasFont(scale_);
    const QString text =
        QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
    const QFontMetricsF metrics(font, painter_.device());
    const QRectF box(item.from.x * scale_, item.from.y * scale_, metrics.horizontalAdvance(text),
                     metrics.height());
    painter_.fillRect(box, ColourOf(item.background));
    painter_.setFont(font);
    painter_.setPen(ColourOf(item.colour));
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  }

  QPainter& painter_;
  double scale_;
  bool pixels_;                         // a device of pixels: dashes cut here
  const DrawingItem* style_ = nullptr;  // the style of the polyline being gathered
  Dash reached_;                        // its dashes' phase at its last point
  QPolygonF points_;
};

}  // namespace

QFont CanvasFont(double scale) {
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setStyleHint(QFont::SansSerif);
  face.setPixelSize(std::max(1, static_cast<int>(11 * scale + 0.5)));
  return face;
}

void PaintRecord(QPainter& painter, const DrawingRecord& record, double scale, std::size_t first) {
  painter.save();
  painter.setClipRect(QRectF(0, 0, record.Width() * scale, record.Height() * scale));
  Painter paint(painter, scale);
  const auto& items = record.Items();
  for (std::size_t i = first; i < items.size(); ++i)
    if (!items[i].erased) paint.Item(items[i]);
  paint.Flush();
  painter.restore();
}

QImage RenderRecord(const DrawingRecord& record, double scale) {
  QImage image(static_cast<int>(record.Width() * scale + 0.5),
               static_cast<int>(record.Height() * scale + 0.5), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintRecord(painter, record, scale);
  return image;
}

}  // namespace platform
