#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets into fuzz/out/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer: the formula evaluator and the settings-file
# reader (plain C++ with the header-only JSON library). Not part of the CMake build.
# Run:  fuzz/out/formula_fuzz -max_total_time=300 -dict=fuzz/formula.dict fuzz/out/corpus fuzz/corpus
#       fuzz/out/settings_fuzz -max_total_time=600 -dict=fuzz/settings.dict \
#         fuzz/out/settings-corpus fuzz/settings-corpus
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out="$here/out"
mkdir -p "$out"
cxx=${CXX:-}
if [ -z "$cxx" ]; then
  cxx=$(command -v clang++ || command -v clang++-14 || true)
fi
if [ -z "$cxx" ]; then
  echo "build.sh: clang++ not found (Debian: apt-get install clang)" >&2
  exit 1
fi
"$cxx" -std=c++20 -O1 -g -Wall -Wextra \
  -fsanitize=fuzzer,address,undefined,float-divide-by-zero -fno-sanitize-recover=all \
  -I"$root" \
  "$here/FormulaFuzz.cpp" \
  "$root/evaluator/Calcul.cpp" "$root/evaluator/Encode.cpp" \
  "$root/evaluator/Syntax.cpp" "$root/evaluator/Reduce.cpp" "$root/evaluator/Circular.cpp" \
  "$root/platform/core/Fault.cpp" "$root/platform/core/NumberText.cpp" \
  -o "$out/formula_fuzz"
echo "built $out/formula_fuzz"
"$cxx" -std=c++20 -O1 -g -Wall -Wextra \
  -fsanitize=fuzzer,address,undefined,float-divide-by-zero -fno-sanitize-recover=all \
  -I"$root" \
  "$here/SettingsFuzz.cpp" \
  "$root/settings/core/Settings.cpp" "$root/settings/core/SettingsFile.cpp" \
  "$root/settings/core/PanelCheck.cpp" "$root/settings/core/JsonDialect.cpp" \
  "$root/settings/core/JsonObject.cpp" "$root/settings/core/Message.cpp" \
  "$root/settings/core/Utf8.cpp" "$root/settings/core/CNumbers.cpp" \
  -o "$out/settings_fuzz"
echo "built $out/settings_fuzz"
