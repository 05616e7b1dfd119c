// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A form: a top-level window with caption, position, client size and
// visibility, and a creation handler. Its controls are found by name.

#include <QString>
#include <QWidget>

class QMenu;
class QMenuBar;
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

class Form : public QWidget {
 public:
  explicit Form(Application& app);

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
  bool Visible() const { return isVisible(); }

  // The creation handler, run once the form is built.
  virtual void OnCreate() {}
  // The picture the form shows, if it is a view window (tools save it).
  virtual const Bitmap* ShownBitmap() const { return nullptr; }
  // What was drawn into that picture, for vector output and zoom.
  virtual const DrawingRecord* ShownRecord() const { return nullptr; }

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

  // The menu bar above the client area, made on first use: the form grows
  // by the bar's height and every control keeps its place in the client area.
  QMenuBar* MenuBar();
  // A menu appended to the menu bar.
  QMenu* AddMenu(const QString& title);
  // Where the client area begins: below the menu bar, if there is one.
  int ClientTop() const { return clientTop_; }

  template <class Control>
  Control* Find(std::string_view name) const {
    return findChild<Control*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Application* app_;
  double clientScale_ = 1;
  Button* enterButton_ = nullptr;
  std::vector<std::vector<const Control*>> tabSequences_;
  QMenuBar* menuBar_ = nullptr;  // owned by the form
  int clientTop_ = 0;
};

}  // namespace platform
