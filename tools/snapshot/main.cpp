// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// snapshot PROGRAM ACTION...: runs a deliverable's real panel and view-window
// code on Qt's offscreen platform and applies the actions in order. Error
// boxes print "error: TEXT" on standard output instead of waiting for OK.
// The actions are the verbs of Verbs.cpp; without a program, the usage lists them.
// "restart:" ends the program and starts it afresh in the same process, so
// that many short runs share one process start (the bad-input sweep).

#include <QApplication>
#include <QCoreApplication>
#include <QtGlobal>
#include <iostream>
#include <string>

#include "features/PanelMenus.h"
#include "platform/Application.h"
#include "tools/snapshot/Registry.h"
#include "tools/snapshot/Verbs.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    snapshot::PrintUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  const snapshot::ProgramEntry* entry = nullptr;
  for (const auto& candidate : snapshot::Programs())
    if (candidate.create != nullptr && candidate.name == name) entry = &candidate;
  if (entry == nullptr) {
    std::cerr << "unknown program: " << name << '\n';
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Each run between restarts has an application and a program of its own,
  // as a new process would; Qt's application object, which the platform's
  // takes when one exists, serves them all: starting Qt again (its platform,
  // fonts and style) cost more than most runs of the sweep.
  int qtArgc = 1;
  const QApplication qt(qtArgc, argv);
  for (int first = 2;;) {
    int last = first;
    while (last < argc && argv[last] != snapshot::kRestart) ++last;
    {
      platform::Application app(qtArgc, argv);
      app.SetErrorPresenter(
          [](const std::string& text) { std::cout << "error: " << text << std::endl; });
      app.SetProgramName(name);
      const platform::ProgramMenus menus(app);
      entry->create(app);
      app.ProcessMessages();
      for (int i = first; i < last; ++i) {
        std::string error;
        if (!snapshot::ApplyAction(app, menus, argv[i], error)) {
          std::cerr << error << '\n';
          return 2;
        }
      }
    }
    if (last == argc) return 0;
    std::cout << snapshot::kRestartLine << std::endl;
    first = last + 1;
  }
}
