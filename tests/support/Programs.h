// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helpers for whole programs on the offscreen platform: a fixture that
// runs one program's panel and view window, finding a program's panel, and
// a handler run from the message queue.

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"

namespace test_support {

// The command line of a test's application object.
inline int argc = 1;
inline char name[] = "program_test";
inline char* argv[] = {name, nullptr};

// The first form of the program that is a Panel, or nullptr.
template <class Panel>
Panel* FindPanel(const platform::Application& app) {
  for (const auto& form : app.Forms())
    if (auto* panel = dynamic_cast<Panel*>(form.get())) return panel;
  return nullptr;
}

// Runs a handler from the message queue, as a click of the user does while a
// drawing lets pending messages run.
inline void Post(QObject* target, std::function<void()> action) {
  QMetaObject::invokeMethod(target, std::move(action), Qt::QueuedConnection);
}

// One running program; error boxes are collected instead of shown.
template <class Panel>
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }
  // Creates the program's forms; the panel is the first form created.
  Panel& Create(platform::CreateProgramFunction createProgram) {
    createProgram(app);
    return dynamic_cast<Panel&>(*app.Forms().front());
  }

  platform::Application app{argc, argv};
  std::vector<std::string> errors;
};

}  // namespace test_support
