// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture commands of a view window: a right-click menu and shortcuts
// for "Save picture...", "Copy picture", "Print...", "Zoom in", "Zoom out"
// and "Actual size". Every command runs through the application's
// RunHandler, so it works while a drawing or animation runs without
// disturbing it. The zoom belongs to the window.

#include <QObject>
#include <functional>

#include "features/PictureExport.h"
#include "platform/Form.h"
#include "platform/ImageView.h"

namespace platform {

class PictureMenu : public QObject {
 public:
  static constexpr double kMinZoom = 1;
  static constexpr double kMaxZoom = 4;
  static constexpr double kZoomStep = 0.5;
  // A zoom held within kMinZoom..kMaxZoom.
  static double ClampZoom(double k);

  // `applyZoom` sizes the window for the zoom; the image is zoomed already.
  PictureMenu(Form& form, ImageView& image, std::function<void(double)> applyZoom);

  double Zoom() const { return image_->Zoom(); }
  void SetZoom(double k);
  // The file dialog, then the file; a failure shows the error box.
  void Save();
  void Copy();
  // The print dialog, then the page; in black lines for a worksheet.
  void Print(bool blackLines = false);
  // The file dialog of the print style "Black lines", then the file.
  void SaveWorksheet();
  bool SaveWorksheetTo(const QString& file, const WorksheetFormat& format);
  // Saves to the file in the format its name or else the filter names;
  // returns false after showing the error box.
  bool SaveTo(const QString& file, const QString& filter);

 private:
  void OpenSaveDialog(const QString& caption, const QString& filters,
                      std::function<PictureFormat(const QString&)> formatOf,
                      std::function<bool(const QString&, const QString&)> save);

  Form* form_;
  ImageView* image_;
  std::function<void(double)> applyZoom_;
};

}  // namespace platform
