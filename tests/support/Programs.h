// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helpers for whole programs on the offscreen platform: a fixture that
// runs one program's panel and view window, finding a program's panel, and
// a handler run from the message queue.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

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
inline void Post(const platform::Control* target, std::function<void()> action) {
  Post(&platform::WidgetOf(*target), std::move(action));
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

// Looks at a run from inside: calls `look` before each timer event that the
// application delivers, for as long as it lives. A run draws a step and then
// waits for the frame clock's tick, a timer event, so `look` sees every step
// however late a busy machine delivers the ticks; a test that acts "in the
// middle of a run" counts steps here instead of waiting for wall time.
class RunWatch : public QObject {
 public:
  explicit RunWatch(std::function<void()> look) : look_(std::move(look)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer) look_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> look_;
};

}  // namespace test_support
