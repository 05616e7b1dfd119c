// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings applied to a form and captured from it, on Qt's offscreen platform.

#include "features/PanelSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "settings/core/Settings.h"

namespace platform {
namespace {

class Window : public Form {
 public:
  using Form::Form;
};

int argc = 1;
char name[] = "panel_settings_test";
char* argv[] = {name, nullptr};

class PanelSettingsTest : public ::testing::Test {
 protected:
  Application app{argc, argv};
};

// Settings keep every field's text. Typed fields are set and left in the
// panel's order, so a derived field follows them; one that the settings hold
// then shows its saved text, even when it comes first in the panel.
TEST_F(PanelSettingsTest, SettingsShowADerivedFieldAsSavedOrDeriveItWhenLeftOut) {
  Window& form = app.CreateForm<Window>();
  auto* top = &EditField::Create(form, "EditY2", "1.42");
  top->SetEnabled(false);
  auto* left = &EditField::Create(form, "EditX1", "-3");
  auto* right = &EditField::Create(form, "EditX2", "3");
  int leaves = 0;
  const auto derive = [&] {
    ++leaves;
    top->SetText(right->Text() + ".00");
  };
  left->SetOnExit(derive);
  right->SetOnExit(derive);
  const settings::Settings saved = CaptureSettings(form, "Test");
  EXPECT_EQ(saved.fields, (std::map<std::string, std::string>{
                              {"EditX1", "-3"}, {"EditX2", "3"}, {"EditY2", "1.42"}}));

  const struct {
    std::map<std::string, std::string> fields;
    const char* top;  // EditY2 afterwards
    int leaves;
  } cases[] = {
      {saved.fields, "1.42", 2},        // saved and opened: as it was
      {{{"EditX2", "5"}}, "5.00", 1},   // a typed field only: derived afresh
      {{{"EditY2", "7.5"}}, "7.5", 0},  // a derived field only: as written
      {{{"EditX1", "0"}, {"EditY2", "2"}}, "2", 1},
  };
  for (const auto& c : cases) {
    top->SetText("1.42");
    right->SetText("3");
    leaves = 0;
    settings::Settings settings;
    settings.fields = c.fields;
    EXPECT_TRUE(ApplySettings(form, settings).Empty());
    EXPECT_EQ(top->Text(), c.top);
    EXPECT_EQ(leaves, c.leaves);
  }
}

// A check box is kept on or off; a file sets each one it names either way
// and leaves the others, and a name the panel lacks refuses the file.
TEST_F(PanelSettingsTest, CheckBoxesAreSavedAndOpenedOnAndOff) {
  Window& form = app.CreateForm<Window>();
  auto* side = &CheckBox::Create(form, "CheckSideView", "Side elevation", false);
  auto* ordinals = &CheckBox::Create(form, "CheckOrdinals", "Ordinals", true);
  const settings::Settings saved = CaptureSettings(form, "Test");
  EXPECT_EQ(saved.choices.at("CheckSideView"), settings::Choice{false});
  EXPECT_EQ(saved.choices.at("CheckOrdinals"), settings::Choice{true});

  const struct {
    std::map<std::string, settings::Choice> choices;
    bool side, ordinals;
  } cases[] = {
      {{{"CheckSideView", true}, {"CheckOrdinals", false}}, true, false},
      {{{"CheckOrdinals", false}}, false, false},
      {{{"CheckSideView", true}}, true, true},
      {saved.choices, false, true},
  };
  for (const auto& c : cases) {
    side->SetChecked(false);
    ordinals->SetChecked(true);
    settings::Settings settings;
    settings.choices = c.choices;
    EXPECT_TRUE(ApplySettings(form, settings).Empty());
    EXPECT_EQ(side->Checked(), c.side);
    EXPECT_EQ(ordinals->Checked(), c.ordinals);
  }
  settings::Settings other;
  other.choices = {{"CheckRightHanded", true}};
  EXPECT_FALSE(ApplySettings(form, other).Empty());
  EXPECT_FALSE(side->Checked());
}

// A View menu's check item is kept under "choices" while it is on: a file
// without it (every file saved before) turns it off, one with it on, and the
// drawing is not redone by a file, only by the menu.
TEST_F(PanelSettingsTest, ACheckItemOfTheViewMenuIsKeptWhileItIsOn) {
  Window& form = app.CreateForm<Window>();
  EditField::Create(form, "EditX1", "-3");
  int drawings = 0;
  form.OfferViewOption("Labels", "Labels", [&] { ++drawings; });
  EXPECT_FALSE(CaptureSettings(form, "Test").choices.contains("Labels"));
  form.ChooseViewOption(0, true);
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(CaptureSettings(form, "Test").choices.at("Labels"), settings::Choice(true));

  const struct {
    std::map<std::string, settings::Choice> choices;
    bool on;
  } cases[] = {{{}, false}, {{{"Labels", true}}, true}, {{{"Labels", false}}, false}};
  for (const auto& c : cases) {
    form.SetViewOption(0, !c.on);
    settings::Settings settings;
    settings.choices = c.choices;
    EXPECT_TRUE(ApplySettings(form, settings).Empty());
    EXPECT_EQ(form.ViewOptionOn("Labels"), c.on);
  }
  EXPECT_EQ(drawings, 1);
  // A number is not a check item's state: the file is refused, nothing changes.
  settings::Settings wrong;
  wrong.choices = {{"Labels", 1}};
  EXPECT_FALSE(ApplySettings(form, wrong).Empty());
  EXPECT_FALSE(form.ViewOptionOn("Labels"));
}

}  // namespace
}  // namespace platform
