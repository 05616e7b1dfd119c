// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/PictureCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/web/PageNotices.h"
#include "features/web/SvgPicture.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/core/PrintStyle.h"
#include "platform/web/FormWidget.h"
#include "platform/web/ImageWidget.h"
#include "platform/web/Page.h"
#include "platform/web/RecordRaster.h"
#include "platform/web/Translation.h"

namespace platform {
namespace {

// The page's command numbers (page.js, DGPicture).
enum Command {
  // Run has no case for this number: the saving itself arrives as kSavePng or kSaveSvg. In the
  // same way kSaveBlack is followed by one of the numbers 10 to 12.
  kSavePicture = 0,
  kCopyPicture = 1,
  kPrintPicture = 2,
  kZoomIn = 3,
  kZoomOut = 4,
  kActualSize = 5,
  kSavePng = 6,
  kSaveSvg = 7,
  // The print style "Black lines": its save (a choice of three) and print.
  kSaveBlack = 8,
  kPrintBlack = 9,
  kSaveBlackPng2 = 10,
  kSaveBlackPng4 = 11,
  kSaveBlackSvg = 12,
};

// The menu's captions in the order of the commands, in the desktop's
// contexts, so that its translations serve.
std::string Captions() {
  // The captions from here to blackFormats follow the command numbers: these six are 0 to 5, the
  // formats 6 and 7, the black commands 8 and 9, their formats 10 to 12. A new command needs its
  // caption at the same place in this order.
  const char* const menu[] = {
      QT_TRANSLATE_NOOP("PictureMenu", "Save picture..."),
      QT_TRANSLATE_NOOP("PictureMenu", "Copy picture"),
      QT_TRANSLATE_NOOP("PictureMenu", "Print..."),
      QT_TRANSLATE_NOOP("PictureMenu", "Zoom in"),
      QT_TRANSLATE_NOOP("PictureMenu", "Zoom out"),
      QT_TRANSLATE_NOOP("PictureMenu", "Actual size"),
  };
  const char* const formats[] = {
      QT_TRANSLATE_NOOP("PictureExport", "PNG image (*.png)"),
      QT_TRANSLATE_NOOP("PictureExport", "SVG picture (*.svg)"),
  };
  const char* const black[] = {
      QT_TRANSLATE_NOOP("PictureMenu", "Save in black lines..."),
      QT_TRANSLATE_NOOP("PictureMenu", "Print in black lines..."),
  };
  const char* const blackFormats[] = {
      QT_TRANSLATE_NOOP("PictureExport", "PNG image, twice the size (*.png)"),
      QT_TRANSLATE_NOOP("PictureExport", "PNG image, four times the size (*.png)"),
      QT_TRANSLATE_NOOP("PictureExport", "SVG picture (*.svg)"),
  };
  // The page's button of this menu and its buttons that turn the view a
  // step as the arrow keys do.
  const char* const buttons[] = {
      QT_TRANSLATE_NOOP("PictureMenu", "Picture"),
      QT_TRANSLATE_NOOP("PictureMenu", "Turn left"),
      QT_TRANSLATE_NOOP("PictureMenu", "Turn right"),
      QT_TRANSLATE_NOOP("PictureMenu", "Turn up"),
      QT_TRANSLATE_NOOP("PictureMenu", "Turn down"),
  };
  // One caption a line, 18 in all, with the five button names last because they have no command
  // number. A caption must not hold a line break of its own, or those after it would move by one.
  std::string out;
  for (const char* text : menu) out += Translated("PictureMenu", text) + '\n';
  for (const char* text : formats) out += Translated("PictureExport", text) + '\n';
  for (const char* text : black) out += Translated("PictureMenu", text) + '\n';
  for (const char* text : blackFormats) out += Translated("PictureExport", text) + '\n';
  for (const char* text : buttons) out += Translated("PictureMenu", text) + '\n';
  // Drops the last line break, so that it separates captions and splitting the text gives no empty
  // one at the end.
  out.pop_back();
  return out;
}

// The file name offered for a download: the program's name.
std::string FileName(const Form& form, const char* extension) {
  // Without a program name the file is called "picture", for example "picture.png".
  const std::string& program = form.App().ProgramName();
  return (program.empty() ? std::string("picture") : program) + '.' + extension;
}

// Carries out one command on what the form shows at this moment. It takes bitmap, record and image
// anew each time, and a command that comes while one of them is absent is dropped without a
// message.
void Run(Form& form, int command) {
  const Bitmap* bitmap = form.ShownBitmap();
  const DrawingRecord* record = form.ShownRecord();
  const ImageView* image = form.PictureImage();
  if (bitmap == nullptr || record == nullptr || image == nullptr) return;
  const int stride = static_cast<int>(bitmap->Stride());
  switch (command) {
    case kSavePng:
      // The bitmap is saved as it is shown. The file name and notice are temporaries that last
      // until the call returns, so the pointers passed here are good for the call alone.
      dg_download_png(FileName(form, "png").c_str(), bitmap->Data(), bitmap->Width(),
                      bitmap->Height(), stride, DownloadOfferText().c_str());
      break;
    case kSaveSvg:
      dg_download_text(FileName(form, "svg").c_str(), SvgPicture(*record, form.Caption()).c_str(),
                       "image/svg+xml", DownloadOfferText().c_str());
      break;
    case kSaveBlackPng2:
    case kSaveBlackPng4: {
      // From the drawing record, at twice or four times the size.
      const DrawingRecord black = InBlackLines(*record, PrintLineWidth(record->Width(), record->Height()));
      // Command 10 doubles the size and 11 makes it fourfold: a record of 800 by 600 gives 1600 by
      // 1200 or 3200 by 2400. The line width is worked out from the record's own size, and the
      // scale is applied when the record is drawn.
      const double scale = command == kSaveBlackPng2 ? 2 : 4;
      Bitmap large;
      large.Resize(static_cast<int>(record->Width() * scale), static_cast<int>(record->Height() * scale));
      // Has to come before RasterRecord, which draws onto this ground; filling later would wipe
      // the drawing out.
      large.Fill(kWhite);
      RasterRecord(black, scale, large, WebScaledTextRenderer());
      dg_download_png(FileName(form, "png").c_str(), large.Data(), large.Width(), large.Height(),
                      static_cast<int>(large.Stride()), DownloadOfferText().c_str());
      break;
    }
    case kSaveBlackSvg:
      dg_download_text(FileName(form, "svg").c_str(),
                       SvgPicture(InBlackLines(*record, PrintLineWidth(record->Width(), record->Height())),
                                  form.Caption())
                           .c_str(),
                       "image/svg+xml", DownloadOfferText().c_str());
      break;
    case kPrintBlack:
      // Printing takes the SVG made from the record, not the bitmap, so lines do not depend on the
      // size of the pixels on the screen.
      dg_print_picture(
          SvgPicture(InBlackLines(*record, PrintLineWidth(record->Width(), record->Height())),
                     form.Caption())
              .c_str(),
          form.Caption().c_str());
      break;
    case kCopyPicture:
      dg_copy_png(bitmap->Data(), bitmap->Width(), bitmap->Height(), stride,
                  PictureCopyRefusedText().c_str());
      break;
    case kPrintPicture:
      dg_print_picture(SvgPicture(*record, form.Caption()).c_str(), form.Caption().c_str());
      break;
    case kZoomIn:
      // At zoom 1.5 this asks for 2. At the limit of 4 it asks for 4.5, which is clamped back to
      // 4, and SetPictureZoom then changes nothing.
      SetPictureZoom(form, image->Zoom() + kPictureZoomStep);
      break;
    case kZoomOut:
      SetPictureZoom(form, image->Zoom() - kPictureZoomStep);
      break;
    case kActualSize:
      SetPictureZoom(form, 1);
      break;
    default:
      break;
  }
}

}  // namespace

// Rounds to the nearest step first and clamps after: 2.3 / 0.5 = 4.6 rounds to 5 and gives 2.5,
// while 0.2 rounds to 0 and is raised to 1. NaN is caught beforehand, because it compares false
// with both limits and would pass through std::clamp.
double ClampPictureZoom(double k) {
  if (!(k == k)) return kMinPictureZoom;  // NaN
  return std::clamp(std::round(k / kPictureZoomStep) * kPictureZoomStep, kMinPictureZoom,
                    kMaxPictureZoom);
}

void SetPictureZoom(Form& form, double k) {
  ImageView* image = form.PictureImage();
  if (image == nullptr) return;
  const double zoom = ClampPictureZoom(k);
  // Exact comparison works because multiples of 0.5 have no rounding error in a double. An
  // unchanged zoom leaves the image and the window's size alone.
  if (zoom == image->Zoom()) return;
  image->SetZoom(zoom);
  // Comes after SetZoom, so that the form is sized by the zoom the image now holds.
  form.ApplyZoom(image->Zoom());
}

// Does nothing for a form without a picture. The menu is tied to the ids of both the form's and
// the image's widget, so both widgets have to exist before this call.
void AddPictureCommands(Form& form) {
  ImageView* image = form.PictureImage();
  if (image == nullptr) return;
  dg_picture_menu(form.Widget().Id(), image->Widget().Id(), Captions().c_str());
  // The handler keeps a reference to the form, which must therefore outlive it; the command number
  // is copied into the inner function.
  form.Widget().SetOnCommand(
      [&form](int command) { form.App().RunHandler([&form, command] { Run(form, command); }); });
}

}  // namespace platform
