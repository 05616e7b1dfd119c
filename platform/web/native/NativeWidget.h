// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// In the browser every control is an element of the page (platform/web/Element.h).

namespace platform {
class Element;
using NativeWidget = Element;
}  // namespace platform
