// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sweep/Cases.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

namespace sweep {
namespace {

// The bytes 199 to 211 of the panels' code page, in UTF-8.
constexpr std::string_view kHighBytes = "ÇČÉĘËĚÍÎĎĐŃŇÓ";

constexpr std::array<std::string_view, 7> kAngles = {"0", "90", "180", "270", "360", "-30", "1e9"};

// Field pairs that span a range: the world window and the parameter ranges.
constexpr std::array<std::array<std::string_view, 2>, 8> kRanges = {{{"EditX1", "EditX2"},
                                                                     {"EditY1", "EditY2"},
                                                                     {"EditR1", "EditR2"},
                                                                     {"EditS1", "EditS2"},
                                                                     {"EditBoundX1", "EditBoundX2"},
                                                                     {"EditBoundY1", "EditBoundY2"},
                                                                     {"EditFi1", "EditFi2"},
                                                                     {"EditPsi1", "EditPsi2"}}};

// Formulas that fail in the evaluator or in the arithmetic behind it.
constexpr std::array<std::string_view, 10> kFormulas = {
    "x/0",  "sqrt(-1)", "ln(0)",   "x^99999", "F(13)",
    "((((", "tg(PI/2)", "1/(x-x)", "asin(2)", "2^1024"};

bool IsFormula(const std::string& field) {
  return field.rfind("EditRov", 0) == 0;
}
bool IsAngle(const std::string& field) {
  return field == "EditAlfa" || field == "EditBeta" || field == "EditUhel" || field == "EditFi";
}
bool Has(const Controls& controls, std::string_view field) {
  return std::find(controls.fields.begin(), controls.fields.end(), field) != controls.fields.end();
}

std::string Set(std::string_view field, std::string_view text) {
  return std::string(field) + "=" + std::string(text);
}
std::string Leave(std::string_view field) {
  return "leave:" + std::string(field);
}

// The presses after the fields are set: "Setting" first where there is one,
// then every other button; the untimed programs press "Start" once more.
std::vector<std::string> Presses(const Controls& controls) {
  std::vector<std::string> presses;
  for (const std::string& button : controls.buttons)
    if (button == "Button1") presses.push_back("press:" + button);
  for (const std::string& button : controls.buttons)
    if (button != "Button1") presses.push_back("press:" + button);
  if (!controls.timed && !controls.buttons.empty()) presses.push_back("press:Start_Button");
  return presses;
}

// One run: the track bar at its fastest, the texts set and each field left,
// then the presses.
Case Make(const Controls& controls, std::string label,
          const std::vector<std::pair<std::string, std::string>>& texts) {
  Case c{std::move(label), {}};
  if (controls.timed) c.actions.push_back("track:1");
  for (const auto& [field, text] : texts) c.actions.push_back(Set(field, text));
  for (const auto& [field, text] : texts) c.actions.push_back(Leave(field));
  for (std::string& press : Presses(controls)) c.actions.push_back(std::move(press));
  return c;
}

std::string Abbreviated(std::string_view text) {
  if (text.size() <= 24) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
  }
  return std::to_string(text.size()) + " characters";
}

}  // namespace

Controls ParseControls(std::string_view listing) {
  Controls controls;
  std::istringstream lines{std::string(listing)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, name, rest;
    words >> kind >> name;
    std::getline(words >> std::ws, rest);
    if (kind == "field" && rest != "disabled") controls.fields.push_back(name);
    if (kind == "button" && rest != "Exit") controls.buttons.push_back(name);
    if (kind == "radio") controls.radios.push_back(name);
    if (kind == "check") controls.checks.push_back(name);
    if (kind == "track") controls.timed = true;
  }
  return controls;
}

const std::vector<std::string>& HostileTexts() {
  static const std::vector<std::string> texts = {"",
                                                 "abc",
                                                 "1e308",
                                                 "-1e308",
                                                 "1e-320",
                                                 "nan",
                                                 "inf",
                                                 std::string(10000, '9'),
                                                 std::string(kHighBytes)};
  return texts;
}

std::vector<Case> FixedCases(const Controls& controls) {
  std::vector<Case> cases;
  cases.push_back(Make(controls, "defaults", {}));
  // Every field at once with each hostile text.
  for (const std::string& text : HostileTexts()) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& field : controls.fields) texts.emplace_back(field, text);
    cases.push_back(Make(controls, "every field " + Abbreviated(text), texts));
  }
  // One field at a time: the texts that read as extreme numbers, and for a
  // formula field every hostile text and failing formulas.
  for (const std::string& field : controls.fields) {
    std::vector<std::string> texts = {"1e308", "-1e308", "1e-320", std::string(10000, '9')};
    if (IsFormula(field)) {
      texts = HostileTexts();
      texts.insert(texts.end(), kFormulas.begin(), kFormulas.end());
    }
    for (const std::string& text : texts)
      cases.push_back(Make(controls, field + " " + Abbreviated(text), {{field, text}}));
  }
  // Ranges and the window: zero width (from = to), reversed, both ends huge.
  for (const auto& [from, to] : kRanges) {
    if (!Has(controls, from) || !Has(controls, to)) continue;
    const std::string pair = std::string(from) + ".." + std::string(to);
    cases.push_back(
        Make(controls, pair + " from = to", {{std::string(from), "1"}, {std::string(to), "1"}}));
    cases.push_back(
        Make(controls, pair + " reversed", {{std::string(from), "5"}, {std::string(to), "-5"}}));
    cases.push_back(Make(controls, pair + " -1e308..1e308",
                         {{std::string(from), "-1e308"}, {std::string(to), "1e308"}}));
  }
  // A window whose top is derived: zero width also gives zero height.
  if (Has(controls, "EditX1") && Has(controls, "EditX2") && !Has(controls, "EditY2"))
    cases.push_back(Make(controls, "zero-width window", {{"EditX1", "0"}, {"EditX2", "0"}}));
  for (const std::string& field : controls.fields) {
    if (!IsAngle(field)) continue;
    for (std::string_view angle : kAngles)
      cases.push_back(
          Make(controls, field + " " + std::string(angle), {{field, std::string(angle)}}));
  }
  return cases;
}

std::vector<Case> RandomCases(const Controls& controls, std::uint32_t seed, int count) {
  // std::mt19937 gives the same numbers everywhere; the distributions of the
  // standard library do not, so the mapping below is done by hand.
  std::mt19937 random(seed);
  auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<std::string> pool = HostileTexts();
  pool.insert(pool.end(), kAngles.begin(), kAngles.end());
  pool.insert(pool.end(),
              {"1", "-1", "0.5", "1e-300", "-1e-320", "1e154", "4.9e-324", "1.7976931348623157e308",
               "2147483648", "-2147483649", "1e+", "1.2.3", "  7", "6,28", "--5", "+-0"});
  std::vector<Case> cases;
  if (controls.fields.empty()) return cases;
  for (int i = 0; i < count; ++i) {
    std::vector<std::pair<std::string, std::string>> texts;
    const std::size_t changed = 1 + below(4);
    for (std::size_t k = 0; k < changed; ++k) {
      const std::string& field = controls.fields[below(controls.fields.size())];
      std::string text;
      switch (below(4)) {
        case 0:  // a random number of any magnitude
          text = (below(2) == 0 ? "-" : "") + std::to_string(below(10)) + "." +
                 std::to_string(below(1000)) + "e" +
                 std::to_string(static_cast<int>(below(661)) - 330);
          break;
        case 1:
          text = IsFormula(field) ? std::string(kFormulas[below(kFormulas.size())])
                                  : pool[below(pool.size())];
          break;
        default:
          text = pool[below(pool.size())];
      }
      texts.emplace_back(field, std::move(text));
    }
    Case c = Make(controls, "random " + std::to_string(i), texts);
    if (!controls.radios.empty()) {
      // A radio button checked before the presses.
      const auto firstPress =
          std::find_if(c.actions.begin(), c.actions.end(),
                       [](const std::string& a) { return a.rfind("press:", 0) == 0; });
      c.actions.insert(firstPress, "check:" + controls.radios[below(controls.radios.size())]);
    }
    // Each check box set or cleared at random before the presses.
    for (const std::string& box : controls.checks) {
      const auto firstPress =
          std::find_if(c.actions.begin(), c.actions.end(),
                       [](const std::string& a) { return a.rfind("press:", 0) == 0; });
      c.actions.insert(firstPress, (below(2) == 0 ? "check:" : "uncheck:") + box);
    }
    // Extra presses in a random order; a timed program runs once only.
    if (!controls.timed && !controls.buttons.empty())
      for (std::size_t extra = below(3); extra > 0; --extra)
        c.actions.push_back("press:" + controls.buttons[below(controls.buttons.size())]);
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace sweep
