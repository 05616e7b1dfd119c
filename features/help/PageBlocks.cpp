// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/PageBlocks.h"

#include <cstddef>

namespace help {
namespace {

// Unlike Trim in HelpText.cpp this keeps backticks, which Inline still needs to find the code
// spans.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The number of leading '#' of a heading line (1 to 6), 0 for other lines.
int BlockHeadingLevel(std::string_view line) {
  std::size_t level = 0;
  while (level < line.size() && line[level] == '#') ++level;
  // "#not a heading" has no space after the sign and seven signs are too many; both give 0 and
  // become paragraph text.
  return level >= 1 && level <= 6 && level < line.size() && line[level] == ' '
             ? static_cast<int>(level)
             : 0;
}

// Plain text and code spans; a backtick without its partner stays as text.
Runs Inline(std::string_view text) {
  Runs runs;
  const auto add = [&runs](std::string_view part, bool code) {
    if (part.empty()) return;
    // Neighbouring runs of one kind are merged, so text and code alternate in the result. In "a ``
    // b" the empty code span is dropped and both sides become one text run.
    if (!runs.empty() && runs.back().code == code)
      runs.back().text += part;
    else
      runs.push_back({std::string(part), code});
  };
  while (!text.empty()) {
    const std::size_t open = text.find('`');
    // Without an opening backtick close becomes npos too, so the one test below covers a missing
    // opener and a missing partner.
    const std::size_t close = open == std::string_view::npos ? open : text.find('`', open + 1);
    if (close == std::string_view::npos) {
      add(text, false);
      break;
    }
    add(text.substr(0, open), false);
    add(text.substr(open + 1, close - open - 1), true);
    text.remove_prefix(close + 1);
  }
  return runs;
}

// The cells between the bars of "| a | b |".
std::vector<std::string_view> RowCells(std::string_view row) {
  std::vector<std::string_view> cells;
  // The row must begin with a bar, as PageBlocks has checked; remove_prefix on an empty view is
  // undefined.
  row.remove_prefix(1);
  // Only the closing bar goes, so a blank last cell is kept and the row keeps its width: "| a | |"
  // gives "a" and an empty cell.
  if (!row.empty() && row.back() == '|') row.remove_suffix(1);
  while (true) {
    const std::size_t bar = row.find('|');
    cells.push_back(TrimBlanks(row.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    row.remove_prefix(bar + 1);
  }
  return cells;
}

bool IsSeparator(const std::vector<std::string_view>& cells) {
  for (const std::string_view cell : cells)
    if (cell.empty() || cell.find_first_not_of(":-") != std::string_view::npos) return false;
  return true;
}

}  // namespace

std::vector<PageBlock> PageBlocks(std::string_view markdown) {
  std::vector<PageBlock> blocks;
  std::string paragraph;
  // Does nothing when no text is waiting, so it can be called at every possible end of a
  // paragraph.
  const auto endParagraph = [&] {
    if (paragraph.empty()) return;
    blocks.push_back({PageBlock::Kind::Paragraph, 0, Inline(paragraph), {}});
    paragraph.clear();
  };
  bool inTable = false;
  while (!markdown.empty()) {
    const std::size_t end = markdown.find('\n');
    const std::string_view line = TrimBlanks(markdown.substr(0, end));
    // The last line may lack a line end; npos + 1 would wrap to 0, remove nothing and loop for
    // ever.
    markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
    const bool row = !line.empty() && line.front() == '|';
    if (!row) inTable = false;
    if (line.empty()) {
      endParagraph();
    } else if (const int level = BlockHeadingLevel(line); level > 0) {
      endParagraph();
      blocks.push_back({PageBlock::Kind::Heading, level, Inline(TrimBlanks(line.substr(level))), {}});
    } else if (row) {
      endParagraph();
      const std::vector<std::string_view> cells = RowCells(line);
      // A separator is looked for only after a table's first row, which is therefore kept whatever
      // it holds.
      if (inTable && IsSeparator(cells)) continue;
      if (!inTable) blocks.push_back({PageBlock::Kind::Table, 0, {}, {}});
      inTable = true;
      // While inTable holds, the last block is this table, because every line that is not a row
      // clears the flag before another block can be added.
      std::vector<Runs>& shown = blocks.back().rows.emplace_back();
      for (const std::string_view cell : cells) shown.push_back(Inline(cell));
    } else {
      if (!paragraph.empty()) paragraph += ' ';
      paragraph += line;
    }
  }
  // Text that ends without a blank line still has its last paragraph waiting here.
  endParagraph();
  return blocks;
}

}  // namespace help
