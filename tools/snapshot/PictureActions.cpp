// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/PictureActions.h"

#include <charconv>

#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/PictureExport.h"
#include "platform/PictureMenu.h"

namespace snapshot {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main form's child of the type (found by its C++ type: the platform's
// classes carry no Qt meta-object of their own).
template <class T>
T* MainChild(platform::Application& app) {
  if (app.MainForm() == nullptr) return nullptr;
  for (QObject* child : app.MainForm()->findChildren<QObject*>())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

}  // namespace

bool IsVectorPictureName(std::string_view file) {
  const auto format = platform::FormatOfName(ToQString(file));
  return format && *format != platform::PictureFormat::Png;
}

bool SaveVectorPicture(platform::Application& app, std::string_view file, std::string& error) {
  const platform::Form* view = app.MainForm();
  const platform::Bitmap* bitmap = view == nullptr ? nullptr : view->ShownBitmap();
  const platform::DrawingRecord* record = view == nullptr ? nullptr : view->ShownRecord();
  if (bitmap == nullptr || record == nullptr) {
    error = "no view window picture for " + std::string(file);
    return false;
  }
  const QString name = ToQString(file);
  const QString reason = platform::SavePicture(name, *platform::FormatOfName(name), *bitmap,
                                               *record, QString::fromStdString(view->Caption()));
  if (reason.isEmpty()) return true;
  error = "cannot write " + std::string(file) + ": " + reason.toStdString();
  return false;
}

bool ZoomView(platform::Application& app, std::string_view factor, std::string& error) {
  double k = 0;
  const auto parsed = std::from_chars(factor.data(), factor.data() + factor.size(), k);
  auto* menu = MainChild<platform::PictureMenu>(app);
  if (parsed.ec != std::errc() || parsed.ptr != factor.data() + factor.size() || menu == nullptr) {
    error = "cannot zoom by " + std::string(factor);
    return false;
  }
  menu->SetZoom(k);
  app.ProcessMessages();
  return true;
}

bool SaveShownView(platform::Application& app, std::string_view file, std::string& error) {
  // The view as painted on the screen, in device pixels: twice the size on a
  // screen of two device pixels per pixel.
  auto* image = MainChild<platform::ImageView>(app);
  if (image == nullptr || !image->grab().toImage().save(ToQString(file))) {
    error = "cannot save the view to " + std::string(file);
    return false;
  }
  return true;
}

}  // namespace snapshot
