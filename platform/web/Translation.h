// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interface language in the browser: the page chooses it (web/hook.js)
// and hands its catalogue, made from the desktop's translations, to the
// module; English, the source language, has none and the texts stand as
// written in the code.

#include <string>
#include <string_view>

#include "platform/Texts.h"

namespace platform {

inline constexpr char kCaptionContext[] = "Panel";
inline constexpr char kErrorContext[] = "Error";

// The text in the interface language; a text without a translation stays.
std::string Translated(const char* context, std::string_view utf8);
// The tooltip of a number field: its purpose, then the decimal-point line.
std::string NumberFieldToolTip(std::string_view purpose = {});

}  // namespace platform
