// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ImageView.h"

#include <algorithm>
#include <string>

#include "platform/Form.h"
#include "platform/web/Application.h"
#include "platform/web/FormWidget.h"
#include "platform/web/ImageWidget.h"
#include "platform/web/Page.h"

namespace platform {

// Brings the program's bitmaps to canvases on the page. A request to repaint only enters the image
// in the application's unshown set, and Show sends the picture just before the browser gets its
// turn, so many requests between two turns cost one transfer. An image with a drawing record is
// painted anew from it when the display scale is not 1, adding only the items that are new since
// the last time. The bitmap is not owned and must outlive the widget. The text renderers at the
// end let the page draw text into a bitmap.
ImageWidget::ImageWidget(Application& app, Element& parent, const Bitmap& bitmap)
    : Element(app, Tag::Canvas, &parent), bitmap_(&bitmap) {
  // The picture's size on the page until its form sizes it.
  Resize(bitmap.Width(), bitmap.Height());
  Unshown();
}

// The unshown set holds plain pointers, so an image that goes while waiting must leave it, or
// ShowImages would call a destroyed object.
ImageWidget::~ImageWidget() {
  App().Native().unshown.erase(this);
}

// To be called after the bitmap's size changes, as the element does not follow it by itself. A
// bitmap 101 wide at zoom 1.5 takes 152.
void ImageWidget::FitBitmap() {
  Resize(static_cast<int>(bitmap_->Width() * zoom_ + 0.5),
         static_cast<int>(bitmap_->Height() * zoom_ + 0.5));
  Unshown();
}

void ImageWidget::Unshown() {
  App().Native().unshown.insert(this);
}

void ImageWidget::Show() {
  const int stride = static_cast<int>(bitmap_->Stride());
  // A picture that its form never sized takes its own size on the page,
  // not the canvas's pixels.
  if (Geometry().width == 0 && Geometry().height == 0)
    Resize(static_cast<int>(bitmap_->Width() * zoom_ + 0.5),
           static_cast<int>(bitmap_->Height() * zoom_ + 0.5));
  // The page's layout may show the picture smaller than its actual size
  // (never larger): the record painted at that size stays sharp.
  const double fit = record_ == nullptr ? 1 : std::clamp(dg_image_fit(Id()), 0.05, 1.0);
  // Canvas pixels for each pixel of the picture. Zoom 1, fitted to half size on a screen with
  // pixel ratio 2, gives 1 * 0.5 * 2 = 1, and the bitmap can go out as it is.
  const double scale = zoom_ * fit * dg_device_pixel_ratio();
  if (record_ == nullptr || scale == 1) {
    dg_put_image(Id(), bitmap_->Data(), bitmap_->Width(), bitmap_->Height(), stride);
    return;
  }
  // The page keeps the picture at actual size too (the test hook reads it).
  dg_keep_image(Id(), bitmap_->Data(), bitmap_->Width(), bitmap_->Height(), stride);
  UpdateZoomed(scale);
  const PixelBox& box = zoomedChanged_;
  // Nothing was drawn since the last transfer, so the canvas is up to date.
  if (box.Empty()) return;
  dg_put_zoomed(Id(), zoomed_.Data(), zoomed_.Width(), zoomed_.Height(),
                static_cast<int>(zoomed_.Stride()), box.left, box.top, box.right, box.bottom);
  // Cleared only after sending, as UpdateZoomed adds to what is still in the box.
  zoomedChanged_ = {};
}

void ImageWidget::UpdateZoomed(double scale) {
  const int width = static_cast<int>(record_->Width() * scale + 0.5);
  const int height = static_cast<int>(record_->Height() * scale + 0.5);
  // Starts from the number of items already painted: after 120 items, a record of 150 needs only
  // the last 30. Another size, scale or epoch, or a record now shorter than what was painted,
  // makes the old pixels useless, and everything is painted again on white.
  std::size_t first = zoomedItems_;
  if (zoomed_.Width() != width || zoomed_.Height() != height || zoomedScale_ != scale ||
      zoomedEpoch_ != record_->Epoch() || first > record_->Items().size()) {
    zoomed_.Resize(width, height);
    zoomed_.Fill(kWhite);
    first = 0;
    // The whole picture counts as changed, not just where items are drawn, because the white
    // ground has to reach the canvas too.
    zoomedChanged_ = {0, 0, width, height};
  }
  const PixelBox drawn = RasterRecord(*record_, scale, zoomed_, WebScaledTextRenderer(), first);
  if (zoomedChanged_.Empty()) {
    zoomedChanged_ = drawn;
  } else if (!drawn.Empty()) {
    // The smallest box around both, so one transfer covers the changes. After a full repaint it
    // stays the whole picture.
    zoomedChanged_ = {std::min(zoomedChanged_.left, drawn.left),
                      std::min(zoomedChanged_.top, drawn.top),
                      std::max(zoomedChanged_.right, drawn.right),
                      std::max(zoomedChanged_.bottom, drawn.bottom)};
  }
  zoomedScale_ = scale;
  zoomedEpoch_ = record_->Epoch();
  zoomedItems_ = record_->Items().size();
}

void ImageWidget::SetZoom(double k) {
  // Without a record the zoom stays 1, so the record has to be set before the zoom.
  zoom_ = record_ == nullptr ? 1 : k;
  // No scale in use equals 0, so the next UpdateZoomed paints everything again, even if the zoom
  // is the same as before.
  zoomedScale_ = 0;
  FitBitmap();
}

ImageView::ImageView(ImageWidget& widget) : Control(widget, kKind), widget_(&widget) {}

// The view is not passed to AddControl, so it gets no name on the page and no place in the form's
// tab order.
ImageView& ImageView::Create(Form& form, const Bitmap& bitmap) {
  auto& widget = form.Widget().Make<ImageWidget>(form.App(), form.Widget(), bitmap);
  return widget.View();
}

void ImageView::FitBitmap() {
  widget_->FitBitmap();
}
// This and the three calls below do the same here: none paints at once, and the picture appears at
// the browser's next turn.
void ImageView::Repaint() {
  widget_->Unshown();
}
void ImageView::RepaintLater() {
  widget_->Unshown();
}
void ImageView::RepaintDrawn() {
  widget_->Unshown();
}
void ImageView::UpdateDrawn() {
  widget_->Unshown();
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

TextRenderer WebTextRenderer() {
  return [](Bitmap& bitmap, int x, int y, std::string_view text, Rgb font, Rgb background) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || text.empty()) return;
    // A string_view need not end in a zero, which c_str() provides for the page.
    const std::string terminated(text);
    dg_draw_text(bitmap.Data(), bitmap.Width(), bitmap.Height(), static_cast<int>(bitmap.Stride()),
                 x, y, terminated.c_str(), font.CanvasValue(), background.CanvasValue());
  };
}

ScaledTextRenderer WebScaledTextRenderer() {
  return [](Bitmap& bitmap, int x, int y, std::string_view text, Rgb font, Rgb background,
            double scale) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || text.empty()) return;
    const std::string terminated(text);
    // Only the text size follows the scale, 12 at scale 1.5; x and y are passed on as they come.
    dg_draw_text_sized(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                       static_cast<int>(bitmap.Stride()), x, y, terminated.c_str(),
                       font.CanvasValue(), background.CanvasValue(), 8 * scale);
  };
}

}  // namespace platform
