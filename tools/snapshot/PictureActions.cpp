// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/PictureActions.h"

#include <QImage>
#include <QPainter>
#include <charconv>
#include <fstream>

#include "features/PictureExport.h"
#include "features/PictureMenu.h"
#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/core/Bitmap.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"

namespace snapshot {
namespace {

// Writes the main form's picture to files and sets its zoom. SavePicture chooses the source by
// file name: vector formats are written from the drawing record, all other names from the bitmap.
// SaveIcon shares the bitmap path and differs only in the function that writes the file.
// SaveBlackLines and ZoomView go through the form's picture menu, while SaveShownView grabs the
// image widget itself. Each handler returns false with a message in error when the picture or menu
// it needs is missing or the file cannot be written.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main form's picture commands, or nullptr.
platform::PictureMenu* MainPictureMenu(const platform::Application& app, const Action& action) {
  return app.MainForm() == nullptr ? nullptr : action.menus.PicturesOf(*app.MainForm());
}

// The image of the main form's picture, or nullptr.
platform::ImageWidget* MainImage(const platform::Application& app) {
  platform::ImageView* image = app.MainForm() == nullptr ? nullptr : app.MainForm()->PictureImage();
  return image == nullptr ? nullptr : &image->Widget();
}

// True for a file name that save: writes as a vector picture.
bool IsVectorPictureName(std::string_view file) {
  // A name for which FormatOfName finds no format is not a vector picture either, so it takes the
  // bitmap path together with PNG.
  const auto format = platform::FormatOfName(ToQString(file));
  return format && *format != platform::PictureFormat::Png;
}

// The file name must have a known format, because the result of FormatOfName is dereferenced below
// without a check. SavePicture calls this only after IsVectorPictureName has found one.
bool SaveVectorPicture(platform::Application& app, std::string_view file, std::string& error) {
  const platform::Form* view = app.MainForm();
  const platform::Bitmap* bitmap = view == nullptr ? nullptr : view->ShownBitmap();
  const platform::DrawingRecord* record = view == nullptr ? nullptr : view->ShownRecord();
  // Without a main form both pointers are null, so past this test view is known to be valid too.
  if (bitmap == nullptr || record == nullptr) {
    error = "no view window picture for " + std::string(file);
    return false;
  }
  const QString name = ToQString(file);
  // The platform:: prefix is needed, as the plain name would find this namespace's own handler.
  // The function returns the reason for a failure, and an empty string means the file was written.
  const QString reason = platform::SavePicture(name, *platform::FormatOfName(name), *bitmap,
                                               *record, QString::fromStdString(view->Caption()));
  if (reason.isEmpty()) return true;
  error = "cannot write " + std::string(file) + ": " + reason.toStdString();
  return false;
}

// Only a name ending in lower-case ".ppm" is written by hand. For the others QImage picks the
// format from the file's suffix and returns false if it cannot write it.
bool SaveBitmap(const platform::Bitmap& bitmap, const std::string& file) {
  // The length is tested first because size() - 4 wraps around for a shorter name, and compare
  // would then throw.
  if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".ppm") == 0) {
    std::ofstream out(file, std::ios::binary);
    // The P6 header gives the width, the height and the largest sample value, and raw bytes follow
    // it. The stream is binary so that a colour byte equal to a line feed is not expanded on
    // Windows.
    out << "P6\n" << bitmap.Width() << ' ' << bitmap.Height() << "\n255\n";
    for (int row = 0; row < bitmap.Height(); ++row)
      for (int column = 0; column < bitmap.Width(); ++column) {
        // P6 wants the rows from the top, each pixel as red, green, blue with no padding. Reading
        // pixel by pixel leaves out the bitmap's stride and its own byte order.
        const platform::Rgb c = bitmap.Pixel(column, row);
        out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
      }
    return static_cast<bool>(out);
  }
  // The QImage uses the bitmap's memory without copying it, so the bitmap must outlive it. The
  // stride is passed because QImage otherwise assumes rows aligned to 4 bytes: 3 pixels take 9
  // bytes, but it would step by 12.
  const QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                     static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
  return image.save(QString::fromStdString(file));
}

// The picture scaled smoothly into a white square of kIconSize pixels, as a
// PNG: the program's icon.
constexpr int kIconSize = 128;

bool SaveIconFile(const platform::Bitmap& bitmap, const std::string& file) {
  const QImage picture(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                       static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
  // The longer side becomes 128 and the other follows in proportion: 640x480 gives 128x96, drawn
  // below at (0,16).
  const QImage scaled =
      picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage icon(kIconSize, kIconSize, QImage::Format_RGB888);
  // A new QImage has undefined contents, so the bands beside a picture that is not square must be
  // filled before drawing.
  icon.fill(Qt::white);
  QPainter painter(&icon);
  painter.drawImage((kIconSize - scaled.width()) / 2, (kIconSize - scaled.height()) / 2, scaled);
  // The painter has to let go of the image before it is saved.
  painter.end();
  // The format is given outright, so the file is a PNG whatever its suffix.
  return icon.save(QString::fromStdString(file), "PNG");
}

// The bitmap of the main form's view written by save (a file of bitmap and
// name).
bool WriteShownBitmap(platform::Application& app, const Action& action, std::string& error,
                      bool (*save)(const platform::Bitmap&, const std::string&)) {
  const platform::Form* view = app.MainForm();
  const platform::Bitmap* bitmap = view == nullptr ? nullptr : view->ShownBitmap();
  // A missing main form and a form that shows no bitmap end in the same message.
  if (bitmap == nullptr) return Unknown(action, "view window image for", error);
  if (!save(*bitmap, std::string(action.arg))) {
    error = "cannot write " + std::string(action.arg);
    return false;
  }
  return true;
}

}  // namespace

bool SavePicture(platform::Application& app, const Action& action, std::string& error) {
  if (IsVectorPictureName(action.arg)) return SaveVectorPicture(app, action.arg, error);
  return WriteShownBitmap(app, action, error, SaveBitmap);
}

bool SaveBlackLines(platform::Application& app, const Action& action, std::string& error) {
  const std::string_view file = action.arg;
  auto* menu = MainPictureMenu(app, action);
  const auto format = platform::FormatOfName(ToQString(file));
  // Both causes share one message: the main form has no picture menu, or the file name has no
  // known format.
  if (menu == nullptr || !format) {
    error = "cannot save in black lines: " + std::string(file);
    return false;
  }
  // A PNG at twice the size, from the drawing record.
  if (!menu->SaveWorksheetTo(ToQString(file), {*format, 2})) {
    error = "cannot write " + std::string(file);
    return false;
  }
  return true;
}

bool SaveIcon(platform::Application& app, const Action& action, std::string& error) {
  return WriteShownBitmap(app, action, error, SaveIconFile);
}

bool ZoomView(platform::Application& app, const Action& action, std::string& error) {
  const std::string_view factor = action.arg;
  double k = 0;
  // The whole argument must be a number: "1.5x" stops at the "x" and "1,5" at the comma, whatever
  // the locale, and both are refused.
  const auto parsed = std::from_chars(factor.data(), factor.data() + factor.size(), k);
  auto* menu = MainPictureMenu(app, action);
  if (parsed.ec != std::errc() || parsed.ptr != factor.data() + factor.size() || menu == nullptr) {
    error = "cannot zoom by " + std::string(factor);
    return false;
  }
  menu->SetZoom(k);
  // Lets the view handle the events of the new zoom before the next action, such as a view: that
  // grabs it.
  app.ProcessMessages();
  return true;
}

bool SaveShownView(platform::Application& app, const Action& action, std::string& error) {
  // The view as painted on the screen, in device pixels: twice the size on a
  // screen of two device pixels per pixel.
  auto* image = MainImage(app);
  // The grab is tried only when there is an image, and a failed save gives the same message as a
  // missing one.
  if (image == nullptr || !image->grab().toImage().save(ToQString(action.arg))) {
    error = "cannot save the view to " + std::string(action.arg);
    return false;
  }
  return true;
}

}  // namespace snapshot
