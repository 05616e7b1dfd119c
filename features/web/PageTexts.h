// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the program page's own chrome, which the desktop has no
// counterpart of: the close buttons' names, the skip link, the picture's
// name and description, the announcements of a finished drawing. The page
// (platform/web/access.js) takes them in the interface language with the
// menu bar's layout.

#include <nlohmann/json.hpp>

namespace platform {

// {key: text} in the interface language; the keys are access.js's.
nlohmann::json PageTexts();

}  // namespace platform
