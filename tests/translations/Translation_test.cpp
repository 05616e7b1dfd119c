// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform under the Czech interface (the test runs with LANGUAGE=cs):
// captions, window captions, error texts and the number fields' hint are
// Czech, texts without a translation stay as written, Qt's own texts are
// Czech too.

#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "evaluator/ReadingHint.h"
#include "features/PictureExport.h"
#include "features/help/FieldHints.h"
#include "features/help/HelpMenu.h"
#include "features/SettingsFiles.h"
#include "features/SettingsMenu.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/Fault.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "settings/core/Settings.h"

namespace platform {
namespace {

// These stand at namespace scope so that they outlive the application built from them in each
// test. The null entry ends argv as it would in main.
int argc = 1;
char name[] = "translation_test";
char* argv[] = {name, nullptr};

// googletest builds a new fixture object for each test, so a test starts with its own application,
// an empty form and no errors. Error texts go into a list instead of a box, and the tests read
// them there.
class CzechTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the list already exists when the presenter
  // that fills it is installed.
  CzechTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }
  Application app{argc, argv};
  // Must stay declared after app: members are initialised in the order of declaration, and the
  // form is created through app.
  Form& form = app.CreateForm<Form>();
  std::vector<std::string> errors;
};

TEST_F(CzechTest, FaultsEndingAHandlerShowCzechTexts) {
  const struct {
    FaultKind kind;
    const char* czech;
  } cases[] = {
      {FaultKind::DivisionByZero, "Dělení nulou v pohyblivé řádové čárce"},
      {FaultKind::InvalidOperation, "Neplatná operace v pohyblivé řádové čárce"},
      {FaultKind::Overflow, "Přetečení v pohyblivé řádové čárce"},
      {FaultKind::RangeCheck, "Chyba kontroly rozsahu"},
  };
  for (const auto& c : cases) {
    // The presenter appends, so without this the second kind would find two texts and fail the
    // count below.
    errors.clear();
    // RunHandler plays the part of an event handler's caller: the fault raised inside must end
    // there and reach the presenter once, already translated. FaultText below merely names the
    // kind in a failure message.
    app.RunHandler([&] { RaiseFault(c.kind); });
    ASSERT_EQ(errors.size(), 1u) << FaultText(c.kind);
    EXPECT_EQ(errors[0], c.czech) << FaultText(c.kind);
  }
}

TEST_F(CzechTest, TextsWithoutATranslationStayAsWritten) {
  // The evaluator's messages are Czech in every language.
  app.ShowError("Záporný argument logaritmu");
  // Fatal on purpose, because the next line indexes the list and needs an entry there.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Záporný argument logaritmu");
  const StaticText& label = StaticText::Create(form, "LabelX", "x =");
  EXPECT_EQ(label.Widget().text(), QStringLiteral("x ="));
  form.SetCaption("PerspectiveSheet");  // a program's name
  EXPECT_EQ(form.Caption(), "PerspectiveSheet");
}

// English captions go in and the Czech ones are read back from the Qt widgets, so the translation
// must happen between the call and the widget. Caption() likewise returns the text shown, not the
// one passed in.
TEST_F(CzechTest, CaptionsOfControlsAndWindowsAreCzech) {
  const Button& exit = Button::Create(form, "Exit_Button", "Exit");
  const StaticText& title = StaticText::Create(form, "ScaleTitle", "Scale");
  const RadioButton& radio = RadioButton::Create(form, "RotX", "Rotation around x", false);
  form.SetCaption("Axonom. Proj. of General Type - Control Panel");
  EXPECT_EQ(exit.Widget().text(), QStringLiteral("Konec"));
  EXPECT_EQ(title.Widget().text(), QStringLiteral("Měřítko"));
  EXPECT_EQ(radio.Widget().text(), QStringLiteral("Otočení kolem x"));
  EXPECT_EQ(form.Caption(), "Kosoúhlá axonometrie - ovládací panel");
}

TEST_F(CzechTest, NumberFieldsSayThatTheDecimalMarkIsAPoint) {
  const EditField& field = EditField::Create(form, "EditAlfa", "30");
  EXPECT_EQ(field.Widget().toolTip(), QStringLiteral("desetinná tečka: 2.5"));
  // A field's purpose comes first, the hint follows on a line of its own.
  EXPECT_EQ(NumberFieldToolTip(QStringLiteral("Úhel")),
            QStringLiteral("Úhel\ndesetinná tečka: 2.5"));
}

TEST_F(CzechTest, FileMenuAndSettingsMessagesAreCzech) {
  const SettingsMenu menu(form, "NormalSheet");
  // Creating the SettingsMenu has filled the form's menu bar. The emptiness check must come before
  // front(), which needs at least one action.
  const QList<QAction*> bar = MenuBar(form)->actions();
  ASSERT_FALSE(bar.isEmpty());
  EXPECT_EQ(bar.front()->text(), QStringLiteral("&Soubor"));
  QStringList items;
  // Separators are actions too and are left out, so that the list joined in a failure message
  // shows the real items.
  for (const QAction* action : bar.front()->menu()->actions())
    if (!action->isSeparator()) items << action->text();
  EXPECT_TRUE(items.contains(QStringLiteral("&Otevřít nastavení...")))
      << items.join('|').toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("&Konec"))) << items.join('|').toStdString();
  // The parser reports its error untranslated and Translate turns it into Czech afterwards. Two
  // blanks count as an empty file here, not as broken JSON.
  EXPECT_EQ(Translate(settings::ParseSettings("  ", "NormalSheet").error),
            QStringLiteral("Soubor je prázdný."));
  // The name inside the JSON is compared with the second argument. Both names are values within
  // the sentence, so Translate must carry them over unchanged while translating the words around
  // them.
  EXPECT_EQ(Translate(settings::ParseSettings(R"({"program": "NormalRelief", "format": 1})",
                                              "NormalSheet")
                          .error),
            QStringLiteral("Soubor patří k programu NormalRelief, ne k NormalSheet."));
  // The words of a JSON fault come from Qt's own catalogue.
  EXPECT_EQ(Translate(settings::ParseSettings("{", "NormalSheet").error),
            QStringLiteral("Soubor není souborem nastavení: není to platný JSON (Neukončený objekt "
                           "na znaku 1)."));
}

// Every program's examples are listed by their Czech titles, with their Czech
// descriptions as tips.
TEST_F(CzechTest, EveryExampleHasItsCzechTitleInTheMenu) {
  // The examples are looked for beside the test's executable, in one subfolder for each program,
  // so the build has to put them there.
  const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/examples"));
  const QStringList programs = shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // A lower bound, so further programs need no change here. Without it an empty folder would give
  // the loop nothing to check and the test would pass.
  ASSERT_GE(programs.size(), 18);
  for (const QString& program : programs) {
    SCOPED_TRACE(program.toStdString());
    // A new form for each program keeps the menus apart: front() below then finds this program's
    // File menu and not an earlier one's.
    Form& panel = app.CreateForm<Form>();
    const SettingsMenu menu(panel, program.toStdString());
    const QMenu* examples = nullptr;
    for (const QAction* action : MenuBar(panel)->actions().front()->menu()->actions())
      if (action->menu() != nullptr && action->text() == QStringLiteral("&Příklady"))
        examples = action->menu();
    ASSERT_NE(examples, nullptr);
    // Sorted by name because the menu is compared with this list by position; the menu's own order
    // must therefore be by file name too.
    const QFileInfoList files =
        QDir(ExamplesFolder(program.toStdString()))
            .entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    const QList<QAction*> listed = examples->actions();
    // Fatal, since the loop uses one index for both lists.
    ASSERT_EQ(listed.size(), files.size());
    for (qsizetype k = 0; k < files.size(); ++k) {
      const SettingsRead read = ReadSettingsFile(files[k].filePath(), program.toStdString());
      ASSERT_TRUE(read.settings) << files[k].fileName().toStdString();
      const settings::Settings& example = *read.settings;
      // at() throws on a missing key, so contains() is asked first. A missing title or description
      // becomes an empty string and is reported below with its file's name.
      const std::string title = example.translations.contains("title_cs")
                                    ? example.translations.at("title_cs") : std::string();
      const std::string description = example.translations.contains("description_cs")
                                          ? example.translations.at("description_cs")
                                          : std::string();
      EXPECT_FALSE(title.empty() || description.empty()) << files[k].fileName().toStdString();
      EXPECT_EQ(listed[k]->text().toStdString(), title);
      EXPECT_EQ(listed[k]->toolTip().toStdString(), description);
    }
  }
}

// The save dialog's filters are Czech, keep their patterns and still name
// their formats.
TEST_F(CzechTest, PictureFiltersAreCzechAndStillNameTheirFormat) {
  EXPECT_EQ(PictureFilter(PictureFormat::Png), QStringLiteral("Obrázek PNG (*.png)"));
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
    // A round trip through the Czech text: the format must be recognised from the translated
    // filter, not from English words.
    EXPECT_EQ(FormatOfFilter(PictureFilter(format)), format);
    EXPECT_TRUE(PictureFilters().contains(PictureFilter(format)));
  }
  EXPECT_TRUE(PictureFilter(PictureFormat::Svg).endsWith(QStringLiteral("(*.svg)")));
}

TEST_F(CzechTest, QtsOwnDialogTextsAreCzech) {
  // The context and the source text are Qt's own, so this passes if Qt's catalogue is loaded
  // beside the program's.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
}

// The fields' reading hints are Czech, shown in a balloon beside the field
// when it is left; a text read as written shows none.
TEST_F(CzechTest, FieldsSayInCzechHowTheyReadWhatWasTyped) {
  EditField& number = EditField::Create(form, "EditX1", "1");
  EditField& formula = EditField::Create(form, "EditRovX", "r");
  EditField& graph = EditField::Create(form, "EditRov", "x");
  help::AttachNumberHints(form, help::FormulaErrorWording());
  // The short string lists the letters that count as variables in this field. With "rs", the t of
  // "2*sin(t)" is reported as no variable, while the graph field accepts x and y.
  help::AttachFormulaHints({&formula}, "rs", help::FormulaErrorWording());
  help::AttachFormulaHints({&graph}, "xy", help::FormulaErrorWording());
  // An empty hint means that none is expected. The hints quote the value as it is read, which may
  // differ from what was meant: "2,5" is read as 2.
  const struct {
    EditField* field;
    const char* text;
    const char* hint;
  } cases[] = {
      {&number, "2,5", "Čte se jako 2: desetinná tečka je „.“."},
      {&number, "-1,5", "Čte se jako 1: desetinná tečka je „.“."},
      {&number, "2.5 ", "Čte se jako 25: čtení končí u mezery."},
      {&number, "3x", "Čte se jako 3: čtení končí u „x“."},
      {&number, "1e", "Čte se jako 1: exponent nemá číslice."},
      {&number, "-", "Čte se jako 0: chybí číslice."},
      {&number, "", "Prázdné: čte se jako 0."},
      {&number, "2.5", ""},
      {&formula, "2*sin(t)", "t tu není proměnná: čte se jako 0."},
      {&formula, "sin(s)^2",
       "sin(s)^2 se čte jako sin(s^2); druhou mocninu sin(s) pište (sin(s))^2."},
      {&formula, "cos(r)^3", "cos(r)^3 se čte jako cos(r^3); mocninu cos(r) pište (cos(r))^3."},
      {&formula, "2·sin(s)", "„·“ do jazyka vzorců nepatří: pište *."},
      {&formula, "2,5*r", "„,“ do jazyka vzorců nepatří: desetinná tečka je „.“."},
      {&formula, "r#s", "„#“ do jazyka vzorců nepatří."},
      {&formula, "sinus(s)", "u není písmeno jazyka vzorců."},
      {&formula, "", "Prázdné: vzorec se čte jako 1e-20, prakticky 0."},
      {&formula, "r*2*px", "px se čte jako pí."},
      {&formula, "sin(r)*(4+2*cos(s))", ""},
      {&graph, "x²+y²", "„²“ do jazyka vzorců nepatří: pište ^2."},
      {&graph, "z = x^2+y^2", "Pište jen pravou stranu: vynechte „z = “."},
      {&graph, "2x", "2x se nečte jako součin: pište 2*x."},
      {&graph, "exp(-x^2-y^2)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    c.field->SetTypedText(c.text);
    // The hint is worked out when the field is left, so setting the text alone would not be
    // enough.
    c.field->Leave();
    EXPECT_EQ(c.field->Hint(), c.hint);
    EXPECT_EQ(c.field->TypedText(), c.text);  // the hint changes nothing
    // A field may have no balloon yet or a hidden one, and both count as showing nothing. The
    // right side is true when the expected hint has a first character.
    const QLabel* balloon = c.field->Widget().Balloon();
    EXPECT_EQ(balloon != nullptr && !balloon->isHidden(), *c.hint != 0);
    if (*c.hint != 0) {
      EXPECT_EQ(balloon->text().toStdString(), c.hint);
    }
  }
  // Typing makes the hint stale: it goes until the field is left again.
  number.SetTypedText("2,5");
  number.Leave();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
  // The key goes straight to the widget, as typing would, and appends its 0 to the "2,5" already
  // there.
  QCoreApplication::sendEvent(&number.Widget(), &key);
  EXPECT_EQ(number.TypedText(), "2,50");
  EXPECT_TRUE(number.Widget().Balloon()->isHidden());
  number.Leave();
  EXPECT_FALSE(number.Widget().Balloon()->isHidden());
  // A disabled (derived) field gets none.
  number.SetTypedText("2,5");
  number.SetEnabled(false);
  number.Leave();
  EXPECT_EQ(number.Hint(), "");
}

// Every wording a hint may have is marked for the catalogue and translated.
TEST_F(CzechTest, EveryHintWordingHasItsCzech) {
  const auto wordings = evaluator::HintWordings();
  // The evaluator's list and the one marked for translation are kept separately; a wording added
  // to just one of them fails here.
  EXPECT_EQ(help::MarkedHintWordings(), wordings);
  const evaluator::Wording czech = help::FormulaErrorWording();
  // A text without a translation comes back unchanged, so equality with the English reveals a
  // missing entry.
  for (const std::string_view english : wordings) EXPECT_NE(czech(english), english);
}

}  // namespace
}  // namespace platform
