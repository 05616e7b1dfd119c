#pragma once
// The 2-D view window: a form showing the Graph2d bitmap in its image. The
// first form whose creation completes, so closing it ends the program.

#include "platform/Form.h"
#include "platform/ImageView.h"
#include "view2d/core/Graph2d.h"

namespace view2d {

class TDraw2D : public platform::Form, public Graph2d {
 public:
  explicit TDraw2D(platform::Application& app);

  // Sizes the bitmap and the image to w x h and shows the form.
  void SetImageSize(int w, int h);
  platform::ImageView& Image() { return *image_; }

  const platform::Bitmap* ShownBitmap() const override { return &Bitmap(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* panel_;              // Panel1, owned by the form, fills the client area
  platform::ImageView* image_;  // Image1, owned by the panel
};

}  // namespace view2d
