// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/SettingsMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "features/SettingsFiles.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/Application.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

// Builds a panel's File menu and carries out its commands. The open dialog, the examples, the
// recent files and a drop all end in Open, which reads the file, applies it to the panel and then
// remembers its path. Saving runs the other way: Save captures the panel's state and writes it.
// The title, description and translations of the file opened last are held here in between, so
// that Save can put them back. The recent list and the last folder live in QSettings; Remember
// writes them and then rebuilds the submenu.
constexpr int kRecentFiles = 8;

// The texts of this file, translated in the context "SettingsMenu".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(SettingsMenu)
};

QString Filter() {
  return Text::tr("Settings files (*.json);;All files (*)");
}

// The settings file a drag carries: one local file.
QString DroppedFile(const QMimeData* data) {
  // Two files dropped together, or a web address, give an empty string, which the callers take as
  // nothing to open.
  if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
  return data->urls().front().toLocalFile();
}

}  // namespace

// The first folder that exists wins, so examples beside the executable hide installed ones.
// cleanPath folds the "..": /opt/dg/bin/../share becomes /opt/dg/share.
QString ExamplesFolder(const std::string& program) {
  const QString name = QString::fromStdString(program);
  const QDir bin(QCoreApplication::applicationDirPath());
  for (const QString& folder :
       {bin.filePath(QStringLiteral("examples/") + name),
        bin.filePath(QStringLiteral("../share/descriptive-geometry/examples/") + name)})
    if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
  return {};
}

// An empty result means success. Unlike SettingsMenu::Open, this shows no error box and leaves the
// recent files alone.
QString OpenSettingsFile(Form& panel, const std::string& program, const QString& path) {
  const SettingsRead read = ReadSettingsFile(path, program);
  if (!read.settings) return read.error;
  return Translate(ApplySettings(panel, *read.settings));
}

// The panel's widget is the QObject parent and so deletes this menu. defaults_ is taken from the
// panel here, before any file can be applied, and Reset returns to that state. recent_ must be set
// before FillRecent, which uses it unchecked.
SettingsMenu::SettingsMenu(Form& panel, std::string program)
    : QObject(&panel.Widget()), panel_(&panel), program_(std::move(program)), defaults_(panel) {
  QMenu* file = AddMenu(panel, Text::tr("&File"));
  file->addAction(Text::tr("&Open settings..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                  [this] { OpenDialog(); });
  file->addAction(Text::tr("&Save settings as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                  this, [this] { SaveDialog(); });
  FillExamples(*file->addMenu(Text::tr("&Examples")));
  recent_ = file->addMenu(Text::tr("&Recent files"));
  FillRecent();
  file->addAction(Text::tr("Reset to &defaults"), this, [this] { Reset(); });
  file->addSeparator();
  file->addAction(Text::tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                  [this] { panel_->App().Terminate(); });
  panel.Widget().setAcceptDrops(true);
  // The filter lets this object handle the widget's drag events without a widget subclass;
  // eventFilter receives them.
  panel.Widget().installEventFilter(this);
}

bool SettingsMenu::Open(const QString& path) {
  const SettingsRead read = ReadSettingsFile(path, program_);
  QString error = read.error;
  if (read.settings) error = Translate(ApplySettings(*panel_, *read.settings));
  // A failed read and a refused file both end here, before the title, the texts and the recent
  // list change. Past this point the settings are taken to be present, so a read without settings
  // has to come with an error.
  if (!error.isEmpty()) {
    panel_->App().ShowError(error.toStdString());
    return false;
  }
  title_ = read.settings->title;
  description_ = read.settings->description;
  translations_ = read.settings->translations;
  Remember(path);
  return true;
}

bool SettingsMenu::Save(const QString& path) {
  settings::Settings state = CaptureSettings(*panel_, program_);
  // These three replace whatever the capture holds, so opening a file, changing fields and saving
  // keeps its title and its translations.
  state.title = title_;
  state.description = description_;
  state.translations = translations_;
  if (const QString error = WriteSettingsFile(path, state); !error.isEmpty()) {
    panel_->App().ShowError(error.toStdString());
    return false;
  }
  Remember(path);
  return true;
}

void SettingsMenu::OpenDialog() {
  QSettings store;
  const QString path =
      QFileDialog::getOpenFileName(&panel_->Widget(), Text::tr("Open settings"),
                                   store.value(QStringLiteral("lastFolder")).toString(), Filter());
  // A cancelled dialog returns an empty path.
  if (!path.isEmpty()) Open(path);
}

void SettingsMenu::SaveDialog() {
  QSettings store;
  // The program's name is proposed, in the folder used last.
  const QDir folder(store.value(QStringLiteral("lastFolder")).toString());
  QString path = QFileDialog::getSaveFileName(
      &panel_->Widget(), Text::tr("Save settings as"),
      folder.filePath(QString::fromStdString(program_) + QStringLiteral(".json")), Filter());
  if (path.isEmpty()) return;
  // Only a name without a suffix is completed: "cone" becomes "cone.json", while "cone.txt" stays
  // as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
  Save(path);
}

void SettingsMenu::FillExamples(QMenu& menu) {
  const QString folder = ExamplesFolder(program_);
  const QFileInfoList files =
      folder.isEmpty()
          ? QFileInfoList()
          : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  // Only the language part of the locale's name is kept: "cs_CZ" gives "cs".
  const std::string language =
      InterfaceLocale(panel_->App()).name().section(QLatin1Char('_'), 0, 0).toStdString();
  for (const QFileInfo& file : files) {
    const SettingsRead read = ReadSettingsFile(file.filePath(), program_);
    // An example that cannot be read is left out without an error box, as the user did not ask for
    // it.
    if (!read.settings) continue;
    // In the interface's language where the file has it.
    const std::string& titled = settings::TitleIn(*read.settings, language);
    const QString title = titled.empty() ? file.completeBaseName() : FromUtf8(titled);
    // The path is captured by value because file ends with its loop pass.
    QAction* action = menu.addAction(title, this, [this, path = file.filePath()] { Open(path); });
    const QString description = FromUtf8(settings::DescriptionIn(*read.settings, language));
    action->setStatusTip(description);
    action->setToolTip(description);
  }
  menu.setToolTipsVisible(true);
  menu.setEnabled(!files.isEmpty());
}

QStringList SettingsMenu::RecentFiles() const {
  QSettings store;
  return store.value(QString::fromStdString(program_) + QStringLiteral("/recentFiles"))
      .toStringList();
}

// The path is made absolute first, so one file reached by a relative and by an absolute path is
// listed once. Removing before prepending moves a known file to the front; with eight others
// listed, a new one pushes out the last.
void SettingsMenu::Remember(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kRecentFiles) files.removeLast();
  QSettings store;
  store.setValue(QString::fromStdString(program_) + QStringLiteral("/recentFiles"), files);
  store.setValue(QStringLiteral("lastFolder"), QFileInfo(absolute).absolutePath());
  store.sync();  // the programs end without running destructors
  FillRecent();
}

void SettingsMenu::FillRecent() {
  // Clearing deletes the old actions, which the menu owns, so the list can be rebuilt after each
  // change.
  recent_->clear();
  for (const QString& path : RecentFiles())
    recent_->addAction(QFileInfo(path).fileName(), this, [this, path] { Open(path); })
        ->setToolTip(path);
  recent_->setToolTipsVisible(true);
  recent_->setEnabled(!recent_->isEmpty());
}

bool SettingsMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &panel_->Widget() && event->type() == QEvent::DragEnter) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
    // The event stops here even when nothing usable is dragged; it is then simply not accepted.
    return true;
  }
  if (watched == &panel_->Widget() && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (!path.isEmpty()) {
      drop->acceptProposedAction();
      panel_->App().RunHandler([this, path] { Open(path); });
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
