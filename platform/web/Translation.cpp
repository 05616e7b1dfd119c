// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/Translation.h"

#include <cstdlib>

#include "platform/web/Page.h"

namespace platform {

// dg_translate wants a zero-terminated string, which a string_view need not be, hence the copy.
// Its result is a buffer to be freed here, after the text is copied; null falls back to the
// source.
std::string Translated(const char* context, std::string_view utf8) {
  const std::string source(utf8);
  char* translated = dg_translate(context, source.c_str());
  if (translated == nullptr) return source;
  std::string text(translated);
  std::free(translated);
  return text;
}

std::string TranslatedText(const char* context, std::string_view utf8, std::string_view arg) {
  std::string text = Translated(context, utf8);
  // Only the first "%1" is filled, after the translation, which may move it; without a marker
  // `arg` is dropped.
  const auto marker = text.find("%1");
  if (marker != std::string::npos) text.replace(marker, 2, arg);
  return text;
}

std::string NumberFieldToolTip(std::string_view purpose) {
  const std::string hint = Translated("Panel", "decimal point: 2.5");
  return purpose.empty() ? hint : std::string(purpose) + '\n' + hint;
}

}  // namespace platform
