// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object: owns every form, runs the message loop, processes
// pending messages, ends the process, and shows the error box. Every event
// handler runs inside RunHandler, the default error box for a fault that
// escapes it: the box shows the fault's text and the program goes on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Form;
class OneShotTimer;

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Creates a form and runs its creation handler. The first form whose
  // creation completes becomes the main window: closing it ends the program.
  template <class F, class... Args>
  F& CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& created = *form;
    forms_.push_back(std::move(form));
    Complete(created);
    return created;
  }
  Form* MainForm() const { return main_; }

  // The program's name: settings files are marked with it.
  void SetProgramName(std::string name);
  const std::string& ProgramName() const { return programName_; }
  // Forms created while held stay hidden until ShowHeldForms.
  void HoldForms() { holdForms_ = true; }
  void ShowHeldForms();
  // The panel: the first form with an Enter button, if any.
  Form* Panel() const;
  const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }

  int Run();
  // Lets pending window messages run once.
  void ProcessMessages();
  // Waits until at least one window message or timer event has been handled.
  void WaitForMessages();
  // Milliseconds of one refresh of the primary screen (16 when unknown).
  int ScreenRefreshMs() const;
  // Hides the main window and ends the process at once.
  [[noreturn]] void Terminate();

  // The error box: captioned "Error", one OK button. The text is shown in
  // the interface language when it has a translation (the faults' texts).
  void ShowError(std::string_view utf8Text);
  // Runs an event handler; a fault that escapes it is shown in the error box.
  void RunHandler(const std::function<void()>& handler);
  // Replaces the error box (the command-line tools print instead).
  void SetErrorPresenter(std::function<void(const std::string&)> presenter) {
    errorPresenter_ = std::move(presenter);
  }

  // Runs for every form once its creation handler has run, before it is
  // shown: the layer above gives the forms their menus here.
  void SetOnFormCreated(std::function<void(Form&)> onCreated) {
    onFormCreated_ = std::move(onCreated);
  }

  // The toolkit's side of the application, complete in platform/qt/Application.h.
  struct Toolkit;
  Toolkit& Native() const { return *toolkit_; }

 private:
  void Complete(Form& form);

  friend class OneShotTimer;

  std::unique_ptr<Toolkit> toolkit_;
  // Every one-shot timer alive; before the forms, which own them.
  std::vector<const OneShotTimer*> oneShotTimers_;
  std::vector<std::unique_ptr<Form>> forms_;
  Form* main_ = nullptr;
  std::string programName_;
  bool holdForms_ = false;
  std::function<void(const std::string&)> errorPresenter_;
  std::function<void(Form&)> onFormCreated_;
};

// What a deliverable gives its main program (features/CommandLine.h): it
// creates the program's forms.
using CreateProgramFunction = void (*)(Application&);

}  // namespace platform
