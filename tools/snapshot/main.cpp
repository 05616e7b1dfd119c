// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// snapshot PROGRAM ACTION...: runs a deliverable's real panel and view-window
// code on Qt's offscreen platform and applies the actions in order. Error
// boxes print "error: TEXT" on standard output instead of waiting for OK.
// The actions are the verbs of Verbs.cpp; without a program, the usage lists them.

#include <QCoreApplication>
#include <QtGlobal>
#include <iostream>
#include <string>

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
  int qtArgc = 1;
  platform::Application app(qtArgc, argv);
  app.SetErrorPresenter(
      [](const std::string& text) { std::cout << "error: " << text << std::endl; });
  app.SetProgramName(name);
  entry->create(app);
  app.ProcessMessages();
  for (int i = 2; i < argc; ++i) {
    std::string error;
    if (!snapshot::ApplyAction(app, argv[i], error)) {
      std::cerr << error << '\n';
      return 2;
    }
  }
  return 0;
}
