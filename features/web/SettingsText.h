// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Settings in the page: the reader's messages in the interface language; a
// link's fragment is read in settings/core/LinkFragment.h.

#include <string>

#include "settings/core/LinkFragment.h"

namespace platform {

// The message translated in its context, its arguments put in for %1, %2
// ... all at once (an argument's own "%1" stays).
std::string Translate(const settings::Message& message);

}  // namespace platform
