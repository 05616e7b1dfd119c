// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The blocks the browser lays a help page out from: a fixture with each
// kind of block and the edges of code spans and tables, and the real pages,
// whose tables must keep their columns in every row.

#include "features/help/PageBlocks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "features/help/HelpText.h"

namespace help {
namespace {

// The runs as text, code in backticks again: "a `b` c".
std::string Shown(const Runs& runs) {
  std::string text;
  for (const TextRun& run : runs) text += run.code ? '`' + run.text + '`' : run.text;
  return text;
}

TEST(PageBlocks, HeadingsParagraphsAndTables) {
  const std::vector<PageBlock> blocks = PageBlocks(
      "### Numbers\n"
      "Digits `2.5` with\n"
      "  a point, not `1E-5`.\r\n"
      "\n"
      "| Typed | Read as | Write instead |\n"
      "|---|:--:|---|\n"
      "| `s*r`, `s+r` | S, R | `r*s` |\n"
      "| `0^0.5` | 0 | |\n"
      "An odd ` backtick\n"
      "#### Graph programs\n"
      "#not a heading\n");
  ASSERT_EQ(blocks.size(), 6U);
  EXPECT_EQ(blocks[0].kind, PageBlock::Kind::Heading);
  EXPECT_EQ(blocks[0].level, 3);
  EXPECT_EQ(Shown(blocks[0].runs), "Numbers");
  EXPECT_EQ(blocks[1].kind, PageBlock::Kind::Paragraph);
  ASSERT_EQ(blocks[1].runs.size(), 5U);
  EXPECT_TRUE(blocks[1].runs[1].code);
  EXPECT_EQ(blocks[1].runs[1].text, "2.5");
  EXPECT_EQ(Shown(blocks[1].runs), "Digits `2.5` with a point, not `1E-5`.");

  ASSERT_EQ(blocks[2].kind, PageBlock::Kind::Table);
  const auto& rows = blocks[2].rows;
  ASSERT_EQ(rows.size(), 3U);  // without the separator
  for (const auto& row : rows) EXPECT_EQ(row.size(), 3U);
  EXPECT_EQ(Shown(rows[0][2]), "Write instead");
  EXPECT_EQ(Shown(rows[1][0]), "`s*r`, `s+r`");
  EXPECT_EQ(rows[1][0].size(), 3U);
  EXPECT_TRUE(rows[2][2].empty());

  EXPECT_EQ(Shown(blocks[3].runs), "An odd ` backtick");
  EXPECT_FALSE(blocks[3].runs[0].code);
  EXPECT_EQ(blocks[4].level, 4);
  EXPECT_EQ(Shown(blocks[4].runs), "Graph programs");
  EXPECT_EQ(blocks[5].kind, PageBlock::Kind::Paragraph);
  EXPECT_EQ(Shown(blocks[5].runs), "#not a heading");
}

std::string Read(const std::string& relative) {
  std::ifstream in(std::string(DG_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PageBlocks, ThePagesTablesKeepTheirColumns) {
  for (const char* file : {"docs/formula-language.md", "docs/formula-language.cs.md"})
    for (const FormulaKind kind : {FormulaKind::Parametric, FormulaKind::Graph}) {
      SCOPED_TRACE(file);
      const std::string markdown = Read(file);
      ASSERT_FALSE(markdown.empty());
      int tables = 0;
      for (const PageBlock& block : PageBlocks(LanguagePage(markdown, kind))) {
        if (block.kind != PageBlock::Kind::Table) continue;
        ++tables;
        for (const auto& row : block.rows) EXPECT_EQ(row.size(), block.rows.front().size());
      }
      EXPECT_EQ(tables, 4);  // operators, functions, surprises, examples
    }
}

}  // namespace
}  // namespace help
