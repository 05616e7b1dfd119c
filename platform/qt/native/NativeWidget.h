// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// On the desktop every control is a Qt widget.

class QWidget;

namespace platform {
using NativeWidget = QWidget;
}
