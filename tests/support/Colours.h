// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: a pen colour that stands out on a new bitmap's white.

#include "platform/core/Bitmap.h"

namespace test_support {

inline constexpr platform::Rgb kRed{255, 0, 0};

}  // namespace test_support
