// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image of a view window: shows a 24-bit bitmap that the drawing code
// writes directly. Repaint paints it at once; RepaintDrawn paints only what
// the record says was drawn since the image last showed it; a paint copies
// only the parts asked for into the screen's format. Zoomed, it shows the
// drawing record painted at k times the size instead, drawn on as the
// record grows. Its widget is platform/qt/ImageWidget.h's.

#include "platform/Control.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"

namespace platform {

class Form;
class ImageWidget;

class ImageView : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Image;
  // An image placed on the form itself; the form owns it.
  static ImageView& Create(Form& form, const Bitmap& bitmap);

  // Takes the bitmap's current size (times the zoom).
  void FitBitmap();
  void Repaint();
  // Repaints the whole picture at the next paint.
  void RepaintLater();
  // Repaints at once what was drawn since the image last showed the bitmap:
  // the record's boxes of the new items (everything when the record dropped
  // or moved items, when zoomed, or without a record).
  void RepaintDrawn();
  // The same at the next paint.
  void UpdateDrawn();
  // The record that the zoomed view paints (none: the view stays at 1x).
  void SetRecord(const DrawingRecord* record);
  const DrawingRecord* Record() const;
  // Shows the picture at k times its size (1: the bitmap itself).
  void SetZoom(double k);
  double Zoom() const;

  ImageWidget& Widget() const { return *widget_; }

 private:
  friend class ImageWidget;
  explicit ImageView(ImageWidget& widget);

  ImageWidget* widget_;  // owns this view
};

// Canvas text through Qt: a small sans-serif font near 8 points, opaque on
// the background colour, placed by its top-left corner.
TextRenderer QtTextRenderer();

}  // namespace platform
