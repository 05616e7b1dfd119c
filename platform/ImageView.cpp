// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ImageView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Form.h"
#include "platform/RecordPainter.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"

namespace platform {
namespace {

// Copies a part of the bitmap into the screen-format image: blue, green, red
// bytes into 0xffRRGGBB words, which hold them in the same order. Four
// pixels are three words of the bitmap. Qt's own conversion of a 24-bit
// image goes pixel by pixel through a generic path that costs several times
// this loop.
void CopyPart(const Bitmap& bitmap, const QRect& part, QImage& shown) {
  std::uint8_t* const first = shown.bits();  // one detach check, not one per row
  const auto stride = static_cast<std::size_t>(shown.bytesPerLine());
  const auto left = static_cast<std::size_t>(part.left());
  const int width = part.width();
  constexpr std::uint32_t kOpaque = 0xff000000u;
  for (int row = part.top(); row <= part.bottom(); ++row) {
    const std::uint8_t* in = bitmap.ScanLine(row) + 3 * left;
    auto* out = reinterpret_cast<QRgb*>(first + stride * static_cast<std::size_t>(row)) + left;
    int column = 0;
    for (; column + 4 <= width; column += 4, in += 12) {
      // The opaque byte covers what the shifts leave above each pixel.
      std::uint32_t a = 0, b = 0, c = 0;
      std::memcpy(&a, in, 4);
      std::memcpy(&b, in + 4, 4);
      std::memcpy(&c, in + 8, 4);
      out[column] = kOpaque | a;
      out[column + 1] = kOpaque | (a >> 24) | (b << 8);
      out[column + 2] = kOpaque | (b >> 16) | (c << 16);
      out[column + 3] = kOpaque | (c >> 8);
    }
    for (; column < width; ++column, in += 3)
      out[column] = kOpaque | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
  }
}

// A box more costs about as much as painting this many pixels.
constexpr long long kSlack = 256;

}  // namespace

ImageView::ImageView(ImageWidget& widget) : Control(widget, kKind), widget_(&widget) {}

ImageView& ImageView::Create(Form& form, const Bitmap& bitmap) {
  return (new ImageWidget(&form.Widget(), bitmap))->View();  // owned by the form
}

void ImageView::FitBitmap() {
  widget_->FitBitmap();
}
void ImageView::Repaint() {
  widget_->Repaint();
}
void ImageView::RepaintLater() {
  widget_->update();
}
void ImageView::RepaintDrawn() {
  widget_->RepaintDrawn();
}
void ImageView::UpdateDrawn() {
  widget_->UpdateDrawn();
}
void ImageView::SetRecord(const DrawingRecord* record) {
  widget_->SetRecord(record);
}
const DrawingRecord* ImageView::Record() const {
  return widget_->Record();
}
void ImageView::SetZoom(double k) {
  widget_->SetZoom(k);
}
double ImageView::Zoom() const {
  return widget_->Zoom();
}

ImageWidget::ImageWidget(QWidget* parent, const Bitmap& bitmap)
    : QWidget(parent), ControlWidget(view_), bitmap_(&bitmap) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitBitmap();
}

void ImageWidget::FitBitmap() {
  setFixedSize(static_cast<int>(bitmap_->Width() * zoom_ + 0.5),
               static_cast<int>(bitmap_->Height() * zoom_ + 0.5));
}

void ImageWidget::SetZoom(double k) {
  zoom_ = record_ == nullptr ? 1 : k;
  zoomed_ = QImage();
  FitBitmap();
  update();
}

void ImageWidget::UpdateZoomed() const {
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

QImage ImageWidget::ShownImage() const {
  if (zoom_ == 1 || record_ == nullptr) {
    return QImage(bitmap_->Data(), bitmap_->Width(), bitmap_->Height(),
                  static_cast<qsizetype>(bitmap_->Stride()), QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB32);
  }
  UpdateZoomed();
  return zoomed_;
}

void ImageWidget::Repaint() {
  if (record_ != nullptr) shown_ = record_->Mark();
  repaint();
}

std::optional<QRegion> ImageWidget::TakeDrawn() {
  if (record_ == nullptr) return std::nullopt;
  const auto drawn = record_->ChangedSince(shown_, kSlack);
  shown_ = record_->Mark();
  if (!drawn || zoom_ != 1) return std::nullopt;
  // Disjoint bands, as a region holds them: uniting the boxes one by one
  // would cost more than painting them.
  std::vector<QRect> rects;
  for (const PixelBox& band : Bands(*drawn))
    rects.emplace_back(band.left, band.top, band.right - band.left, band.bottom - band.top);
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

void ImageWidget::RepaintDrawn() {
  if (const std::optional<QRegion> part = TakeDrawn()) {
    if (!part->isEmpty()) repaint(*part);
    return;
  }
  // A new picture: its background is filled, and only what was drawn on it
  // comes from the bitmap.
  if (record_ != nullptr && zoom_ == 1)
    if (const std::optional<Rgb> background = record_->Background())
      newPicture_ = NewPicture{*background, record_->BoundsSince(1, kSlack)};
  repaint();
  newPicture_.reset();
}

void ImageWidget::UpdateDrawn() {
  const std::optional<QRegion> part = TakeDrawn();  // a new picture: painted from the bitmap
  if (!part)
    update();
  else if (!part->isEmpty())
    update(*part);
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  if (bitmap_->Width() == 0 || bitmap_->Height() == 0) return;
  if (zoom_ != 1 && record_ != nullptr) {
    UpdateZoomed();
    QPainter painter(this);
    for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), zoomed_, part);
    return;
  }
  if (screen_.width() != bitmap_->Width() || screen_.height() != bitmap_->Height())
    screen_ = QImage(bitmap_->Width(), bitmap_->Height(), QImage::Format_RGB32);
  const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
  if (newPicture_ && event->region().boundingRect().contains(whole))
    PaintNewPicture();
  else
    PaintParts(event->region());
}

// Only the parts asked for: a drawing repaints small boxes around each new
// curve. The region's rectangles are disjoint and come in bands from the
// top, each band's rectangles of one height.
void ImageWidget::PaintParts(const QRegion& region) {
  const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
  for (const QRect& asked : region) {
    const QRect part = asked.intersected(whole);
    if (!part.isEmpty()) CopyPart(*bitmap_, part, screen_);
  }
  QPainter painter(this);
  // On a screen of more than one device pixel per pixel: whole pixels, no blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (region.rectCount() == 1) {  // the plain copy of the image
    const QRect part = region.boundingRect().intersected(whole);
    painter.drawImage(part.topLeft(), screen_, part);
    return;
  }
  // Clipped to several rectangles, the painter blends the image row by row
  // and rectangle by rectangle, from about a hundred of these runs on in
  // helper threads, whose hand-over costs more than the blending. So the
  // image goes in strips of bands with fewer runs, each strip at once.
  constexpr int kRuns = 80;
  QRect strip;
  int runs = 0;
  auto draw = [&] {
    const QRect part = strip.intersected(whole);
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), screen_, part);
    strip = QRect();
    runs = 0;
  };
  for (auto band = region.begin(); band != region.end();) {
    auto end = band;
    QRect bounds;
    while (end != region.end() && end->top() == band->top()) bounds |= *end++;
    const int count = static_cast<int>(end - band);
    if (runs > 0 && runs + count * bounds.height() > kRuns) draw();
    // A band of more runs than a strip holds goes in parts of its rows.
    const int rows = std::max(1, kRuns / count);
    for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
      const int height = std::min(rows, bounds.bottom() + 1 - top);
      strip |= QRect(bounds.left(), top, bounds.width(), height);
      runs += count * height;
      if (runs >= kRuns) draw();
    }
    band = end;
  }
  if (runs > 0) draw();
}

void ImageWidget::PaintNewPicture() {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
  const Rgb background = newPicture_->background;
  painter.fillRect(whole, QColor(background.r, background.g, background.b));
  for (const PixelBox& box : newPicture_->boxes) {
    const QRect part(box.left, box.top, box.right - box.left, box.bottom - box.top);
    CopyPart(*bitmap_, part, screen_);
    painter.drawImage(part.topLeft(), screen_, part);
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
