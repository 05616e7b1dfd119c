// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An element of the page: a form, a control or a view window's panel. The
// module keeps its place, size and visibility and tells the page
// (platform/web/page.js) of every change; an element owns the elements
// made on it, as a Qt widget owns its children, and its page element goes
// with it. The page's events for it arrive through the application's queue
// (platform/web/Application.h) and call its handlers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Control.h"

namespace platform {

class Application;
class TurnInput;

class Element {
 public:
  // What the page makes for it (the numbers are page.js's).
  enum class Tag {
    Form = 0,
    Edit = 1,
    Button = 2,
    Label = 3,
    Radio = 4,
    Track = 5,
    Canvas = 6,
    Panel = 7,
    Check = 8
  };

  Element(Application& app, Tag tag, Element* parent, std::string_view utf8Text = {});
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // An element made on this one, owned by it.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *child;
    children_.push_back(std::move(child));
    return made;
  }

  int Id() const { return id_; }
  Application& App() const { return *app_; }

  Bounds Geometry() const { return bounds_; }
  void SetGeometry(Bounds bounds);
  void Move(int left, int top) { SetGeometry({left, top, bounds_.width, bounds_.height}); }
  void Resize(int width, int height) { SetGeometry({bounds_.left, bounds_.top, width, height}); }
  // Takes the size of its text in its font.
  void FitToText();
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void SetFont(FontSize size);
  // The tooltip: a first line that a later one replaces (a control's
  // purpose), then the lines of SetToolTip (a number field's hint).
  void SetToolTip(std::string_view utf8);
  void SetToolTipPurpose(std::string_view utf8);
  std::string ToolTip() const;

  // The page's events for this element.
  virtual void OnClick() {}
  virtual void OnLeave() {}
  virtual void OnEnterKey() {}
  virtual void OnClose() {}
  // The page gave the element another size of its own (a fitted picture).
  virtual void OnRefit() {}
  // A command of the element's menu, by its number.
  void SetOnCommand(std::function<void(int)> onCommand) { onCommand_ = std::move(onCommand); }
  void OnCommand(int command) {
    if (onCommand_) onCommand_(command);
  }
  // Drags, the wheel and keys over the element turn a view through input
  // (a view window's panel and image).
  void SetTurnInput(TurnInput* input) { turn_ = input; }
  TurnInput* Turning() const { return turn_; }

 private:
  Application* app_;
  int id_;
  Bounds bounds_;
  bool visible_ = true;
  TurnInput* turn_ = nullptr;
  std::string purpose_, toolTip_;
  std::function<void(int)> onCommand_;
  std::vector<std::unique_ptr<Element>> children_;
};

// The page's side of an element, for the platform's own files.
namespace page {
std::string Text(int id);
void SetText(int id, std::string_view utf8);
bool Enabled(int id);
void SetEnabled(int id, bool enabled);
bool Checked(int id);
void SetChecked(int id, bool checked);
int Value(int id);
void SetValue(int id, int value);
void SetRange(int id, int minimum, int maximum, bool vertical);
void SetInverted(int id, bool inverted);
void SetCaption(int id, std::string_view utf8);
void SetBackground(int id, int rgb);
// The form's focus chain: its controls in this order.
void SetTabOrder(int formId, const std::vector<int>& ids);
}  // namespace page

}  // namespace platform
