// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About box's text, for the Help menu and the snapshot tool.

#include <QLocale>
#include <QString>

namespace help {

// The About text of the running program: its name, what it shows (in Czech
// under a Czech interface, in English otherwise), the version and the licence.
QString AboutText(const QString& programName, const QLocale& interfaceLocale);

}  // namespace help
