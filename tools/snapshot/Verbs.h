// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot tool's vocabulary: one row per verb with its syntax, one line
// of help and its handler. The usage text is printed from the same table.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "features/PanelMenus.h"
#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

struct Verb {
  std::string_view name;    // before the colon; empty for FIELD=TEXT
  std::string_view syntax;  // as the usage shows it
  std::string_view help;
  Handler handler;
};

std::span<const Verb> Verbs();

// Between two runs' actions: the first run's program ends and the second
// starts afresh in the same process, which prints kRestartLine between them.
inline constexpr std::string_view kRestart = "restart:";
inline constexpr std::string_view kRestartLine = "restart";

// Applies one action with its verb's handler. An action without a colon
// before its first "=" is FIELD=TEXT (the text may hold colons). Returns false
// with "unknown action: ACTION" in error for an action of no verb.
bool ApplyAction(platform::Application& app, const platform::ProgramMenus& menus,
                 std::string_view text, std::string& error);

void PrintUsage(std::ostream& out);

}  // namespace snapshot
