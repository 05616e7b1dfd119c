// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image of a view window: shows a 24-bit bitmap that the drawing code
// writes directly. Repaint paints it at once; RepaintDrawn paints only what
// the record says was drawn since the image last showed it; a paint copies
// only the parts asked for into the screen's format. Zoomed, it shows the
// drawing record painted at k times the size instead, drawn on as the
// record grows.

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/Control.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"

namespace platform {

class Form;

class ImageView : public QWidget, public Control {
 public:
  ImageView(QWidget* parent, const Bitmap& bitmap);
  // An image placed on the form itself.
  ImageView(Form& form, const Bitmap& bitmap);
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
  void SetRecord(const DrawingRecord* record) { record_ = record; }
  // Shows the picture at k times its size (1: the bitmap itself).
  void SetZoom(double k);
  double Zoom() const { return zoom_; }
  // The picture as shown: the bitmap at 1x, the record painted larger when zoomed.
  QImage ShownImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Brings the zoomed image up to the record: the new items only, or
  // everything again when the record dropped or cancelled items.
  void UpdateZoomed() const;
  // What was drawn since the last look, marked as looked at; none: everything.
  std::optional<QRegion> TakeDrawn();
  // Paints a new picture: its background, then the boxes drawn on it.
  void PaintNewPicture();
  // Paints the region's rectangles from the bitmap.
  void PaintParts(const QRegion& region);

  const Bitmap* bitmap_;
  QImage screen_;  // the painted parts of the bitmap in the screen's 32-bit format
  const DrawingRecord* record_ = nullptr;
  double zoom_ = 1;
  RecordMark shown_;  // how far the bitmap was shown (or asked to be)
  struct NewPicture {
    Rgb background;
    std::vector<PixelBox> boxes;
  };
  std::optional<NewPicture> newPicture_;  // while RepaintDrawn paints one
  // The zoomed picture, a cache brought up to the record when it is shown.
  mutable QImage zoomed_;
  mutable std::uint64_t zoomedEpoch_ = 0;
  mutable std::size_t zoomedItems_ = 0;
};

// Canvas text through Qt: a small sans-serif font near 8 points, opaque on
// the background colour, placed by its top-left corner.
TextRenderer QtTextRenderer();

}  // namespace platform
