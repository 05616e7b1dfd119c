// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helpers for pictures: pixels of a colour, pixels drawn, and the
// comparison of two pictures.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Bitmap.h"

namespace test_support {

inline int CountPixels(const platform::Bitmap& bitmap, platform::Rgb colour) {
  int count = 0;
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int column = 0; column < bitmap.Width(); ++column)
      if (bitmap.Pixel(column, row) == colour) ++count;
  return count;
}

inline int NonWhitePixels(const platform::Bitmap& bitmap) {
  return bitmap.Width() * bitmap.Height() - CountPixels(bitmap, platform::kWhite);
}

// The number of pixels in which two pictures of the same size differ; the
// first few go into the failure message.
inline ::testing::AssertionResult SamePicture(const platform::Bitmap& actual,
                                              const platform::Bitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  std::string first;
  for (int row = 0; row < actual.Height(); ++row)
    for (int column = 0; column < actual.Width(); ++column) {
      const platform::Rgb a = actual.Pixel(column, row), e = expected.Pixel(column, row);
      if (a == e) continue;
      if (++differing <= 5)
        first += " (" + std::to_string(column) + ", " + std::to_string(row) +
                 "): " + std::to_string(a.r) + "," + std::to_string(a.g) + "," +
                 std::to_string(a.b) + " instead of " + std::to_string(e.r) + "," +
                 std::to_string(e.g) + "," + std::to_string(e.b);
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ:" << first;
}

}  // namespace test_support
