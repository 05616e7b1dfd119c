// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers of the motion program tests: a fixture that runs one program's
// panel and view window, and the comparison of two pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/Bitmap.h"

namespace motion_test {

inline int argc = 1;
inline char name[] = "motion_test";
inline char* argv[] = {name, nullptr};

// One running program; error boxes are collected instead of shown.
template <class Panel>
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }
  // Creates the program's forms; the panel is the first form created.
  Panel& Create(platform::CreateProgramFunction createProgram) {
    createProgram(app);
    return dynamic_cast<Panel&>(*app.Forms().front());
  }

  platform::Application app{argc, argv};
  std::vector<std::string> errors;
};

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

inline int CountPixels(const platform::Bitmap& bitmap, platform::Rgb colour) {
  int count = 0;
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int column = 0; column < bitmap.Width(); ++column)
      if (bitmap.Pixel(column, row) == colour) ++count;
  return count;
}

}  // namespace motion_test
