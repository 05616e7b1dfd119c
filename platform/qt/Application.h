// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's Qt side, for the platform and for what is built on it
// with Qt (the help layer, the tools and the tests).

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/Application.h"

namespace platform {

struct Application::Toolkit {
  std::unique_ptr<QApplication> app;  // none when one exists already
  std::vector<std::unique_ptr<QTranslator>> translations;  // go before app
};

// The interface language: that of the program's installed translation,
// English without one.
QLocale InterfaceLocale(const Application& app);

}  // namespace platform
