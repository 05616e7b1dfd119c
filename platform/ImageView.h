// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image of a view window: shows a 24-bit bitmap that the drawing code
// writes directly. Repaint paints it at once; a paint copies only the parts
// asked for into the screen's format. Zoomed, it shows the drawing record
// painted at k times the size instead, drawn on as the record grows.

#include <QImage>
#include <QWidget>

#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"

namespace platform {

class ImageView : public QWidget {
 public:
  ImageView(QWidget* parent, const Bitmap& bitmap);
  // Takes the bitmap's current size (times the zoom).
  void FitBitmap();
  void Repaint();
  // Repaints the part of the bitmap at once (when zoomed, the whole view).
  void RepaintPart(const QRegion& part);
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

  const Bitmap* bitmap_;
  QImage shown_;  // the painted parts of the bitmap in the screen's 32-bit format
  const DrawingRecord* record_ = nullptr;
  double zoom_ = 1;
  // The zoomed picture, a cache brought up to the record when it is shown.
  mutable QImage zoomed_;
  mutable std::uint64_t zoomedEpoch_ = 0;
  mutable std::size_t zoomedItems_ = 0;
};

// Canvas text through Qt: a small sans-serif font near 8 points, opaque on
// the background colour, placed by its top-left corner.
TextRenderer QtTextRenderer();

}  // namespace platform
