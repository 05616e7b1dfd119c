// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a settings file (fuzz/SettingsCheck.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/SettingsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadAndWriteBack(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
