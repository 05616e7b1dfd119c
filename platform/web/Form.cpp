// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "platform/web/FormWidget.h"
#include "platform/web/Page.h"
#include "platform/web/Translation.h"

namespace platform {

// Keeps a form's window on the page: its caption, place and size, what closing it does, and the
// order in which Tab visits its controls. Form passes the work to its FormWidget, whose geometry
// is in page units, while the client size that the program sets and reads is divided by
// clientScale_. The size setters end with OnResize, so that the form can lay itself out anew.
// ArrangeTabOrder works from the controls' bounds at the moment of the call and has to run again
// after they move.
extern "C" void dg_mark_main(int id);

FormWidget::FormWidget(Form& form) : Element(form.App(), Tag::Form, nullptr), form_(&form) {
  SetVisible(false);  // shown once its creation is complete
}

void FormWidget::SetCaption(std::string text) {
  caption_ = std::move(text);
  page::SetCaption(Id(), caption_);
}

void FormWidget::MarkMain() {
  dg_mark_main(Id());
}

// The form's own OnClose runs first, for the main form too. Terminate never returns, so Hide is
// reached only for the other forms.
void FormWidget::OnClose() {
  Form& form = *form_;
  form.App().RunHandler([&form] {
    form.OnClose();
    if (form.App().MainForm() == &form) form.App().Terminate();
    form.Hide();  // any other form is only hidden
  });
}

Form::Form(Application& app) : app_(&app), widget_(std::make_unique<FormWidget>(*this)) {}

Form::~Form() = default;

bool Form::Visible() const {
  return widget_->Visible();
}

int Form::ClientTop() const {
  return 0;
}

void Form::AddControl(std::string_view name, Control& control) {
  // The list only points to the control, which its element owns. The order of adding is kept and
  // decides between controls at the same place in ArrangeTabOrder.
  controls_.push_back({std::string(name), &control});
  // The control's name is its element's id on the page, for the page's
  // own scripts and tests.
  dg_set_id(WidgetOf(control).Id(), std::string(name).c_str());
}

void Form::SetCaption(std::string_view utf8) {
  widget_->SetCaption(Translated(kCaptionContext, utf8));
}
std::string Form::Caption() const {
  return widget_->Caption();
}
void Form::SetPosition(int left, int top) {
  widget_->Move(left, top);
}
void Form::SetLeft(int left) {
  widget_->Move(left, widget_->Geometry().top);
}
void Form::SetTop(int top) {
  widget_->Move(widget_->Geometry().left, top);
}
int Form::Left() const {
  return widget_->Geometry().left;
}
int Form::Top() const {
  return widget_->Geometry().top;
}
namespace {
// Rounds a size of 0 or more to the nearest whole number: 101 at 1.5 is 151.5 and gives 152.
int Scaled(int size, double k) {
  return static_cast<int>(size * k + 0.5);
}
}  // namespace
void Form::SetClientWidth(int w) {
  // Only the new width is scaled. The height comes from the element's geometry, which is scaled
  // already.
  widget_->Resize(Scaled(w, clientScale_), widget_->Geometry().height);
  OnResize();
}
void Form::SetClientHeight(int h) {
  widget_->Resize(widget_->Geometry().width, Scaled(h, clientScale_));
  OnResize();
}
void Form::SetClientScale(double k) {
  // The client size must be read before the scale changes, as reading it divides by clientScale_.
  // An element 150 wide at scale 1.5 has a client width of 100, and at scale 2 it becomes 200
  // wide. The scale must not be 0.
  const int w = ClientWidth(), h = ClientHeight();
  clientScale_ = k;
  dg_client_scale(widget_->Id(), k);
  widget_->Resize(Scaled(w, k), Scaled(h, k));
  OnResize();
}
void Form::SetOuterSize(int w, int h) {
  // Taken in page units, without clientScale_. A size smaller than the frame gives an empty client
  // area, not a negative one.
  widget_->Resize(std::max(w - kFrameWidth, 0), std::max(h - kFrameHeight, 0));
  OnResize();
}
// Undoes the scaling with rounding of its own: 101 set at 1.5 is stored as 152 and read back as
// 101. Below 1 a unit may be lost: 101 at 0.5 is stored as 51 and read as 102.
int Form::ClientWidth() const {
  return Scaled(widget_->Geometry().width, 1 / clientScale_);
}
int Form::ClientHeight() const {
  return Scaled(widget_->Geometry().height, 1 / clientScale_);
}
void Form::SetFont(FontSize size) {
  widget_->SetFont(size);
}
void Form::Show() {
  widget_->SetVisible(true);
}
void Form::Hide() {
  widget_->SetVisible(false);
}

void Form::ArrangeTabOrder() {
  // Row by row from the top, left to right within a row; a control whose
  // top lies in the upper half of the row's first control is in its row.
  struct Stop {
    const Control* control;
    Bounds box;
    int row = 0;
  };
  std::vector<Stop> stops;
  for (const Named& named : controls_) {
    const ControlKind kind = named.control->Kind();
    if (kind == ControlKind::StaticText || kind == ControlKind::Image || kind == ControlKind::Panel)
      continue;
    stops.push_back({named.control, named.control->GetBounds()});
  }
  // Sorting by top first makes the highest control left over the one that opens each row.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.box.top < b.box.top; });
  int row = 0;
  int rowBottom = 0;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // With a first control at top 100 and height 21, rowBottom is 110: a control at 109 joins the
    // row, one at 110 opens the next. The minimum of 1 lets a control without height still share
    // its row with others at the same top. The row's number is the index of its first stop, so it
    // only grows.
    if (i == 0 || stops[i].box.top >= rowBottom) {
      row = static_cast<int>(i);
      rowBottom = stops[i].box.top + std::max(1, stops[i].box.height / 2);
    }
    stops[i].row = row;
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return a.row != b.row ? a.row < b.row : a.box.left < b.box.left;
  });
  std::vector<const Control*> chain;
  for (const Stop& stop : stops) chain.push_back(stop.control);
  // Each sequence: its controls follow its first one, in its order.
  for (const auto& sequence : tabSequences_) {
    if (sequence.empty()) continue;
    // The followers are taken out first so that none ends up in the chain twice, and the first one
    // is looked up only afterwards, since erasing shifts the places. With the chain A B C D E, the
    // sequence A D C gives A D C B E.
    for (std::size_t i = 1; i < sequence.size(); ++i) std::erase(chain, sequence[i]);
    auto at = std::find(chain.begin(), chain.end(), sequence.front());
    if (at == chain.end()) continue;
    chain.insert(at + 1, sequence.begin() + 1, sequence.end());
  }
  std::vector<int> ids;
  for (const Control* control : chain) ids.push_back(WidgetOf(*control).Id());
  page::SetTabOrder(widget_->Id(), ids);
}

}  // namespace platform
