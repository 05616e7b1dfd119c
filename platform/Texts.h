// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interface's texts without the toolkit: the marker of a text to
// translate and its translation. A table marks its English texts with
// QT_TRANSLATE_NOOP("Context", "text"), the one name that lupdate collects
// them by; the marker stands for the text itself.

#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace platform {

// The English UTF-8 text in the interface language (as it stands without a
// translation), its first place marker %1 replaced by arg.
std::string TranslatedText(const char* context, std::string_view utf8, std::string_view arg);

}  // namespace platform
