// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include <QMessageBox>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/Translation.h"
#include "platform/qt/Application.h"
#include "platform/qt/FormWidget.h"

namespace platform {
Application::Application(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>()) {
  if (QApplication::instance() == nullptr)
    toolkit_->app = std::make_unique<QApplication>(argc, argv);
  // The view window's close ends the program; the panel's close only hides it.
  QApplication::setQuitOnLastWindowClosed(false);
  toolkit_->translations = InstallTranslations();
}

QLocale InterfaceLocale(const Application& app) {
  // The program's own translation is installed first, Qt's after it.
  const auto& translations = app.Native().translations;
  if (translations.empty()) return QLocale(QLocale::English);
  return QLocale(translations.front()->language());
}

Application::~Application() {
  forms_.clear();  // forms go before the Qt application object
}

void Application::SetProgramName(std::string name) {
  programName_ = std::move(name);
  // One store of recent files and folders for all the programs.
  QCoreApplication::setOrganizationName(QStringLiteral("descriptive-geometry"));
  QCoreApplication::setApplicationName(QStringLiteral("descriptive-geometry"));
}

int Application::Run() {
  return QApplication::exec();
}

void Application::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Application::WaitForMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int Application::ScreenRefreshMs() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen == nullptr ? 0 : screen->refreshRate();
  return rate >= 1 ? static_cast<int>(std::floor(1000 / rate)) : 16;
}

void Application::Terminate() {
  if (main_ != nullptr) main_->Hide();
  std::fflush(nullptr);
  // Ends at once, also from inside a handler's nested message processing.
  std::_Exit(0);
}

void Application::ShowError(std::string_view utf8Text) {
  const QString text = TranslatedError(utf8Text);
  if (errorPresenter_) {
    errorPresenter_(text.toStdString());
    return;
  }
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Error", "Error"), text,
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace platform
