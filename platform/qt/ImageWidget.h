// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widget of an image view (platform/ImageView.h): it shows the bitmap,
// or the record painted at the zoom, and holds what was shown so far. For
// the platform, the tools and the tests.

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/ImageView.h"
#include "platform/core/Bitmap.h"
#include "platform/core/DrawingRecord.h"
#include "platform/qt/Widgets.h"

namespace platform {

class ImageWidget : public QWidget, public ControlWidget {
 public:
  ImageWidget(QWidget* parent, const Bitmap& bitmap);
  // What the frames call it by.
  ImageView& View() { return view_; }

  void FitBitmap();
  void Repaint();
  void RepaintDrawn();
  void UpdateDrawn();
  void SetRecord(const DrawingRecord* record) { record_ = record; }
  const DrawingRecord* Record() const { return record_; }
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

  ImageView view_{*this};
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

}  // namespace platform
