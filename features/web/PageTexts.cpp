// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/PageTexts.h"

#include "platform/web/Translation.h"

namespace platform {

namespace {

// Builds the JSON object of the page's own texts from a constant table of keys and English
// sources. The table holds untranslated literals; PageTexts translates them on each call, so the
// result follows the language in force at that moment. The context here has to equal the one
// marked in the table, or the lookup misses.
constexpr char kPageContext[] = "Page";

struct PageText {
  // Has to be unique in the table: a second entry with the same key would overwrite the first.
  const char* key;
  const char* text;
};

// %1 is the program's name, a mode of hidden lines or an error.
constexpr PageText kPageTexts[] = {
    {"close", QT_TRANSLATE_NOOP("Page", "Close")},
    {"skip", QT_TRANSLATE_NOOP("Page", "Skip to the picture")},
    {"picture", QT_TRANSLATE_NOOP("Page", "%1 picture")},
    {"describe", QT_TRANSLATE_NOOP("Page", "Description of the picture")},
    {"menubar", QT_TRANSLATE_NOOP("Page", "Menus")},
    {"link", QT_TRANSLATE_NOOP("Page", "Link to these settings")},
    {"from", QT_TRANSLATE_NOOP("Page", "from")},
    {"to", QT_TRANSLATE_NOOP("Page", "to")},
    {"choice", QT_TRANSLATE_NOOP("Page", "Choice")},
    {"drawn", QT_TRANSLATE_NOOP("Page", "%1: the drawing is complete.")},
    {"blank", QT_TRANSLATE_NOOP("Page", "Nothing is drawn yet.")},
    {"complete", QT_TRANSLATE_NOOP("Page", "The drawing is complete.")},
    {"failed", QT_TRANSLATE_NOOP("Page", "The drawing failed: %1")},
    {"mode", QT_TRANSLATE_NOOP("Page", "Lines: %1.")},
};

}  // namespace

nlohmann::json PageTexts() {
  // Starts as an object, since a default json value is null.
  nlohmann::json texts = nlohmann::json::object();
  // No argument is put in for %1 here.
  for (const PageText& text : kPageTexts) texts[text.key] = Translated(kPageContext, text.text);
  return texts;
}

}  // namespace platform
