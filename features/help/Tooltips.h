// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each field and button of a panel is for, in the program's own terms
// (the table of features/help/PurposeTable.h), set as the controls' tooltips
// in the interface language. A tooltip a control had before (a hint on
// typing) follows the purpose as a line of its own.

#include <QString>
#include <string_view>

#include "features/help/HelpMenu.h"

namespace help {

// The purpose of the control of that name in a panel of the family
// (translated), or an empty text.
QString PurposeTooltip(PanelFamily family, std::string_view control);

}  // namespace help
