// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a form keeps the same on every platform: its controls by name, the
// tab sequences its panel gave, the choice of visibility it offers. The
// toolkit's side is platform/qt/Form.cpp or platform/web/Form.cpp.

#include "platform/Form.h"

#include <vector>

#include "platform/VisibilityChoice.h"

namespace platform {

VisibilityChoice& Form::OfferVisibility(std::function<void()> redraw) {
  visibility_ = std::make_unique<VisibilityChoice>(std::move(redraw));
  return *visibility_;
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> all;
  for (const Named& named : controls_) all.push_back(named.control);
  return all;
}

std::string Form::NameOf(const Control& control) const {
  for (const Named& named : controls_)
    if (named.control == &control) return named.name;
  return {};
}

void Form::SetTabSequence(std::vector<const Control*> sequence) {
  tabSequences_.push_back(std::move(sequence));
}

}  // namespace platform
