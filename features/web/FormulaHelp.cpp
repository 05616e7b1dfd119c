// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/FormulaHelp.h"

#include <nlohmann/json.hpp>

#include "features/help/PageBlocks.h"
#include "platform/web/Translation.h"

// The page's side (page.js): the dialog, from its layout.
extern "C" void dg_formula_help(int id, const char* layout);

namespace platform {
namespace {

// The texts of the desktop's window, in its context.
constexpr char kFormulaHelpContext[] = "FormulaHelp";
// These three are only marked here; Show translates them each time it is called.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("FormulaHelp", "Formula language");
constexpr const char* kFill = QT_TRANSLATE_NOOP("FormulaHelp", "Fill the panel with:");
constexpr const char* kFillTip = QT_TRANSLATE_NOOP(
    "FormulaHelp", "Puts this example's formulas and ranges into the panel; \"Start\" draws it.");

// Runs as [{"t": TEXT, "code": true}, ...].
nlohmann::json RunsJson(const help::Runs& runs) {
  // Starts as an explicit array, so that no runs give [] and not null.
  nlohmann::json shown = nlohmann::json::array();
  for (const help::TextRun& run : runs) {
    // A braced list of pairs that each begin with a string becomes a JSON object; the double
    // braces are needed for that.
    nlohmann::json item = {{"t", run.text}};
    // Plain text leaves the key out instead of sending false.
    if (run.code) item["code"] = true;
    shown.push_back(std::move(item));
  }
  return shown;
}

// {"heading": LEVEL, "runs": RUNS}, {"runs": RUNS} or {"table": [[RUNS, ...], ...]}.
nlohmann::json BlocksJson(std::string_view markdown) {
  nlohmann::json blocks = nlohmann::json::array();
  for (const help::PageBlock& block : help::PageBlocks(markdown)) {
    using Kind = help::PageBlock::Kind;
    if (block.kind == Kind::Table) {
      nlohmann::json rows = nlohmann::json::array();
      for (const auto& row : block.rows) {
        nlohmann::json cells = nlohmann::json::array();
        for (const help::Runs& cell : row) cells.push_back(RunsJson(cell));
        rows.push_back(std::move(cells));
      }
      blocks.push_back({{"table", std::move(rows)}});
    } else {
      nlohmann::json shown = {{"runs", RunsJson(block.runs)}};
      // Other blocks that are not tables have no "heading" key, and its absence marks them as
      // ordinary text.
      if (block.kind == Kind::Heading) shown["heading"] = block.level;
      blocks.push_back(std::move(shown));
    }
  }
  return blocks;
}

}  // namespace

// Page and examples are taken from the same source and kind, so the examples offered belong to the
// page shown.
FormulaHelp::FormulaHelp(help::FormulaKind kind, bool czech) {
  const std::string_view source = FormulaLanguageSource(czech);
  page_ = help::LanguagePage(source, kind);
  examples_ = help::WorkedExamples(source, kind);
}

void FormulaHelp::Show(int elementId, std::string_view exampleCommand) const {
  nlohmann::json examples = nlohmann::json::array();
  const std::string tip = Translated(kFormulaHelpContext, kFillTip);
  // The number is the index into examples_: with the command "fill", the first two examples send
  // "fill0" and "fill1", and Example(1) finds the second.
  for (std::size_t n = 0; n < examples_.size(); ++n)
    examples.push_back({{"title", examples_[n].name},
                        {"tip", tip},
                        {"command", std::string(exampleCommand) + std::to_string(n)}});
  const nlohmann::json layout = {{"title", Translated(kFormulaHelpContext, kTitle)},
                                 {"blocks", BlocksJson(page_)},
                                 {"fill", Translated(kFormulaHelpContext, kFill)},
                                 {"examples", std::move(examples)}};
  // dump() throws on text that is not valid UTF-8. Its result lives only until the call returns.
  dg_formula_help(elementId, layout.dump().c_str());
}

const help::WorkedExample* FormulaHelp::Example(std::size_t n) const {
  // The index comes back from the page, so it is checked against the size. The pointer is into
  // examples_ and lasts no longer than this object.
  return n < examples_.size() ? &examples_[n] : nullptr;
}

}  // namespace platform
