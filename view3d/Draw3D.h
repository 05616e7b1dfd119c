#pragma once
// The 3-D view window: a form showing the Graph3d bitmap in its image. The
// first form whose creation completes, so closing it ends the program.

#include "platform/Form.h"
#include "platform/ImageView.h"
#include "view3d/core/Graph3d.h"

namespace view3d {

class TDraw3D : public platform::Form, public Graph3d {
 public:
  explicit TDraw3D(platform::Application& app);

  // Sizes the bitmap to w x h, gives the image that size and makes it visible.
  void SetImageSize(int w, int h);
  // The panel that holds the image; it fills the client area until a
  // program gives it a size of its own.
  QWidget& Panel() { return *panel_; }
  platform::ImageView& Image() { return *image_; }
  // Takes the panel out of its automatic alignment and gives it w x h.
  void FixPanelSize(int w, int h);

  const platform::Bitmap* ShownBitmap() const override { return &Bitmap(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* panel_;                // owned by the form
  platform::ImageView* image_;    // owned by the panel
  bool panelFollowsWindow_ = true;
};

}  // namespace view3d
