#pragma once
// A view window: a white form whose panel holds the image that shows a
// bitmap. The panel fills the client area until it is given a size of its
// own; canvas text on the bitmap goes through Qt.

#include <string_view>

#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/ViewInput.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"

namespace platform {

class ViewForm : public Form {
 public:
  ViewForm(Application& app, std::string_view caption, int left, int top, const Bitmap& bitmap,
           Canvas& canvas);

  QWidget& Panel() { return *panel_; }
  ImageView& Image() { return *image_; }
  // Takes the panel out of its automatic alignment and gives it w x h.
  void FixPanelSize(int w, int h);
  // The image takes the bitmap's size and is shown.
  void FitImage();

  const Bitmap* ShownBitmap() const override { return bitmap_; }

  // The mouse, wheel and keys in the window turn the view through input.
  void SetInput(ViewInput& input);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Bitmap* bitmap_;
  QWidget* panel_;    // owned by the form
  ImageView* image_;  // owned by the panel
  bool panelFollowsWindow_ = true;
};

}  // namespace platform
