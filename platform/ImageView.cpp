#include "platform/ImageView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace platform {
namespace {

QImage Wrap(const Bitmap& bitmap) {
  return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
}

}  // namespace

ImageView::ImageView(QWidget* parent, const Bitmap& bitmap) : QWidget(parent), bitmap_(&bitmap) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitBitmap();
}

void ImageView::FitBitmap() {
  setFixedSize(bitmap_->Width(), bitmap_->Height());
}

void ImageView::Repaint() {
  repaint();
}

void ImageView::paintEvent(QPaintEvent* event) {
  if (bitmap_->Width() == 0 || bitmap_->Height() == 0) return;
  QPainter painter(this);
  const QImage image = Wrap(*bitmap_);
  // Only the parts asked for: a drawing repaints small boxes around each new curve.
  for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), image, part);
}

TextRenderer QtTextRenderer() {
  return [](Bitmap& bitmap, int x, int y, std::string_view text, Rgb font, Rgb background) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || text.empty()) return;
    QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                 static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
    QPainter painter(&image);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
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
