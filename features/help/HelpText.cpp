// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/HelpText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace help {
namespace {

// The headings of each kind's subsections, in the English and the Czech page.
constexpr std::array<std::string_view, 2> kParametricHeadings = {"#### Parametric programs",
                                                                 "#### Parametrické programy"};
// Whole lines are compared with these, so a heading reworded in a page must be changed here too.
// Otherwise its subsection would show for both kinds and its examples would not be found.
constexpr std::array<std::string_view, 2> kGraphHeadings = {"#### Graph programs",
                                                            "#### Programy grafů funkcí"};

// The text's lines, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, which must outlive them. A last line without a line end still
  // counts, and a closing line end adds no empty line: "a\nb" and "a\nb\n" both give two lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Backticks go as well as blanks, so a cell typed as code, "`r*s`", gives the bare formula r*s.
// The '\r' is what a CRLF file leaves at the end of a line.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '`')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '`' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The number of leading "#" of a heading line, 0 for other lines.
int HeadingLevel(std::string_view line) {
  int level = 0;
  while (level < static_cast<int>(line.size()) && line[level] == '#') ++level;
  // A space must follow the signs: "### A" gives 3, while "#A" and a bare "###" give 0.
  return level < static_cast<int>(line.size()) && line[level] == ' ' ? level : 0;
}

bool IsHeadingOf(FormulaKind kind, std::string_view line) {
  const auto& headings = kind == FormulaKind::Parametric ? kParametricHeadings : kGraphHeadings;
  return std::find(headings.begin(), headings.end(), Trim(line)) != headings.end();
}

FormulaKind Other(FormulaKind kind) {
  return kind == FormulaKind::Parametric ? FormulaKind::Graph : FormulaKind::Parametric;
}

// The cells of a table row "| a | b |".
std::vector<std::string_view> Cells(std::string_view row) {
  std::vector<std::string_view> cells;
  row = Trim(row);
  if (row.empty() || row.front() != '|') return cells;
  row.remove_prefix(1);
  while (!row.empty()) {
    const std::size_t bar = row.find('|');
    cells.push_back(Trim(row.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    row.remove_prefix(bar + 1);
  }
  // The closing bar makes no cell, as the loop stops at the empty rest. What goes here is a blank
  // last cell: "| a | |" gives only "a".
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

}  // namespace

std::string LanguagePage(std::string_view markdown, FormulaKind kind) {
  std::string page;
  bool skipping = false;
  for (const std::string_view line : Lines(markdown)) {
    const int level = HeadingLevel(line);
    // Each heading of level 1 to 4 decides afresh, so a skipped subsection ends at the next such
    // heading, whatever its level. Deeper headings belong to the subsection they stand in and are
    // kept or dropped with it.
    if (level > 0 && level <= 4) skipping = IsHeadingOf(Other(kind), line);
    if (skipping) continue;
    page.append(line);
    page += '\n';
  }
  return page;
}

std::vector<WorkedExample> WorkedExamples(std::string_view markdown, FormulaKind kind) {
  std::vector<WorkedExample> examples;
  bool inside = false;
  int row = 0;  // table rows seen: the header and the separator come first
  const std::size_t formulaCount = kind == FormulaKind::Parametric ? 3 : 1;
  for (const std::string_view line : Lines(markdown)) {
    const int level = HeadingLevel(line);
    if (level > 0 && level <= 4) {
      // Once a subsection has given examples, a later one with the same heading is ignored.
      inside = IsHeadingOf(kind, line) && examples.empty();
      row = 0;
      continue;
    }
    if (!inside) continue;
    const std::vector<std::string_view> cells = Cells(line);
    if (cells.empty()) continue;
    // The count must rise for every table row, so it stands first in the test. A parametric row
    // needs 1 + 3 + 4 = 8 cells and a graph row 1 + 1 + 4 = 6; rows of another width are passed
    // over.
    if (row++ < 2 || cells.size() != 1 + formulaCount + 4) continue;
    WorkedExample example;
    example.name = cells[0];
    // For a graph program only formulas[0] is set, and the other two stay empty.
    for (std::size_t k = 0; k < formulaCount; ++k) example.formulas[k] = cells[1 + k];
    for (std::size_t k = 0; k < 4; ++k) example.limits[k] = cells[1 + formulaCount + k];
    examples.push_back(std::move(example));
  }
  return examples;
}

std::optional<std::string> ProgramDescription(std::string_view programList,
                                              std::string_view program,
                                              DescriptionLanguage language) {
  for (const std::string_view line : Lines(programList)) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t first = line.find('|');
    // The whole name before the first bar must match, so "Normal" does not find the line of
    // "NormalCuboid".
    if (first == std::string_view::npos || line.substr(0, first) != program) continue;
    const std::size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(second + 1);
    // Without a third bar, third is npos and substr takes the whole rest: "A|x|first" gives
    // "first" in either language.
    const std::size_t third = rest.find('|');
    const std::string_view english = Trim(rest.substr(0, third));
    if (language == DescriptionLanguage::Czech && third != std::string_view::npos) {
      const std::string_view czech = Trim(rest.substr(third + 1));
      if (!czech.empty()) return std::string(czech);
    }
    return std::string(english);
  }
  return std::nullopt;
}

}  // namespace help
