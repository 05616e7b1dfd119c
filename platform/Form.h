// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A form: a top-level window with caption, position, client size and
// visibility, and a creation handler. Its controls are found by name. Its
// widget is platform/qt/FormWidget.h's.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.h"
#include "platform/Texts.h"

namespace platform {

class Application;
class Bitmap;
class DrawingRecord;
class Button;
class FormWidget;
class ImageView;
class VisibilityChoice;

class Form {
 public:
  explicit Form(Application& app);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() const { return *app_; }

  // An English caption, shown in the interface language.
  void SetCaption(std::string_view utf8);
  std::string Caption() const;
  // Moves the form's top-left corner to (left, top).
  void SetPosition(int left, int top);
  void SetLeft(int left);
  void SetTop(int top);
  int Left() const;
  int Top() const;
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  int ClientWidth() const;
  int ClientHeight() const;
  // Sizes the form so that with the classic window frame (a 4-pixel border
  // and a 23-pixel caption bar, as a 500 x 500 view window has the outer
  // size 508 x 527) its outer size is w x h. The client area gets the rest.
  void SetOuterSize(int w, int h);
  // Client sizes set and read from now on are k times larger on screen (a
  // zoomed view window); the current size is scaled at once.
  void SetClientScale(double k);
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 27;
  // The font of the form and of every control made after it, at another size.
  void SetFont(FontSize size);
  void Show();
  void Hide();
  bool Visible() const;

  // The creation handler, run once the form is built.
  virtual void OnCreate() {}
  // The picture the form shows, if it is a view window (tools save it).
  virtual const Bitmap* ShownBitmap() const { return nullptr; }
  // What was drawn into that picture, for vector output and zoom.
  virtual const DrawingRecord* ShownRecord() const { return nullptr; }
  // The image that shows that picture, for the picture commands (nullptr on
  // other forms), and how the window follows the image's zoom k.
  virtual ImageView* PictureImage() { return nullptr; }
  virtual void ApplyZoom(double k) { SetClientScale(k); }
  // The mapping of the drawing sheet that the form's drawing shows, for the
  // tools: "sheet: O=U,V k=K" (and " xm=X"); empty on other forms.
  virtual std::string SheetMapping() const { return {}; }

  // The button that Enter in any edit field of the form presses ("Start").
  void SetEnterButton(Button* button) { enterButton_ = button; }
  Button* EnterButton() const { return enterButton_; }

  // Chains the controls that take the focus by Tab in the panel's reading
  // order: row by row from the top, left to right within a row. A control
  // whose top lies in the upper half of the row's first control belongs to
  // that row. Run once the form's creation has placed every control.
  void ArrangeTabOrder();
  // Tab then runs through these controls in this order, each after the one
  // before it; the first keeps its place in the reading order.
  void SetTabSequence(std::vector<const Control*> sequence);

  // Where the client area begins: below the menu bar, if there is one
  // (platform/qt/FormWidget.h's MenuBar).
  int ClientTop() const;

  // The form's control of that name and kind, or nullptr: the first of
  // them made on the form. For the tests and the tools.
  template <class Kind>
  Kind* Find(std::string_view name) const {
    for (const Named& named : controls_)
      if (named.name == name)
        if (auto* kind = named.control->template As<Kind>()) return kind;
    return nullptr;
  }
  Control* FindControl(std::string_view name) const { return Find<Control>(name); }
  // The name the control was made under on this form ("" for another's).
  std::string NameOf(const Control& control) const;
  // The named controls in the order they were made.
  std::vector<Control*> Controls() const;
  // Every control made on the form calls this with its name; it is found
  // until its widget goes.
  void AddControl(std::string_view name, Control& control);

  // A panel whose picture can show its hidden lines dashed or leave them
  // out offers the choice, with the drawing that shows it again; the View
  // menu and settings files find it here (nullptr on other forms).
  VisibilityChoice& OfferVisibility(std::function<void()> redraw);
  VisibilityChoice* Visibility() const { return visibility_.get(); }

  // Commands of the View menu beside the choice of visibility, in their
  // order: an English caption (context "ViewMenu") and what it does.
  struct ViewCommand {
    std::string caption;
    std::function<void()> run;
  };
  void OfferViewCommand(std::string_view caption, std::function<void()> run) {
    viewCommands_.push_back({std::string(caption), std::move(run)});
  }
  const std::vector<ViewCommand>& ViewCommands() const { return viewCommands_; }

  // Check items of the View menu, off at first: an English caption (context
  // "ViewMenu") and the name that settings files keep it under in "choices"
  // while it is on; the menu's change draws again through redraw.
  struct ViewOption {
    std::string caption, name;
    std::function<void()> redraw;
    bool on = false;
  };
  void OfferViewOption(std::string_view caption, std::string_view name,
                       std::function<void()> redraw) {
    viewOptions_.push_back({std::string(caption), std::string(name), std::move(redraw)});
  }
  const std::vector<ViewOption>& ViewOptions() const { return viewOptions_; }
  bool ViewOptionOn(std::string_view name) const {
    for (const ViewOption& option : viewOptions_)
      if (option.name == name) return option.on;
    return false;
  }
  // From a settings file or "Reset to defaults": the next drawing shows it.
  void SetViewOption(std::size_t k, bool on) { viewOptions_.at(k).on = on; }
  // From the View menu: a change draws again at once.
  void ChooseViewOption(std::size_t k, bool on) {
    ViewOption& option = viewOptions_.at(k);
    if (option.on == on) return;
    option.on = on;
    if (option.redraw) option.redraw();
  }

  // The panel's help as its frame describes it (a help::HelpSetup), kept
  // for the layer that builds the panel's menus; empty on other forms.
  void SetHelp(std::any help) { help_ = std::move(help); }
  const std::any& Help() const { return help_; }

  FormWidget& Widget() const { return *widget_; }

 protected:
  // The client area took a new size.
  virtual void OnResize() {}
  // The user closes the form; then the main window ends the program and
  // any other form is only hidden.
  virtual void OnClose() {}

 private:
  friend class FormWidget;

  Application* app_;
  double clientScale_ = 1;
  Button* enterButton_ = nullptr;
  std::vector<std::vector<const Control*>> tabSequences_;
  struct Named {
    std::string name;
    Control* control;  // owned by its widget, a child of the form's
  };
  std::vector<Named> controls_;
  std::unique_ptr<VisibilityChoice> visibility_;
  std::vector<ViewCommand> viewCommands_;
  std::vector<ViewOption> viewOptions_;
  std::any help_;
  // Last, so that it goes first: the controls go with it.
  std::unique_ptr<FormWidget> widget_;
};

}  // namespace platform
