// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "platform/core/DrawingRecord.h"

namespace platform {

class ViewForm : public Form {
 public:
  ViewForm(Application& app, std::string_view caption, int left, int top, const Bitmap& bitmap,
           Canvas& canvas, const DrawingRecord& record);

  // The panel that holds the image.
  Control& Panel() { return *panel_; }
  ImageView& Image() { return *image_; }
  // Takes the panel out of its automatic alignment and gives it w x h.
  void FixPanelSize(int w, int h);
  // The image takes the bitmap's size and is shown.
  void FitImage();

  const Bitmap* ShownBitmap() const override { return bitmap_; }
  const DrawingRecord* ShownRecord() const override { return record_; }
  ImageView* PictureImage() override { return image_; }
  // The window, and a panel of its own size, grown for the zoom k.
  void ApplyZoom(double k) override;

  // The mouse, wheel and keys in the window turn the view through input.
  void SetInput(ViewInput& input);

 protected:
  void OnResize() override;

 private:
  const Bitmap* bitmap_;
  const DrawingRecord* record_;
  Control* panel_;      // owned by its widget, the form's child
  int panelWidth_ = 0;  // the panel's own size at 1x
  int panelHeight_ = 0;
  ImageView* image_;  // owned by its widget, the panel's child
  bool panelFollowsWindow_ = true;
};

}  // namespace platform
