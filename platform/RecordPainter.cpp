// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RecordPainter.h"

#include <QFontMetricsF>
#include <QPolygonF>

namespace platform {
namespace {

QColor ColourOf(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

bool SameStyle(const DrawingItem& a, const DrawingItem& b) {
  return a.colour == b.colour && a.width == b.width && a.endPixel == b.endPixel;
}

class Painter {
 public:
  Painter(QPainter& painter, double scale) : painter_(painter), scale_(scale) {}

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
    QPen pen(ColourOf(style_->colour), style_->width * scale_);
    // The raster line sets both end pixels, the canvas pen leaves out the last.
    pen.setCapStyle(style_->endPixel ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);  // no spikes at sharp turns
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    if (points_.size() == 2 && points_[0] == points_[1]) {
      // A raster line of one pixel: its square.
      if (style_->endPixel) {
        const double half = style_->width * scale_ / 2;
        painter_.fillRect(QRectF(points_[0].x() - half, points_[0].y() - half, 2 * half, 2 * half),
                          pen.color());
      }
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
    if (style_ != nullptr && SameStyle(*style_, item) && points_.back() == from && from != to) {
      points_.append(to);
      return;
    }
    Flush();
    style_ = &item;
    points_ << from << to;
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
  const DrawingItem* style_ = nullptr;  // the style of the polyline being gathered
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
