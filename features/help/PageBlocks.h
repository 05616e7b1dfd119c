// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A help page's markdown as blocks, for a platform that lays the page out
// itself (the browser): headings, paragraphs and tables, their texts runs of
// plain text and code (`...`). That is all the formula language pages use;
// any other markdown stays as written, and nothing becomes markup of the
// platform's.

#include <string>
#include <string_view>
#include <vector>

namespace help {

struct TextRun {
  std::string text;
  bool code = false;
};
using Runs = std::vector<TextRun>;

struct PageBlock {
  enum class Kind { Heading, Paragraph, Table };
  Kind kind = Kind::Paragraph;
  int level = 0;  // a heading's number of '#'
  Runs runs;      // a heading's or a paragraph's text
  // A table's rows of cells, its header row first.
  std::vector<std::vector<Runs>> rows;
};

// Lines of a paragraph join with a space; a blank line, a heading or a
// table ends it. A table's separator row ("|---|") is left out.
std::vector<PageBlock> PageBlocks(std::string_view markdown);

}  // namespace help
