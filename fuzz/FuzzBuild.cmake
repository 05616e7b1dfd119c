# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fuzz build (DG_FUZZ): the plain C++ libraries that the targets in
# fuzz/ test, compiled by clang with libFuzzer's coverage, AddressSanitizer
# and UndefinedBehaviorSanitizer, float division by zero included (the cores
# check their divisions before they divide). No Qt and no tests:
#   cmake -S . -B build-fuzz -G Ninja -DDG_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang and libFuzzer: -DCMAKE_CXX_COMPILER=clang++-14")
endif()
set(dg_sanitizers address,undefined,float-divide-by-zero)
# -O2 whatever the build type, and line tables for the reports' stack traces.
add_compile_options(-fsanitize=fuzzer-no-link,${dg_sanitizers} -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -O2 -g1)
add_link_options(-fsanitize=${dg_sanitizers})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_UNITY_BUILD ON)
include_directories(${CMAKE_SOURCE_DIR})
find_package(nlohmann_json 3.10 REQUIRED)

# The libraries' unit tests belong to the normal build.
function(dg_add_test)
endfunction()

add_subdirectory(platform/core)
add_subdirectory(settings/core)
add_subdirectory(evaluator)
add_subdirectory(fuzz)
