// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs that the site's module holds, by name.

#include <string_view>
#include <vector>

#include "platform/Application.h"

namespace web {

struct Program {
  std::string_view name;
  platform::CreateProgramFunction create;
};

const std::vector<Program>& Programs();

}  // namespace web
