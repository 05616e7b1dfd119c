// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints for what a field's text reads as: a table of texts against their
// hints, and every hint's claim held against the number rule's or the
// evaluator's own reading of the same text.

#include "ReadingHint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Calcul.h"
#include "platform/core/Codepage.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"

namespace evaluator {
namespace {

// The hint, checked against the expected text and characters; null where
// none is expected (and none is given).
const ReadingHint* Checked(const std::optional<ReadingHint>& hint, const char* text, int from,
                           int length) {
  if (*text == 0) {
    EXPECT_FALSE(hint.has_value()) << HintText(*hint);
    return nullptr;
  }
  EXPECT_TRUE(hint.has_value());
  if (!hint) return nullptr;
  EXPECT_EQ(HintText(*hint), text);
  EXPECT_EQ(hint->from, from);
  EXPECT_EQ(hint->length, length);
  return &*hint;
}

struct HintCase {
  const char* text;
  const char* hint;  // empty: no hint
  int from = 0, length = 0;
};

TEST(ReadingHintTest, NumbersSayWhatTheRuleReads) {
  const HintCase cases[] = {
      {"2,5", "Read as 2: the decimal point is \".\".", 1, 1},
      {"-1,5", "Read as 1: the decimal point is \".\".", 2, 1},
      {"1.5,2", "Read as 15: the decimal point is \".\".", 3, 1},
      {"2.5 ", "Read as 25: the reading stops at the blank.", 3, 1},
      {" 3x", "Read as 3: the reading stops at \"x\".", 2, 1},
      {"½", "Read as 0: the reading stops at \"½\".", 0, 1},
      {"1e", "Read as 1: the exponent has no digits.", 1, 1},
      {"2.5E-", "Read as 25: the exponent has no digits.", 4, 1},
      {"-", "Read as 0: there are no digits.", 0, 1},
      {"", "Empty: read as 0.", 0, 0},
      {"   ", "Empty: read as 0.", 0, 3},
      // Read as written: no hint.
      {"2.5", ""},
      {" -1.5e3", ""},
      {".5", ""},
      {"5.", ""},
      {"+7", ""},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = NumberHint(c.text);
    const ReadingHint* hint = Checked(read, c.hint, c.from, c.length);
    if (hint == nullptr) continue;
    // The value it names is the rule's.
    EXPECT_EQ(hint->value, platform::ReadNumber(platform::Utf8ToCodepage(c.text)));
  }
}

TEST(ReadingHintTest, ANumberTooLargeToReadGetsNoHint) {
  std::string huge(400, '9');
  huge.push_back(',');
  EXPECT_FALSE(NumberHint(huge).has_value());
}

struct FormulaCase {
  const char* text;
  const char* variables;
  const char* hint;
  int from = 0, length = 0;
  bool rejected = false;
};

// The evaluator's value and message for text in a store that the program
// writes: its two variables at u and w, every other letter 0.
struct Reading {
  double value = 0;
  std::string error;
  bool operator==(const Reading& other) const {
    return std::memcmp(&value, &other.value, sizeof value) == 0 && error == other.error;
  }
};

Reading Evaluate(std::string_view utf8, std::string_view variables, double u, double w) {
  TCalculForm store;
  (variables == "rs" ? store.R : store.X) = u;
  (variables == "rs" ? store.S : store.Y) = w;
  Reading reading;
  try {
    EvaluateFormula(store, platform::Utf8ToCodepage(utf8), reading.value, reading.error);
  } catch (const platform::Fault& fault) {
    reading.value = 0;
    reading.error = std::string("fault: ") + fault.what();
  }
  return reading;
}

constexpr double kSamples[][2] = {{0.7, 1.3}, {-2.25, 0.5}, {3, -4}};

TEST(ReadingHintTest, FormulasSayWhatTheEvaluatorReads) {
  const FormulaCase cases[] = {
      // Characters outside the language, with what to write instead.
      {"2,5*r", "rs", "\",\" is not in the formula language: the decimal point is \".\".", 1, 1,
       true},
      {"x²+y²", "xy", "\"²\" is not in the formula language: write ^2.", 1, 1, true},
      {"2·sin(s)", "rs", "\"·\" is not in the formula language: write *.", 1, 1, true},
      {"r×s", "rs", "\"×\" is not in the formula language: write *.", 1, 1, true},
      {"x−y", "xy", "\"−\" is not in the formula language: write -.", 1, 1, true},
      {"[x+1]*2", "xy", "\"[\" is not in the formula language: write (.", 0, 1, true},
      {"x#y", "xy", "\"#\" is not in the formula language.", 1, 1, true},
      {"z = x^2+y^2", "xy", "Write only the right-hand side: leave out \"z = \".", 0, 3, true},
      // Letters outside the language; the first rejected by position.
      {"sinus(s)", "rs", "u is not a letter of the formula language.", 3, 1, true},
      {"r*w", "rs", "w is not a letter of the formula language.", 2, 1, true},
      {"b+2,5", "xy", "b is not a letter of the formula language.", 0, 1, true},
      {"2x+1", "xy", "2x is not read as a product: write 2*x.", 1, 1, true},
      {"3.5 s", "rs", "3.5 s is not read as a product: write 3.5 *s.", 4, 1, true},
      // Letters that read as 0 or as pi.
      {"2*sin(t)", "rs", "t is not a variable here: it reads as 0.", 6, 1},
      {"x*r", "rs", "x is not a variable here: it reads as 0.", 0, 1},
      {"s+x*y", "xy", "s is not a variable here: it reads as 0.", 0, 1},
      {"N*r + c", "rs", "N is not a variable here: it reads as 0.", 0, 1},
      {"cos(r)*j", "rs", "j is not a variable here: it reads as 0.", 7, 1},
      {"2*px", "xy", "px reads as pi.", 2, 2},
      // A function applied to the power behind it.
      {"sin(s)^2", "rs", "sin(s)^2 reads as sin(s^2); for the square of sin(s) write (sin(s))^2.",
       0, 8},
      {"r*COS(r+s)^3", "rs",
       "COS(r+s)^3 reads as COS((r+s)^3); for the power of COS(r+s) write (COS(r+s))^3.", 2, 10},
      {"exp x^2", "xy", "exp x^2 reads as exp(x^2); for the square of exp x write (exp x)^2.", 0,
       7},
      {"abs(x)^2^2", "xy",
       "abs(x)^2^2 reads as abs(x^2^2); for the power of abs(x) write (abs(x))^2^2.", 0, 10},
      {"ln(2)^x", "xy", "ln(2)^x reads as ln(2^x); for the power of ln(2) write (ln(2))^x.", 0, 7},
      // The empty formula.
      {"", "rs", "Empty: the formula reads as 1e-20, practically 0.", 0, 0},
      {"  ", "xy", "Empty: the formula reads as 1e-20, practically 0.", 0, 2},
      // Read as meant: no hint.
      {"sin(r)*(4+2*cos(s))", "rs", ""},
      {"exp(-x^2-y^2)", "xy", ""},
      {"(sin(s))^2", "rs", ""},
      {"pi*e*r", "rs", ""},
      {"fa(5)", "xy", ""},
      {"s*r", "rs", ""},  // a name read by position: the error box's second line says it
      {"2e5", "xy", ""},  // refused after a number, with nothing to suggest
  };
  for (const FormulaCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = FormulaHint(c.text, c.variables);
    const ReadingHint* hint = Checked(read, c.hint, c.from, c.length);
    if (hint == nullptr) continue;
    EXPECT_EQ(hint->rejected, c.rejected);
    for (const auto& [u, w] : kSamples) {
      const Reading typed = Evaluate(c.text, c.variables, u, w);
      // A rejected text fails whatever the values; any other is read, as its
      // reading is: to the bit.
      EXPECT_EQ(!typed.error.empty(), c.rejected) << typed.error;
      if (!hint->reading.empty()) {
        EXPECT_EQ(Evaluate(hint->reading, c.variables, u, w), typed);
      }
      // What it says to write is read.
      if (!hint->rewrite.empty()) {
        EXPECT_EQ(Evaluate(hint->rewrite, c.variables, u, w).error, "") << hint->rewrite;
      }
    }
  }
}

// Every short text of letters that names may start, operators and
// characters outside the language: whatever hint it gets holds against the
// evaluator (its reading reads as the text, a rejected text fails, the
// characters it names lie in the text).
TEST(ReadingHintTest, EveryHintOfEveryShortTextHoldsAgainstTheEvaluator) {
  const char* const pieces[] = {"s", "r", "x", "t", "p", "i", "n", "c", "o",     "a",
                                "(", ")", "^", "2", ",", "*", "-", ".", "\u00b7"};
  constexpr std::size_t kCount = std::size(pieces);
  for (std::size_t length = 1; length <= 4; ++length) {
    std::vector<std::size_t> digits(length, 0);
    for (;;) {
      std::string text;
      for (const std::size_t d : digits) text += pieces[d];
      for (const char* variables : {"rs", "xy"}) {
        const auto hint = FormulaHint(text, variables);
        if (!hint) continue;
        SCOPED_TRACE(text + " in " + variables + ": " + HintText(*hint));
        EXPECT_GE(hint->from, 0);
        EXPECT_LE(hint->from + hint->length, static_cast<int>(text.size()));
        for (const auto& [u, w] : kSamples) {
          const Reading typed = Evaluate(text, variables, u, w);
          if (hint->rejected) {
            EXPECT_NE(typed.error, "");
          }
          if (!hint->reading.empty()) {
            EXPECT_EQ(Evaluate(hint->reading, variables, u, w), typed) << hint->reading;
          }
        }
      }
      std::size_t k = 0;
      while (k < length && ++digits[k] == kCount) digits[k++] = 0;
      if (k == length) break;
    }
  }
}

TEST(ReadingHintTest, ThePowerItSuggestsIsThePowerOfTheValue) {
  const auto hint = FormulaHint("sin(s)^2", "rs");
  ASSERT_TRUE(hint.has_value());
  for (const auto& [u, w] : kSamples) {
    const double sine = Evaluate("sin(s)", "rs", u, w).value;
    EXPECT_EQ(Evaluate(hint->rewrite, "rs", u, w).value, sine * sine);
    EXPECT_NE(Evaluate(hint->rewrite, "rs", u, w).value, Evaluate("sin(s)^2", "rs", u, w).value);
  }
}

TEST(ReadingHintTest, WordingsAreTheInterfacesAndEveryOneIsListed) {
  const auto hint = FormulaHint("2*t", "xy");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(
      HintText(*hint, [](std::string_view english) { return "<" + std::string(english) + ">"; }),
      "<t is not a variable here: it reads as 0.>");
  const auto wordings = HintWordings();
  for (const char* text : {"2,5", "1e", "", "x"})
    if (const auto number = NumberHint(text)) {
      EXPECT_NE(std::find(wordings.begin(), wordings.end(), number->wording), wordings.end());
    }
}

}  // namespace
}  // namespace evaluator
