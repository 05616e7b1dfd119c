// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The canvas of an image view (platform/ImageView.h). The browser shows
// nothing until the module gives it its turn, so a repaint only asks to be
// shown, and the bitmap is copied to the canvas once at the next turn,
// however many curves were drawn since. Zoomed, fitted to a smaller pane of
// the page, or on a screen of more than one device pixel per pixel, the
// canvas holds the record painted at the zoom times the fit times the device
// pixel ratio (platform/web/RecordRaster.h); at 1x and a fit of 1 it holds
// the bitmap, which the page enlarges in whole device pixels.

#include "platform/ImageView.h"
#include "platform/core/Bitmap.h"
#include "platform/core/DrawingRecord.h"
#include "platform/web/Element.h"
#include "platform/web/RecordRaster.h"

namespace platform {

class ImageWidget : public Element {
 public:
  ImageWidget(Application& app, Element& parent, const Bitmap& bitmap);
  ~ImageWidget() override;
  ImageView& View() { return view_; }

  void FitBitmap();
  // Asks for the bitmap to be shown at the browser's next turn.
  void Unshown();
  // Copies the bitmap to the canvas now.
  void Show();
  void SetRecord(const DrawingRecord* record) { record_ = record; }
  const DrawingRecord* Record() const { return record_; }
  void SetZoom(double k);
  double Zoom() const { return zoom_; }
  // The page fitted the picture to another size: painted again at it.
  void OnRefit() override { Unshown(); }

 private:
  // Brings the zoomed picture up to the record at the scale: the new items
  // only, or everything again when the record dropped or moved items; what
  // changed joins zoomedChanged_.
  void UpdateZoomed(double scale);

  ImageView view_{*this};
  const Bitmap* bitmap_;
  const DrawingRecord* record_ = nullptr;
  double zoom_ = 1;
  Bitmap zoomed_;  // the record painted at zoomedScale_
  double zoomedScale_ = 0;
  std::uint64_t zoomedEpoch_ = 0;
  std::size_t zoomedItems_ = 0;
  PixelBox zoomedChanged_;  // what the canvas has not shown yet
};

// Canvas text through the browser: a small sans-serif font near 8 points,
// opaque on the background colour, placed by its top-left corner.
TextRenderer WebTextRenderer();
// The same, the font scaled.
ScaledTextRenderer WebScaledTextRenderer();

}  // namespace platform
