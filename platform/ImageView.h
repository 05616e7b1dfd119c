#pragma once
// The image of a view window: shows a 24-bit bitmap that the drawing code
// writes directly. Repaint paints it at once; a paint copies only the parts
// asked for into the screen's format.

#include <QImage>
#include <QWidget>

#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"

namespace platform {

class ImageView : public QWidget {
 public:
  ImageView(QWidget* parent, const Bitmap& bitmap);
  // Takes the bitmap's current size.
  void FitBitmap();
  void Repaint();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap* bitmap_;
  QImage shown_;  // the painted parts of the bitmap in the screen's 32-bit format
};

// Canvas text through Qt: a small sans-serif font near 8 points, opaque on
// the background colour, placed by its top-left corner.
TextRenderer QtTextRenderer();

}  // namespace platform
