// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bad-input cases of one program, built from the controls its panel
// lists (snapshot PROGRAM list:): a fixed table of hostile field texts and
// seeded random combinations. Each case is the snapshot actions of one run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sweep {

struct Controls {
  std::vector<std::string> fields;   // enabled edit fields
  std::vector<std::string> buttons;  // every button but "Exit"
  std::vector<std::string> radios;
  std::vector<std::string> checks;  // check boxes
  bool timed = false;  // a track bar sets the pace of a timed animation
};

// Reads the lines "field NAME [disabled]", "button NAME CAPTION",
// "radio NAME", "check NAME CAPTION", "track NAME".
Controls ParseControls(std::string_view listing);

struct Case {
  std::string label;  // what the case tries, for the report
  std::vector<std::string> actions;
};

// The hostile texts every field gets: empty, letters, the extremes of a
// double, a denormal, "nan", "inf", 10,000 characters, the bytes 199 to 211.
const std::vector<std::string>& HostileTexts();

std::vector<Case> FixedCases(const Controls& controls);
std::vector<Case> RandomCases(const Controls& controls, std::uint32_t seed, int count);

}  // namespace sweep
