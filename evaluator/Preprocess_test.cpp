// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The working text and slots after the preprocessing passes.

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "WorkingText.h"
#include "platform/core/NumberText.h"

namespace evaluator {
namespace {

WorkingText Wrapped(std::string_view formula) {
  WorkingText text;
  text.Wrap(formula);
  return text;
}

std::string AfterFunctions(std::string_view formula) {
  WorkingText text = Wrapped(formula);
  EXPECT_EQ(EncodeFunctions(text), Message{}) << formula;
  return std::string(text.View());
}

struct FunctionCase {
  std::string_view formula;
  std::string_view coded;  // the working text after EncodeFunctions
};

TEST(EncodeFunctions, CodesNamesAndUnaryMinus) {
  const FunctionCase cases[] = {
      {"sin(r)*(4+2*cos(s))", "(\xC8(R)*(4+2*\xC9(S)))"},
      {"exp(-x^2-y^2)", "(\xCA(\xC7X^2-Y^2))"},
      {"SIN(R)", "(\xC8(R))"},
      {"sin(r)", "(\xC8(R))"},
      {"SqRt(x)", "(\xCF(X))"},
      {"SQR(X)", "(\xCE(X))"},
      {"ABS(X)", "(\xD0(X))"},
      {"ARCTAN(X)", "(\xCC(X))"},
      {"ARCSIN(X)", "(\xD1(X))"},
      {"ARCCOS(X)", "(\xD2(X))"},
      {"TAN(X)", "(\xCD(X))"},
      {"LN(X)", "(\xCB(X))"},
      {"EXP(X)", "(\xCA(X))"},
      {"COS(X)", "(\xC9(X))"},
      // F with any one character is the factorial; L always starts the logarithm.
      {"FA(X)", "(\xD3(X))"},
      {"F!(X)", "(\xD3(X))"},
      {"LX", "(\xCB)"},
      // Recognition by position: the square and the sine swallow products and sums.
      {"S*R", "(\xCE)"},
      {"S+N", "(\xC8)"},
      {"R*S", "(R*S)"},
      {"SXN(X)", "(\xC8(X))"},
      // Only a minus sign first in its parentheses is unary.
      {"-X-(-Y)", "(\xC7X-(\xC7Y))"},
      {"X*-Y", "(X*-Y)"},
      // Letters without a rule, and S, C, T, E whose condition fails, stay.
      {"S+C+T+E+B", "(S+C+T+E+B)"},
      {"", "()"},
  };
  for (const auto& c : cases) EXPECT_EQ(AfterFunctions(c.formula), c.coded) << c.formula;
}

TEST(EncodeFunctions, RestartsWhenTheLastLetterOfAScanWasReplaced) {
  // Scan 1 codes both L; the last letter examined (the second L) was replaced,
  // so scan 2 runs and now finds S ? N, whose N moved up by the first L.
  EXPECT_EQ(AfterFunctions("SLXN+LX"), "(\xC8+\xCB)");
  // Here the last letter examined (X) was not replaced: no second scan.
  EXPECT_EQ(AfterFunctions("SLXN+LX+X"), "(S\xCBN+\xCB+X)");
}

TEST(EncodeFunctions, TypedCodeBytesAreTakenAsCodes) {
  EXPECT_EQ(AfterFunctions("\xC8X"), "(\xC8X)");
  EXPECT_EQ(AfterFunctions("\xD3\xC7"), "(\xD3\xC7)");
}

TEST(EncodeFunctions, UpcasesOnlyAsciiLetters) {
  WorkingText text = Wrapped("az\xE8\xC8{");
  UpcaseText(text);
  EXPECT_EQ(text.View(), "(AZ\xE8\xC8{)");
}

struct Preprocessed {
  std::string text;
  std::vector<std::pair<int, double>> written;  // position and value of every slot != 1e-20
};

Preprocessed Preprocess(std::string_view formula, const TCalculForm& form) {
  WorkingText text = Wrapped(formula);
  EXPECT_EQ(EncodeFunctions(text), Message{}) << formula;
  EXPECT_EQ(EncodeOperands(text, form), Message{}) << formula;
  Preprocessed result{std::string(text.View()), {}};
  for (int i = 1; i <= text.length; ++i)
    if (text.slots[i] != kUnwrittenSlot) result.written.emplace_back(i, text.slots[i]);
  return result;
}

TEST(EncodeOperands, TorusFormulaHasItsOperandsInTheSlotsOfTheirMarkers) {
  TCalculForm form;
  form.R = 0.25;
  form.S = -3.5;
  const Preprocessed p = Preprocess("sin(r)*(4+2*cos(s))", form);
  EXPECT_EQ(p.text, "(\xC8(h)*(h+h*\xC9(h)))");
  const std::vector<std::pair<int, double>> expected = {{4, 0.25}, {8, 4.0}, {10, 2.0}, {14, -3.5}};
  EXPECT_EQ(p.written, expected);
}

TEST(EncodeOperands, GaussFormula) {
  TCalculForm form;
  form.X = 1.5;
  form.Y = 2.5;
  const Preprocessed p = Preprocess("exp(-x^2-y^2)", form);
  EXPECT_EQ(p.text, "(\xCA(\xC7h^h-h^h))");
  const std::vector<std::pair<int, double>> expected = {{5, 1.5}, {7, 2.0}, {9, 2.5}, {11, 2.0}};
  EXPECT_EQ(p.written, expected);
}

TEST(EncodeOperands, VariablesConstantsAndNumbers) {
  TCalculForm form;
  form.X = 1;
  form.Y = 2;
  form.T = 3;
  form.J = 4;
  form.R = 5;
  form.S = 6;
  form.C = 7;
  form.N = -8;
  const Preprocessed p = Preprocess("X+Y+T+J+R+S+C+N+E+PI+PX+2.5+.5+5.+007", form);
  EXPECT_EQ(p.text, "(h+h+h+h+h+h+h+h+h+h+h+h+h+h+h)");
  const double values[] = {
      1,   2,   3,   4,  5, 6, 7, -8, std::numbers::e, std::numbers::pi, std::numbers::pi,
      2.5, 0.5, 5.0, 7.0};
  ASSERT_EQ(p.written.size(), std::size(values));
  for (std::size_t k = 0; k < std::size(values); ++k) {
    EXPECT_EQ(p.written[k].first, static_cast<int>(2 + 2 * k));
    EXPECT_EQ(p.written[k].second, values[k]) << k;
  }
}

TEST(EncodeOperands, EmptyFormulaLeavesAllSlotsUnwritten) {
  const Preprocessed p = Preprocess("", TCalculForm{});
  EXPECT_EQ(p.text, "()");
  EXPECT_TRUE(p.written.empty());
}

TEST(EncodeOperands, SlotsStayAlignedWhenLongTokensShrink) {
  TCalculForm form;
  form.X = 9;
  const Preprocessed p = Preprocess("12.75+PI*x", form);
  EXPECT_EQ(p.text, "(h+h*h)");
  const std::vector<std::pair<int, double>> expected = {
      {2, 12.75}, {4, std::numbers::pi}, {6, 9.0}};
  EXPECT_EQ(p.written, expected);
}

// The evaluator reads number tokens through a fast exact path; it must give
// the number rule's own value for every token.
TEST(NumberTokenValue, AgreesWithTheNumberRule) {
  const std::string_view fixed[] = {"0",
                                    "5.",
                                    ".5",
                                    "0.1",
                                    "0.3",
                                    "2.675",
                                    "9007199254740993",
                                    "18446744073709551615",
                                    "9999999999999999999",
                                    "12345678901234567890123",
                                    "0.000000000000000000000000001",
                                    "0.0000000000000000000000000001",
                                    "1.00000000000000011102230246251565404236316680908203125",
                                    "000000000000000000000000000000042.5"};
  for (const auto token : fixed)
    EXPECT_EQ(NumberTokenValue(token), platform::ReadNumber(token)) << token;

  std::mt19937 random(20240613);
  for (int round = 0; round < 20000; ++round) {
    std::string token;
    const int before = static_cast<int>(random() % 22);
    const int after = static_cast<int>(random() % 30);
    for (int k = 0; k < before; ++k) token += static_cast<char>('0' + random() % 10);
    if (random() % 4 != 0) {
      token += '.';
      for (int k = 0; k < after; ++k) token += static_cast<char>('0' + random() % 10);
    }
    if (token.find_first_of("0123456789") == std::string::npos) token += '7';
    ASSERT_EQ(NumberTokenValue(token), platform::ReadNumber(token)) << token;
  }
}

}  // namespace
}  // namespace evaluator
