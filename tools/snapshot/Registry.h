// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every deliverable the snapshot tool can run, by name.

#include <span>
#include <string_view>

#include "platform/Application.h"

namespace snapshot {

struct ProgramEntry {
  std::string_view name;
  platform::CreateProgramFunction create;
};

std::span<const ProgramEntry> Programs();

}  // namespace snapshot
