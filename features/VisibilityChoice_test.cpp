// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of visibility on a panel that offers it: the View menu between
// File and Help (the panel's menus in their order), which draws the picture again on a change; the
// choice in settings files, a file without it meaning all lines; "Reset to defaults".

#include "platform/VisibilityChoice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <string>
#include <vector>

#include "features/PanelMenus.h"
#include "features/PanelSettings.h"
#include "features/SettingsFiles.h"
#include "features/ViewMenu.h"
#include "features/help/HelpMenu.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

// Tests the visibility choice from the menu's side and from the settings files' side. The fixture
// holds one application with its menus, and each test creates panels that offer the choice, the
// contour or neither. Clicks go through ViewMenu and are judged by the panel's state and by a
// counter of redraws; files go through CaptureSettings and ApplySettings and are judged by the
// returned message and the state left behind. The arguments below have static storage, so they
// outlive every fixture's application.
int argc = 1;
char name[] = "visibility_choice_test";
char* argv[] = {name, nullptr};

// A panel (it has an Enter button) that offers the choice or not.
class Panel : public Form {
 public:
  // A contour needs offers to be true as well: Visibility() is null on a panel that does not offer
  // the choice, and it is dereferenced here.
  Panel(Application& app, bool offers, bool contour = false)
      : Form(app), start(Button::Create(*this, "Start_Button", "Start")) {
    SetEnterButton(&start);
    if (offers) OfferVisibility([this] { ++redraws; });
    if (contour) Visibility()->OfferContour();
  }
  Button& start;
  int redraws = 0;
};

class VisibilityChoiceTest : public ::testing::Test {
 protected:
  VisibilityChoiceTest() {
    // Error texts are collected instead of shown, so a test can require that there were none.
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
    app.SetProgramName("VisibilityTest");
  }
  // Null both for a panel without menus and for one whose menus lack a View menu.
  ViewMenu* MenuOf(const Form& form) const {
    const PanelMenus* panel = menus.Of(form);
    return panel == nullptr ? nullptr : panel->View();
  }
  // The titles keep their "&" mnemonic marks, so expected values must have them too.
  static std::vector<QString> MenuTitles(Form& form) {
    std::vector<QString> titles;
    for (const QAction* action : MenuBar(form)->actions()) titles.push_back(action->text());
    return titles;
  }

  // The order of these members matters: menus is built from app, so app must come first and is
  // destroyed after it.
  Application app{argc, argv};
  ProgramMenus menus{app};
  std::vector<std::string> errors;
};

TEST_F(VisibilityChoiceTest, TheViewMenuFollowsFileOnlyOnPanelsThatOfferIt) {
  Panel& plain = app.CreateForm<Panel>(false);
  EXPECT_EQ(MenuOf(plain), nullptr);
  EXPECT_EQ(MenuTitles(plain), (std::vector<QString>{"&File"}));
  Panel& panel = app.CreateForm<Panel>(true);
  ASSERT_NE(MenuOf(panel), nullptr);
  EXPECT_EQ(MenuTitles(panel), (std::vector<QString>{"&File", "&View"}));
  // The Help menu that a frame attaches comes last.
  struct HelpedPanel : Panel {
    explicit HelpedPanel(Application& app) : Panel(app, true) {}
    // AttachHelp only hands the setup to the panel; the menu bar is built from it, which is why
    // the titles are compared after CreateForm.
    void OnCreate() override { help::AttachHelp(*this, help::PanelFamily::Box); }
  };
  Panel& helped = app.CreateForm<HelpedPanel>();
  EXPECT_EQ(MenuTitles(helped), (std::vector<QString>{"&File", "&View", "&Help"}));
}

TEST_F(VisibilityChoiceTest, ChoosingInTheMenuDrawsAgainOnlyWhenTheModeChanges) {
  Panel& panel = app.CreateForm<Panel>(true);
  ViewMenu& menu = *MenuOf(panel);
  EXPECT_EQ(panel.Visibility()->Mode(), VisibilityMode::AllLines);
  menu.Choose(VisibilityMode::HiddenDashed);
  EXPECT_EQ(panel.Visibility()->Mode(), VisibilityMode::HiddenDashed);
  EXPECT_EQ(panel.redraws, 1);
  // Choosing the mode already in force still triggers the entry, but must not draw: the counter
  // stays at 1. The two real changes after it bring it to 3.
  menu.Choose(VisibilityMode::HiddenDashed);
  EXPECT_EQ(panel.redraws, 1);
  menu.Choose(VisibilityMode::HiddenRemoved);
  menu.Choose(VisibilityMode::AllLines);
  EXPECT_EQ(panel.Visibility()->Mode(), VisibilityMode::AllLines);
  EXPECT_EQ(panel.redraws, 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(VisibilityChoiceTest, SettingsKeepTheModeAndAFileWithoutItMeansAllLines) {
  Panel& panel = app.CreateForm<Panel>(true);
  // Taken while the mode is still AllLines, before the next line changes it, so that Restore at
  // the end has that mode to return to.
  const PanelDefaults defaults(panel);
  panel.Visibility()->Set(VisibilityMode::HiddenRemoved);
  const settings::Settings saved = CaptureSettings(panel, "VisibilityTest");
  ASSERT_TRUE(saved.choices.contains("Visibility"));
  // The file stores the mode as its number: 0 for all lines, 1 for dashed, 2 for removed.
  EXPECT_EQ(std::get<int>(saved.choices.at("Visibility")), 2);

  struct Case {
    const char* name;
    std::optional<settings::Choice> choice;  // none: the file lacks it
    VisibilityMode before, after;
    bool refused;
  };
  // The accepted cases start from a mode other than the expected one, so doing nothing would fail.
  // The refused ones start from HiddenDashed and must keep it. The flag case holds a bool, which
  // is refused although true would convert to 1.
  const Case cases[] = {
      {"without", std::nullopt, VisibilityMode::HiddenRemoved, VisibilityMode::AllLines, false},
      {"dashed", settings::Choice{1}, VisibilityMode::AllLines, VisibilityMode::HiddenDashed,
       false},
      {"removed", settings::Choice{2}, VisibilityMode::AllLines, VisibilityMode::HiddenRemoved,
       false},
      {"beyond", settings::Choice{3}, VisibilityMode::HiddenDashed, VisibilityMode::HiddenDashed,
       true},
      {"negative", settings::Choice{-1}, VisibilityMode::HiddenDashed, VisibilityMode::HiddenDashed,
       true},
      {"flag", settings::Choice{true}, VisibilityMode::HiddenDashed, VisibilityMode::HiddenDashed,
       true},
  };
  for (const Case& c : cases) {
    settings::Settings file = saved;
    // The saved file holds mode 2, so the key is erased first; otherwise the "without" case would
    // still carry it.
    file.choices.erase("Visibility");
    if (c.choice) file.choices["Visibility"] = *c.choice;
    panel.Visibility()->Set(c.before);
    const settings::Message error = ApplySettings(panel, file);
    EXPECT_EQ(error.Empty(), !c.refused) << c.name << ": " << error.text;
    EXPECT_EQ(panel.Visibility()->Mode(), c.after) << c.name;
  }
  EXPECT_EQ(panel.redraws, 0);  // a file shows at the next drawing, as its fields do

  // The last case leaves HiddenDashed in force, so the restore has something to undo.
  defaults.Restore(panel);
  EXPECT_EQ(panel.Visibility()->Mode(), VisibilityMode::AllLines);
}

TEST_F(VisibilityChoiceTest, APanelWithoutTheChoiceRefusesAFileThatHoldsIt) {
  Panel& plain = app.CreateForm<Panel>(false);
  EXPECT_FALSE(CaptureSettings(plain, "VisibilityTest").choices.contains("Visibility"));
  // The file comes from this very panel, so the added key is the only thing that can cause the
  // refusal. The message has to name that key.
  settings::Settings file = CaptureSettings(plain, "VisibilityTest");
  file.choices["Visibility"] = 1;
  EXPECT_NE(Translate(ApplySettings(plain, file)).toStdString().find("Visibility"),
            std::string::npos);
}

// "Contour", a check item under the modes where the panel offers it: off at
// first, a click draws again, a file keeps it as 0 or 1 (a file without it
// has none), a panel without it refuses it, "Reset to defaults" clears it.
TEST_F(VisibilityChoiceTest, TheContourIsACheckItemKeptInFilesWhereOffered) {
  // This panel offers the modes but no contour, which tests the contour apart from the View menu
  // itself.
  Panel& plain = app.CreateForm<Panel>(true);
  Panel& panel = app.CreateForm<Panel>(true, true);
  // Searches the submenus of the menu bar by caption and gives null when no entry is called
  // "Contour".
  auto contourItem = [this](Form& form) -> QAction* {
    for (QAction* menu : MenuBar(form)->actions())
      if (menu->menu() != nullptr)
        for (QAction* item : menu->menu()->actions())
          if (item->text() == "Contour") return item;
    return nullptr;
  };
  EXPECT_EQ(contourItem(plain), nullptr);
  QAction* item = contourItem(panel);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(panel.Visibility()->Contour());
  const PanelDefaults defaults(panel);

  MenuOf(panel)->ChooseContour(true);
  EXPECT_TRUE(panel.Visibility()->Contour());
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(panel.redraws, 1);
  // A click would switch the item off again. ChooseContour therefore clicks only when the check
  // mark differs from the wanted state, and the counter stays at 1.
  MenuOf(panel)->ChooseContour(true);
  EXPECT_EQ(panel.redraws, 1);
  // Without a contour item the call does nothing, rather than failing.
  MenuOf(plain)->ChooseContour(true);
  EXPECT_FALSE(plain.Visibility()->Contour());

  const settings::Settings saved = CaptureSettings(panel, "VisibilityTest");
  EXPECT_EQ(std::get<int>(saved.choices.at("Contour")), 1);
  EXPECT_FALSE(CaptureSettings(plain, "VisibilityTest").choices.contains("Contour"));
  struct Case {
    const char* name;
    std::optional<settings::Choice> choice;
    bool before, after, refused;
  };
  // Only the integers 0 and 1 are accepted. The "beyond" case starts from true and must keep it; a
  // missing key turns a contour that is on off.
  const Case cases[] = {
      {"without", std::nullopt, true, false, false},
      {"on", settings::Choice{1}, false, true, false},
      {"off", settings::Choice{0}, true, false, false},
      {"beyond", settings::Choice{2}, true, true, true},
      {"flag", settings::Choice{true}, false, false, true},
  };
  for (const Case& c : cases) {
    settings::Settings file = saved;
    file.choices.erase("Contour");
    if (c.choice) file.choices["Contour"] = *c.choice;
    panel.Visibility()->SetContour(c.before);
    const settings::Message error = ApplySettings(panel, file);
    EXPECT_EQ(error.Empty(), !c.refused) << c.name << ": " << error.text;
    EXPECT_EQ(panel.Visibility()->Contour(), c.after) << c.name;
  }
  settings::Settings file = CaptureSettings(plain, "VisibilityTest");
  file.choices["Contour"] = 1;
  EXPECT_NE(Translate(ApplySettings(plain, file)).toStdString().find("Contour"), std::string::npos);

  // The last case left the contour off, so it is switched on for the restore to have something to
  // clear.
  panel.Visibility()->SetContour(true);
  defaults.Restore(panel);
  EXPECT_FALSE(panel.Visibility()->Contour());
  // Refusals come back as messages from ApplySettings, so none of them may have reached the error
  // presenter.
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace platform
