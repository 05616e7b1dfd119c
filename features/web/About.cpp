// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/About.h"

#include <cstdlib>
#include <optional>

#include "features/help/HelpText.h"
#include "features/web/ProgramList.h"
#include "platform/web/Translation.h"

// The page's side (page.js): the box, and the page's language.
extern "C" {
void dg_about_open(const char* caption, const char* text);
// The caller takes over the returned buffer and releases it with free().
char* dg_page_language();
}

namespace platform {

// Builds one line per item; a program without a description simply has no second line.
std::string AboutText(std::string_view program, bool czech) {
  const std::optional<std::string> description = help::ProgramDescription(
      ProgramList(), program,
      czech ? help::DescriptionLanguage::Czech : help::DescriptionLanguage::English);
  std::string version = Translated("Help", "Version %1");
  // Replaces the two characters of "%1". A translation without the marker is shown unchanged, as
  // replace() at npos would throw.
  if (const auto at = version.find("%1"); at != std::string::npos) version.replace(at, 2, DG_VERSION);
  std::string text(program);
  if (description) text += '\n' + *description;
  return text + '\n' + version + '\n' + Translated("Help", "Licence: GNU GPL version 3 or later") +
         '\n' + Translated("Help", "This program comes with absolutely no warranty.");
}

void ShowAbout(std::string_view program) {
  char* language = dg_page_language();
  // Compared before the buffer is freed, because the view only points into it. Any value other
  // than exactly "cs" gives English.
  const bool czech = std::string_view(language) == "cs";
  std::free(language);
  std::string caption = Translated("Help", "About %1");
  if (const auto at = caption.find("%1"); at != std::string::npos) caption.replace(at, 2, program);
  // Both pointers are valid only during this call, so the page has to copy the texts before it
  // returns.
  dg_about_open(caption.c_str(), AboutText(program, czech).c_str());
}

}  // namespace platform
