// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page element of a form: a window with its caption bar and client
// area. It owns the elements made on it and what else lives as long as the
// form's widget does (its timers).

#include <memory>
#include <string>
#include <vector>

#include "platform/web/Element.h"

namespace platform {

class Form;

class FormWidget : public Element {
 public:
  explicit FormWidget(Form& form);

  Form& Owner() const { return *form_; }
  void SetCaption(std::string text);
  const std::string& Caption() const { return caption_; }
  // The main window: its caption is the page's title.
  void MarkMain();
  // Keeps thing until the form goes.
  void Keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }

  void OnClose() override;

 private:
  Form* form_;
  std::string caption_;
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace platform
