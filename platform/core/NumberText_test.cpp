// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Fault.h"

namespace platform {
namespace {

// Runs ReadNumber and FormatFixed2 over tables of inputs and expected results. Readings are
// compared for exact equality, so a result one last place off fails. Overflow is expected as a
// thrown Fault, whose kind and message are both checked.
struct ReadCase {
  const char* text;
  double value;
};

TEST(ReadNumber, FollowsTheOneTextToNumberRule) {
  // A misfit drops point, exponent and sign together: "1.5e2x" stops at x with the digits 1, 5, 2
  // and gives 152, and "-2a" gives 2, not -2.
  const ReadCase cases[] = {
      {"1.5", 1.5},       {".5", 0.5},     {"5.", 5.0},    {"2e1", 20.0},     {"2,5", 2.0},
      {"1.5x", 15.0},     {"-2a", 2.0},    {"abc", 0.0},   {"7 ", 7.0},       {"", 0.0},
      {"  -7.25", -7.25}, {"+3", 3.0},     {"-", 0.0},     {"1e", 1.0},       {"1e+", 1.0},
      {"2E-1", 0.2},      {"1.2.3", 12.0}, {"6,28", 6.0},  {"-0.5", -0.5},    {"1.5e2x", 152.0},
      {"1e-400", 0.0},    {"0.1", 0.1},    {"6.28", 6.28}, {"-1e308", -1e308}};
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, RoundsThroughExtendedPrecisionToTheNearestDouble) {
  EXPECT_EQ(ReadNumber("1e-320"), 1e-320);
  EXPECT_EQ(ReadNumber("3.14"), 3.14);
  EXPECT_EQ(ReadNumber("0.06283185307179587"), 0.06283185307179587);
}

TEST(ReadNumber, AValueBeyondTheDoubleRangeOverflows) {
  // The last text ends in x, so its overflow comes from the digits-only reading of a malformed
  // text.
  const std::string texts[] = {"1e309", "-1e400", std::string(400, '9'),
                               "9" + std::string(9999, '1') + "x"};
  for (const std::string& text : texts) {
    try {
      ReadNumber(text);
      // Reached only when nothing was thrown; the cut keeps a text of 10001 characters out of the
      // message.
      ADD_FAILURE() << text.substr(0, 20);
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.Kind(), FaultKind::Overflow);
      EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
  }
}

TEST(FormatFixed2, RoundsAHalfAwayFromZeroAndPadsToFour) {
  // 0.125 and 5.125 are exact in binary, so they are true halves. 1e20 has too many hundredths for
  // the 64-bit branch.
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.50"},     {-0.5, "-0.50"},
      {7, "7.00"},       {0.125, "0.13"},
      {-0.125, "-0.13"}, {0.0, "0.00"},
      {4.2, "4.20"},     {5.125, "5.13"},
      {1.4249, "1.42"},  {1e20, "100000000000000000000.00"},
      {-0.001, "0.00"},  {2.675, "2.67"},  // the double lies below 2.675
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatFixed2(value), text) << value;
}

}  // namespace
}  // namespace platform
