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
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "features/PictureExport.h"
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

int argc = 1;
char name[] = "translation_test";
char* argv[] = {name, nullptr};

class CzechTest : public ::testing::Test {
 protected:
  CzechTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }
  Application app{argc, argv};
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
    errors.clear();
    app.RunHandler([&] { RaiseFault(c.kind); });
    ASSERT_EQ(errors.size(), 1u) << FaultText(c.kind);
    EXPECT_EQ(errors[0], c.czech) << FaultText(c.kind);
  }
}

TEST_F(CzechTest, TextsWithoutATranslationStayAsWritten) {
  // The evaluator's messages are Czech in every language.
  app.ShowError("Záporný argument logaritmu");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Záporný argument logaritmu");
  const StaticText& label = StaticText::Create(form, "LabelX", "x =");
  EXPECT_EQ(label.Widget().text(), QStringLiteral("x ="));
  form.SetCaption("PerspectiveSheet");  // a program's name
  EXPECT_EQ(form.Caption(), "PerspectiveSheet");
}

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
  const QList<QAction*> bar = MenuBar(form)->actions();
  ASSERT_FALSE(bar.isEmpty());
  EXPECT_EQ(bar.front()->text(), QStringLiteral("&Soubor"));
  QStringList items;
  for (const QAction* action : bar.front()->menu()->actions())
    if (!action->isSeparator()) items << action->text();
  EXPECT_TRUE(items.contains(QStringLiteral("&Otevřít nastavení...")))
      << items.join('|').toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("&Konec"))) << items.join('|').toStdString();
  EXPECT_EQ(Translate(settings::ParseSettings("  ", "NormalSheet").error),
            QStringLiteral("Soubor je prázdný."));
  EXPECT_EQ(Translate(settings::ParseSettings(R"({"program": "NormalRelief", "format": 1})",
                                              "NormalSheet")
                          .error),
            QStringLiteral("Soubor patří k programu NormalRelief, ne k NormalSheet."));
  // The words of a JSON fault come from Qt's own catalogue.
  EXPECT_EQ(Translate(settings::ParseSettings("{", "NormalSheet").error),
            QStringLiteral("Soubor není souborem nastavení: není to platný JSON (Neukončený objekt "
                           "na znaku 1)."));
}

// The save dialog's filters are Czech, keep their patterns and still name
// their formats.
TEST_F(CzechTest, PictureFiltersAreCzechAndStillNameTheirFormat) {
  EXPECT_EQ(PictureFilter(PictureFormat::Png), QStringLiteral("Obrázek PNG (*.png)"));
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
    EXPECT_EQ(FormatOfFilter(PictureFilter(format)), format);
    EXPECT_TRUE(PictureFilters().contains(PictureFilter(format)));
  }
  EXPECT_TRUE(PictureFilter(PictureFormat::Svg).endsWith(QStringLiteral("(*.svg)")));
}

TEST_F(CzechTest, QtsOwnDialogTextsAreCzech) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
}

}  // namespace
}  // namespace platform
