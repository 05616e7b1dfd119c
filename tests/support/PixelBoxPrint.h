// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: GoogleTest prints a PixelBox as {left, top, right, bottom}.

#include <ostream>

#include "platform/core/PixelBox.h"

namespace platform {

inline void PrintTo(const PixelBox& box, std::ostream* out) {
  *out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

}  // namespace platform
