// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/PictureMenu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <memory>

#include "features/PictureCommands.h"
#include "features/PictureExport.h"
#include "platform/Application.h"
#include "platform/RecordPainter.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"

namespace platform {
namespace {

// The texts of this file, translated in the context "PictureMenu".
struct PictureMenuText {
  Q_DECLARE_TR_FUNCTIONS(PictureMenu)
};

// Makes a fresh object on each call; they all reach the same stored settings, so the folder
// written after one save is read when the next dialog opens.
QSettings Settings() {
  return QSettings(QStringLiteral("descriptive-geometry"), QStringLiteral("pictures"));
}

}  // namespace

// Rounds to the nearest half step first, then limits the range: 2.2 / 0.5 = 4.4 rounds to 4 and
// gives 2, while 4.5 stays 4.5 until the limit makes it 4. Zero and negative values end at 1.
double PictureMenu::ClampZoom(double k) {
  // NaN is the one value unequal to itself. Both comparisons inside std::clamp are false for it,
  // so it would pass through unchanged.
  if (!(k == k)) return kMinZoom;  // NaN
  return std::clamp(std::round(k / kZoomStep) * kZoomStep, kMinZoom, kMaxZoom);
}

// The form's widget is the QObject parent and deletes the menu with itself. The form and the image
// are held as plain pointers, so both must outlive every command.
PictureMenu::PictureMenu(Form& form, ImageView& image, std::function<void(double)> applyZoom)
    : QObject(&form.Widget()), form_(&form), image_(&image), applyZoom_(std::move(applyZoom)) {
  // With this policy Qt builds the right-click menu from the widget's own actions, so the order of
  // the add calls below is the order of the menu.
  form.Widget().setContextMenuPolicy(Qt::ActionsContextMenu);
  auto add = [&](const QString& text, QList<QKeySequence> keys, std::function<void()> run) {
    auto* action = new QAction(text, &form.Widget());
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, run = std::move(run)] { form_->App().RunHandler(run); });
    form.Widget().addAction(action);
  };
  add(PictureMenuText::tr("Save picture..."), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { Save(); });
  add(PictureMenuText::tr("Copy picture"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { Copy(); });
  add(PictureMenuText::tr("Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { Print(false); });
  // The print style of a worksheet: every line black, wide enough to print well.
  add(PictureMenuText::tr("Save in black lines..."), {}, [this] { SaveWorksheet(); });
  add(PictureMenuText::tr("Print in black lines..."), {}, [this] { Print(true); });
  // On many keyboards plus is Shift with the equals key, so the second shortcut lets Ctrl with
  // that key zoom in without Shift.
  add(PictureMenuText::tr("Zoom in"),
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      [this] { SetZoom(Zoom() + kZoomStep); });
  add(PictureMenuText::tr("Zoom out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      [this] { SetZoom(Zoom() - kZoomStep); });
  add(PictureMenuText::tr("Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoom(1); });
}

// The image is zoomed before the callback runs, because the callback sizes the window around it.
// Exact comparison works since multiples of 0.5 have no rounding error in a double. At 4, "Zoom
// in" asks for 4.5, gets 4 and returns without touching the window.
void PictureMenu::SetZoom(double k) {
  const double zoom = ClampZoom(k);
  if (zoom == Zoom()) return;
  image_->SetZoom(zoom);
  applyZoom_(image_->Zoom());
}

// The dialogs open without a nested loop of their own: a drawing or
// animation that runs goes on while they are open. The program's name is
// proposed, in the folder used last, with the chosen filter's extension;
// save(file, filter) writes the file.
void PictureMenu::OpenSaveDialog(const QString& caption, const QString& filters,
                                 std::function<PictureFormat(const QString&)> formatOf,
                                 std::function<bool(const QString&, const QString&)> save) {
  const QString folder = Settings().value(QStringLiteral("folder"), QDir::homePath()).toString();
  const std::string& program = form_->App().ProgramName();
  const QString name =
      program.empty() ? QCoreApplication::applicationName() : QString::fromStdString(program);
  auto* dialog = new QFileDialog(&form_->Widget(), caption,
                                 QDir(folder).filePath(NameWithExtension(name, PictureFormat::Png)),
                                 filters);
  // Each change of filter starts again from the bare name, so extensions don't pile up: SVG and
  // then PDF gives name.pdf, not name.svg.pdf.
  connect(dialog, &QFileDialog::filterSelected, dialog,
          [dialog, name, formatOf](const QString& filter) {
            dialog->selectFile(NameWithExtension(name, formatOf(filter)));
          });
  // open() returns at once, so the dialog has to live on the heap past this function and delete
  // itself when closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  connect(dialog, &QFileDialog::fileSelected, this, [this, dialog, save](const QString& file) {
    // The filter is copied out here so that the handler works on values and doesn't need the
    // dialog, which is closing.
    const QString filter = dialog->selectedNameFilter();
    form_->App().RunHandler([file, filter, save] {
      // The folder is remembered only after a successful save; a failed one leaves the earlier
      // proposal in place.
      if (save(file, filter))
        Settings().setValue(QStringLiteral("folder"), QFileInfo(file).absolutePath());
    });
  });
  dialog->open();
}

void PictureMenu::Save() {
  OpenSaveDialog(PictureMenuText::tr("Save picture"), PictureFilters(), FormatOfFilter,
                 [this](const QString& file, const QString& filter) { return SaveTo(file, filter); });
}

// The extension in the name wins over the filter: "a.png" under the PDF filter is saved as PNG,
// while "a" becomes "a.pdf". With no picture shown it returns false without an error box.
bool PictureMenu::SaveTo(const QString& file, const QString& filter) {
  const QString name = NameWithExtension(file, FormatOfFilter(filter));
  const Bitmap* bitmap = form_->ShownBitmap();
  const DrawingRecord* record = form_->ShownRecord();
  if (bitmap == nullptr || record == nullptr) return false;
  // Dereferencing is sound because NameWithExtension has just made sure that the name ends in a
  // known extension.
  const QString reason = SavePicture(name, *FormatOfName(name), *bitmap, *record,
                                     QString::fromStdString(form_->Caption()));
  if (reason.isEmpty()) return true;
  form_->App().ShowError(
      PictureMenuText::tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(name), reason).toStdString());
  return false;
}

// Takes the image from the widget, not from the drawing record that the vector formats and the
// printer use.
void PictureMenu::Copy() {
  QGuiApplication::clipboard()->setImage(image_->Widget().ShownImage());
}

void PictureMenu::SaveWorksheet() {
  OpenSaveDialog(
      PictureMenuText::tr("Save in black lines"), WorksheetFilters(),
      [](const QString& filter) { return WorksheetOfFilter(filter).format; },
      [this](const QString& file, const QString& filter) {
        return SaveWorksheetTo(file, WorksheetOfFilter(filter));
      });
}

// Needs only the drawing record, since even the PNG is drawn anew from it at the format's scale.
// Without a record it returns false and shows no error box.
bool PictureMenu::SaveWorksheetTo(const QString& file, const WorksheetFormat& format) {
  const QString name = NameWithExtension(file, format.format);
  const DrawingRecord* record = form_->ShownRecord();
  if (record == nullptr) return false;
  QSaveFile out(name);
  const QString reason =
      WriteWhole(out, WorksheetBytes(format, *record, QString::fromStdString(form_->Caption())));
  if (reason.isEmpty()) return true;
  form_->App().ShowError(
      PictureMenuText::tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(name), reason).toStdString());
  return false;
}

void PictureMenu::Print(bool blackLines) {
  const DrawingRecord* record = form_->ShownRecord();
  if (record == nullptr) return;
  // The dialog keeps only a plain pointer to the printer. The shared pointer captured by the
  // connection below keeps the printer alive while the dialog is open, and the handler holds its
  // own copy for painting.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(QString::fromStdString(form_->Caption()));
  auto* dialog = new QPrintDialog(printer.get(), &form_->Widget());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, printer, blackLines] {
    form_->App().RunHandler([this, printer, blackLines] {
      // The record is fetched again because the drawing may have changed or gone while the dialog
      // was open; the page shows the picture as it is on acceptance.
      const DrawingRecord* shown = form_->ShownRecord();
      if (shown == nullptr) return;
      if (blackLines)
        PaintOnPage(*printer, WorksheetRecord(*shown));
      else
        PaintOnPage(*printer, *shown);
    });
  });
  dialog->open();
}

// Callers must not delete the menu, nor use the reference after the form's widget is gone.
PictureMenu& AddPictureMenu(Form& form, ImageView& image, std::function<void(double)> applyZoom) {
  return *new PictureMenu(form, image, std::move(applyZoom));  // owned by the form
}

}  // namespace platform
