// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ImageView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/RecordPainter.h"

namespace platform {
namespace {

// Copies a part of the bitmap into the screen-format image: blue, green, red
// bytes into 0xffRRGGBB words. Qt's own conversion of a 24-bit image goes
// pixel by pixel through a generic path that costs several times this loop.
void CopyPart(const Bitmap& bitmap, const QRect& part, QImage& shown) {
  for (int row = part.top(); row <= part.bottom(); ++row) {
    const std::uint8_t* in = bitmap.ScanLine(row) + 3 * static_cast<std::size_t>(part.left());
    auto* out = reinterpret_cast<QRgb*>(shown.scanLine(row)) + part.left();
    for (int column = 0; column < part.width(); ++column, in += 3)
      out[column] =
          0xff000000u | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
  }
}

}  // namespace

ImageView::ImageView(QWidget* parent, const Bitmap& bitmap) : QWidget(parent), bitmap_(&bitmap) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitBitmap();
}

void ImageView::FitBitmap() {
  setFixedSize(static_cast<int>(bitmap_->Width() * zoom_ + 0.5),
               static_cast<int>(bitmap_->Height() * zoom_ + 0.5));
}

void ImageView::SetZoom(double k) {
  zoom_ = record_ == nullptr ? 1 : k;
  zoomed_ = QImage();
  FitBitmap();
  update();
}

void ImageView::UpdateZoomed() const {
  const QSize size(static_cast<int>(record_->Width() * zoom_ + 0.5),
                   static_cast<int>(record_->Height() * zoom_ + 0.5));
  std::size_t first = zoomedItems_;
  if (zoomed_.size() != size || zoomedEpoch_ != record_->Epoch() ||
      first > record_->Items().size()) {
    zoomed_ = QImage(size, QImage::Format_RGB32);
    zoomed_.fill(Qt::white);
    first = 0;
  }
  if (first < record_->Items().size()) {
    QPainter painter(&zoomed_);
    PaintRecord(painter, *record_, zoom_, first);
  }
  zoomedEpoch_ = record_->Epoch();
  zoomedItems_ = record_->Items().size();
}

QImage ImageView::ShownImage() const {
  if (zoom_ == 1 || record_ == nullptr) {
    return QImage(bitmap_->Data(), bitmap_->Width(), bitmap_->Height(),
                  static_cast<qsizetype>(bitmap_->Stride()), QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB32);
  }
  UpdateZoomed();
  return zoomed_;
}

void ImageView::Repaint() {
  repaint();
}

void ImageView::RepaintPart(const QRegion& part) {
  if (zoom_ == 1)
    repaint(part);
  else
    repaint();
}

void ImageView::paintEvent(QPaintEvent* event) {
  if (bitmap_->Width() == 0 || bitmap_->Height() == 0) return;
  if (zoom_ != 1 && record_ != nullptr) {
    UpdateZoomed();
    QPainter painter(this);
    for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), zoomed_, part);
    return;
  }
  if (shown_.width() != bitmap_->Width() || shown_.height() != bitmap_->Height())
    shown_ = QImage(bitmap_->Width(), bitmap_->Height(), QImage::Format_RGB32);
  QPainter painter(this);
  // On a screen of more than one device pixel per pixel: whole pixels, no blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
  // Only the parts asked for: a drawing repaints small boxes around each new curve.
  for (const QRect& asked : event->region()) {
    const QRect part = asked.intersected(whole);
    if (part.isEmpty()) continue;
    CopyPart(*bitmap_, part, shown_);
    painter.drawImage(part.topLeft(), shown_, part);
  }
}

TextRenderer QtTextRenderer() {
  return [](Bitmap& bitmap, int x, int y, std::string_view text, Rgb font, Rgb background) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || text.empty()) return;
    QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                 static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
    QPainter painter(&image);
    const QFont face = CanvasFont(1);
    painter.setFont(face);
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(face);
    const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    painter.fillRect(box, QColor(background.r, background.g, background.b));
    painter.setPen(QColor(font.r, font.g, font.b));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, qtext);
  };
}

}  // namespace platform
