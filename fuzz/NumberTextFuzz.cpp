// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a panel field's text, read by
// ReadNumber, and the two-decimal text FormatFixed2 of the value read and of
// the double in the input's first eight bytes, each against the plain
// computation of the same rule (fuzz/ExactDecimal.h): the double to the bit
// (the sign of zero too), the overflow fault, the text.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/ExactDecimal.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"

namespace {

void CheckFixed2(double value) {
  if (!std::isfinite(value)) return;
  const std::string got = platform::FormatFixed2(value);
  const std::string expected = fuzz::FormatFixed2Exactly(value);
  if (got == expected) return;
  std::fprintf(stderr, "FormatFixed2(%a) is \"%s\", not \"%s\"\n", value, got.c_str(),
               expected.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<double> got;
  try {
    got = platform::ReadNumber(text);
  } catch (const platform::Fault& fault) {
    if (fault.Kind() != platform::FaultKind::Overflow) {
      std::fprintf(stderr, "ReadNumber raised \"%s\"\n", fault.what());
      std::abort();
    }
  }
  const std::optional<double> expected = fuzz::ReadNumberExactly(text);
  const auto bits = [](const std::optional<double>& v) {
    return v ? std::bit_cast<std::uint64_t>(*v) : 0;
  };
  if (got.has_value() != expected.has_value() || bits(got) != bits(expected)) {
    std::fprintf(stderr, "ReadNumber gives %a, the exact rule %a (nan: the overflow)\n",
                 got.value_or(NAN), expected.value_or(NAN));
    std::abort();
  }
  if (got) CheckFixed2(*got);
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    CheckFixed2(value);
  }
  return 0;
}
