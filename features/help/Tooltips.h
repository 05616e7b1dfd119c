// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each field and button of a panel is for, in the program's own terms
// (the table of features/help/PurposeTable.h), set as the controls' tooltips
// in the interface language. Other lines (hints on typing) can be added to a
// tooltip by AddTooltipLine in either order; the purpose stays the first line.

#include <QString>
#include <QWidget>
#include <string_view>

#include "features/help/HelpMenu.h"

namespace help {

// The purpose of the control of that name in a panel of the family
// (translated), or an empty text.
QString PurposeTooltip(PanelFamily family, std::string_view control);

// Adds a line to a control's tooltip: the purpose (set first or later)
// stays the first line, further lines follow in the order they were added.
void AddTooltipLine(QWidget& control, const QString& line);

}  // namespace help
