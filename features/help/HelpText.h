// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help texts as plain text: the formula language page for one kind of
// surface program, its worked examples, and a program's one-line
// description. The texts themselves are files of the source tree that the
// build embeds; these functions only select from them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace help {

// Which variables a surface program's formulas use.
enum class FormulaKind { Parametric, Graph };

// The page as the help window shows it: the text without the subsections
// ("#### ...") of the other kind. The English and the Czech page name the
// subsections of a kind with their own headings.
std::string LanguagePage(std::string_view markdown, FormulaKind kind);

// One worked example: its name, its formulas (x y z, or f and two empty)
// and the ranges of the two variables (from, to, from, to), as typed.
struct WorkedExample {
  std::string name;
  std::array<std::string, 3> formulas;
  std::array<std::string, 4> limits;
};

// The rows of the example table of the kind's subsection.
std::vector<WorkedExample> WorkedExamples(std::string_view markdown, FormulaKind kind);

// The language of a program's description: the list holds an English and a
// Czech one.
enum class DescriptionLanguage { English, Czech };

// The one-line description of program in the list of programs
// ("name|snapshot actions|English|Czech" lines, "#" starts a comment); the
// English one where the Czech one is missing.
std::optional<std::string> ProgramDescription(
    std::string_view programList, std::string_view program,
    DescriptionLanguage language = DescriptionLanguage::English);

}  // namespace help
