#include "platform/ImageView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/RecordPainter.h"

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
      std::uint32_t w[3];
      std::memcpy(w, in, sizeof w);
      out[column] = kOpaque | (w[0] & 0xffffffu);
      out[column + 1] = kOpaque | (w[0] >> 24) | ((w[1] & 0xffffu) << 8);
      out[column + 2] = kOpaque | (w[1] >> 16) | ((w[2] & 0xffu) << 16);
      out[column + 3] = kOpaque | (w[2] >> 8);
    }
    for (; column < width; ++column, in += 3)
      out[column] =
          kOpaque | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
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
  if (record_ != nullptr) shown_ = record_->Mark();
  repaint();
}

std::optional<QRegion> ImageView::TakeDrawn() {
  drawnBoxes_.clear();
  if (record_ == nullptr) return std::nullopt;
  // A box more costs about as much as painting this many pixels.
  constexpr long long kSlack = 256;
  const auto drawn = record_->ChangedSince(shown_, kSlack);
  shown_ = record_->Mark();
  if (!drawn || zoom_ != 1) return std::nullopt;
  for (const PixelBox& box : *drawn)
    drawnBoxes_.emplace_back(box.left, box.top, box.right - box.left, box.bottom - box.top);
  // Disjoint bands, as a region holds them: uniting the boxes one by one
  // would cost more than painting them.
  std::vector<QRect> rects;
  for (const PixelBox& band : Bands(*drawn))
    rects.emplace_back(band.left, band.top, band.right - band.left, band.bottom - band.top);
  drawnRegion_ = QRegion();
  drawnRegion_.setRects(rects.data(), static_cast<int>(rects.size()));
  return drawnRegion_;
}

void ImageView::RepaintDrawn() {
  const std::optional<QRegion> part = TakeDrawn();
  if (!part)
    repaint();
  else if (!part->isEmpty())
    repaint(*part);
}

void ImageView::UpdateDrawn() {
  const std::optional<QRegion> part = TakeDrawn();
  if (!part)
    update();
  else if (!part->isEmpty())
    update(*part);
}

void ImageView::paintEvent(QPaintEvent* event) {
  if (bitmap_->Width() == 0 || bitmap_->Height() == 0) return;
  if (zoom_ != 1 && record_ != nullptr) {
    UpdateZoomed();
    QPainter painter(this);
    for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), zoomed_, part);
    return;
  }
  if (screen_.width() != bitmap_->Width() || screen_.height() != bitmap_->Height())
    screen_ = QImage(bitmap_->Width(), bitmap_->Height(), QImage::Format_RGB32);
  // Only the parts asked for: a drawing repaints small boxes around each new
  // curve. They are painted by the boxes of what was drawn when the region
  // is theirs (fewer than the region's rectangles), else by its rectangles.
  const QRegion& region = event->region();
  std::vector<QRect> parts;
  if (!drawnBoxes_.empty() && region == drawnRegion_)
    parts.swap(drawnBoxes_);
  else
    parts.assign(region.begin(), region.end());
  drawnBoxes_.clear();
  // Within a clip of several rectangles the painter blends row by row, and
  // from about a hundred rows on in helper threads, whose hand-over costs
  // more than the blending: a few rows at a time stay in this thread.
  const int rowsAtOnce = region.rectCount() > 1 ? 24 : bitmap_->Height();
  const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
  QPainter painter(this);
  // On a screen of more than one device pixel per pixel: whole pixels, no blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& asked : parts) {
    const QRect part = asked.intersected(whole);
    if (part.isEmpty()) continue;
    CopyPart(*bitmap_, part, screen_);
    for (int top = part.top(); top <= part.bottom(); top += rowsAtOnce) {
      const QRect rows(part.left(), top, part.width(), std::min(rowsAtOnce, part.bottom() + 1 - top));
      painter.drawImage(rows.topLeft(), screen_, rows);
    }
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
