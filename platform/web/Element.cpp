// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/Element.h"

#include <cstdlib>
#include <string>

#include "platform/web/Application.h"
#include "platform/web/Page.h"

namespace platform {
namespace {

// Keeps an element's geometry, visibility and tooltip in the module and passes each change to the
// page. The constructor makes the page element, and the id it gets back keys the later dg_ calls
// and the application's elements table. Text, enabled, checked and value are not stored here: the
// page functions below read and write them by id. Terminated copies a view because it need not end
// in a zero; the copy lives until the call it is passed to returns.
std::string Terminated(std::string_view text) {
  return std::string(text);
}

}  // namespace

Element::Element(Application& app, Tag tag, Element* parent, std::string_view utf8Text)
    : app_(&app),
      id_(dg_create(static_cast<int>(tag), parent != nullptr ? parent->Id() : 0,
                    Terminated(utf8Text).c_str())) {
  app.Native().elements[id_] = this;
}

// Members are destroyed only after this body, so without the clear the children would go after
// dg_destroy.
Element::~Element() {
  children_.clear();  // the children's page elements go first
  app_->Native().elements.erase(id_);
  dg_destroy(id_);
}

void Element::SetGeometry(Bounds bounds) {
  bounds_ = bounds;
  dg_set_geometry(id_, bounds.left, bounds.top, bounds.width, bounds.height);
}

void Element::FitToText() {
  // The page packs both sizes into one int, so the height must stay below 65536: 5242900 gives
  // width 80 and height 20.
  const int size = dg_fit_text(id_);
  Resize(size / 65536, size % 65536);
}

void Element::SetVisible(bool visible) {
  visible_ = visible;
  dg_set_visible(id_, visible ? 1 : 0);
}

void Element::SetFont(FontSize size) {
  dg_set_font(id_, size.pixels, size.points, size.bold ? 1 : 0);
}

void Element::SetToolTip(std::string_view utf8) {
  toolTip_ = utf8;
  dg_set_tooltip(id_, ToolTip().c_str());
}

void Element::SetToolTipPurpose(std::string_view utf8) {
  purpose_ = utf8;
  dg_set_tooltip(id_, ToolTip().c_str());
}

std::string Element::ToolTip() const {
  // The line break stands only between two texts that both exist; either setter may come first, as
  // both send the joined text.
  if (purpose_.empty() || toolTip_.empty()) return purpose_ + toolTip_;
  return purpose_ + '\n' + toolTip_;
}

namespace page {

std::string Text(int id) {
  // The page hands over a heap string, so it is copied and then freed here.
  char* text = dg_get_text(id);
  std::string result(text);
  std::free(text);
  return result;
}
void SetText(int id, std::string_view utf8) {
  dg_set_text(id, Terminated(utf8).c_str());
}
bool Enabled(int id) {
  return dg_get_enabled(id) != 0;
}
void SetEnabled(int id, bool enabled) {
  dg_set_enabled(id, enabled ? 1 : 0);
}
bool Checked(int id) {
  return dg_get_checked(id) != 0;
}
void SetChecked(int id, bool checked) {
  dg_set_checked(id, checked ? 1 : 0);
}
int Value(int id) {
  return dg_get_value(id);
}
void SetValue(int id, int value) {
  dg_set_value(id, value);
}
void SetRange(int id, int minimum, int maximum, bool vertical) {
  dg_set_range(id, minimum, maximum, vertical ? 1 : 0);
}
void SetInverted(int id, bool inverted) {
  dg_set_inverted(id, inverted ? 1 : 0);
}
void SetCaption(int id, std::string_view utf8) {
  dg_set_caption(id, Terminated(utf8).c_str());
}
void SetBackground(int id, int rgb) {
  dg_set_background(id, rgb);
}
void SetTabOrder(int formId, const std::vector<int>& ids) {
  dg_set_tab_order(formId, ids.data(), static_cast<int>(ids.size()));
}

}  // namespace page
}  // namespace platform
