// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts: the page of each kind of surface program, its worked
// examples (which must draw without a message), the Czech page (the same
// formulas and outline), the README's formula section (the same text), and
// the programs' one-line descriptions.

#include "features/help/HelpText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "evaluator/Calcul.h"

namespace help {
namespace {

std::string Read(const std::string& relative) {
  std::ifstream in(std::string(DG_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& Language() {
  static const std::string text = Read("docs/formula-language.md");
  return text;
}

const std::string& CzechLanguage() {
  static const std::string text = Read("docs/formula-language.cs.md");
  return text;
}

// The words that tell each kind's subsections apart, in one page.
struct Page {
  const std::string* text;
  const char* parametricOnly;
  const char* graphOnly;
  const char* shared;
};

std::vector<Page> Pages() {
  return {{&Language(), "`r` and `s`", "`x` and `y`", "### Surprises and the right way"},
          {&CzechLanguage(), "`r` a `s`", "`x` a `y`", "### Překvapení a správný zápis"}};
}

TEST(LanguagePage, KeepsOnlyThisKindsSubsections) {
  for (const Page& page : Pages()) {
    SCOPED_TRACE(page.shared);
    const std::string parametric = LanguagePage(*page.text, FormulaKind::Parametric);
    const std::string graph = LanguagePage(*page.text, FormulaKind::Graph);
    EXPECT_NE(parametric.find(page.parametricOnly), std::string::npos);
    EXPECT_EQ(parametric.find(page.graphOnly), std::string::npos);
    EXPECT_EQ(parametric.find("f(x,y)="), std::string::npos);
    EXPECT_NE(graph.find(page.graphOnly), std::string::npos);
    EXPECT_EQ(graph.find(page.parametricOnly), std::string::npos);
    // What both kinds share stays, up to the end of the text.
    for (const std::string* kept : {&parametric, &graph}) {
      EXPECT_NE(kept->find(page.shared), std::string::npos);
      EXPECT_NE(kept->find("`2^3^2`"), std::string::npos);
    }
  }
}

// What a student types: the code spans (`...`) in order.
std::vector<std::string> CodeSpans(const std::string& text) {
  std::vector<std::string> spans;
  for (std::size_t at = text.find('`'); at != std::string::npos;) {
    const std::size_t end = text.find('`', at + 1);
    if (end == std::string::npos) break;
    spans.push_back(text.substr(at + 1, end - at - 1));
    at = text.find('`', end + 1);
  }
  return spans;
}

// The outline: heading levels and the number of cells of each table row.
std::vector<std::string> Outline(const std::string& text) {
  std::vector<std::string> outline;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind('#', 0) == 0) outline.push_back(line.substr(0, line.find(' ')));
    if (line.rfind('|', 0) == 0)
      outline.push_back(std::to_string(std::count(line.begin(), line.end(), '|')) + " |");
  }
  return outline;
}

// The Czech page says what the English one says: the same outline, the same
// formulas and names in the same places, the same examples but their names.
TEST(LanguagePage, TheCzechPageAgreesWithTheEnglish) {
  EXPECT_EQ(Outline(CzechLanguage()), Outline(Language()));
  EXPECT_EQ(CodeSpans(CzechLanguage()), CodeSpans(Language()));
  for (const FormulaKind kind : {FormulaKind::Parametric, FormulaKind::Graph}) {
    const auto english = WorkedExamples(Language(), kind);
    const auto czech = WorkedExamples(CzechLanguage(), kind);
    ASSERT_EQ(czech.size(), english.size());
    for (std::size_t k = 0; k < english.size(); ++k) {
      EXPECT_EQ(czech[k].formulas, english[k].formulas);
      EXPECT_EQ(czech[k].limits, english[k].limits);
      EXPECT_NE(czech[k].name, english[k].name);
    }
  }
}

TEST(LanguagePage, DropsAMarkedSubsectionUpToTheNextHeading) {
  const std::string text =
      "### A\nshared\n#### Graph programs\ngraph only\n#### Parametric programs\nmine\n"
      "### B\nshared too\n";
  EXPECT_EQ(LanguagePage(text, FormulaKind::Parametric),
            "### A\nshared\n#### Parametric programs\nmine\n### B\nshared too\n");
}

// Each example, sampled over its ranges as the panel samples them, gives
// no message: "Start" draws it without an error box.
TEST(WorkedExamples, ThreePerKindEachEvaluatesOverItsRanges) {
  for (const FormulaKind kind : {FormulaKind::Parametric, FormulaKind::Graph}) {
    // The Czech page's examples are the same (TheCzechPageAgreesWithTheEnglish).
    const std::vector<WorkedExample> examples = WorkedExamples(Language(), kind);
    ASSERT_EQ(examples.size(), 3u);
    const int formulas = kind == FormulaKind::Parametric ? 3 : 1;
    for (const WorkedExample& example : examples) {
      SCOPED_TRACE(example.name);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(example.formulas[k].empty(), k >= formulas);
      const double from1 = std::stod(example.limits[0]), to1 = std::stod(example.limits[1]);
      const double from2 = std::stod(example.limits[2]), to2 = std::stod(example.limits[3]);
      ASSERT_LT(from1, to1);
      ASSERT_LT(from2, to2);
      evaluator::TCalculForm form;
      for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
          const double u = from1 + (to1 - from1) * i / 20, w = from2 + (to2 - from2) * j / 20;
          (kind == FormulaKind::Parametric ? form.R : form.X) = u;
          (kind == FormulaKind::Parametric ? form.S : form.Y) = w;
          for (int k = 0; k < formulas; ++k) {
            double value = 0;
            std::string errorText;
            evaluator::EvaluateFormula(form, example.formulas[k], value, errorText);
            ASSERT_EQ(errorText, "") << example.formulas[k] << " at " << u << ", " << w;
          }
        }
    }
  }
}

// The README's formula section is the language text itself.
TEST(LanguageText, ReadmeSectionIsTheSame) {
  const std::string readme = Read("README.md");
  const std::string begin = "<!-- formula language begin -->\n";
  const std::string end = "<!-- formula language end -->";
  const auto from = readme.find(begin), to = readme.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), Language())
      << "copy docs/formula-language.md into the README between the markers";
}

TEST(ProgramDescription, ReadsTheThirdColumnOfTheProgramsLine) {
  const std::string list = Read("packaging/programs.txt");
  EXPECT_EQ(ProgramDescription(list, "NormalCuboid"), "the box in orthographic axonometry");
  EXPECT_EQ(ProgramDescription(list, "CuboidSpin"),
            "a box turning once about the line through two typed points");
  EXPECT_EQ(ProgramDescription(list, "Normal"), std::nullopt);
  EXPECT_EQ(ProgramDescription("# program|actions|what\nA|x|first\n", "A"), "first");
}

TEST(ProgramDescription, ReadsTheCzechColumnAndFallsBackToEnglish) {
  const std::string list = Read("packaging/programs.txt");
  EXPECT_EQ(ProgramDescription(list, "NormalCuboid", DescriptionLanguage::Czech),
            "kvádr v pravoúhlé axonometrii");
  EXPECT_EQ(ProgramDescription(list, "TriangleMirror", DescriptionLanguage::Czech),
            "rovinný trojúhelník a jeho obraz v osové souměrnosti");
  const struct {
    const char* list;
    DescriptionLanguage language;
    std::optional<std::string> expected;
  } cases[] = {
      {"A|x|first|první\n", DescriptionLanguage::English, "first"},
      {"A|x|first|první\n", DescriptionLanguage::Czech, "první"},
      {"A|x|first| \n", DescriptionLanguage::Czech, "first"},
      {"A|x|first\n", DescriptionLanguage::Czech, "first"},
      {"A|x\n", DescriptionLanguage::Czech, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramDescription(c.list, "A", c.language), c.expected) << c.list;
}

// Every program's line has both descriptions, and they differ.
TEST(ProgramDescription, EveryProgramIsDescribedInBothLanguages) {
  const std::string list = Read("packaging/programs.txt");
  std::istringstream lines(list);
  int programs = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::string program = line.substr(0, line.find('|'));
    const auto english = ProgramDescription(list, program);
    const auto czech = ProgramDescription(list, program, DescriptionLanguage::Czech);
    ASSERT_TRUE(english && czech) << program;
    EXPECT_FALSE(english->empty()) << program;
    EXPECT_NE(*english, *czech) << program;
    ++programs;
  }
  EXPECT_GT(programs, 0);
}

}  // namespace
}  // namespace help
