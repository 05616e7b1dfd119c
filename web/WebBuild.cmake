# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web edition's build (scripts/web.sh): one WebAssembly module holds
# every program, and each program's page starts the one it names. The
# libraries are the desktop's, from the same folders; the platform and the
# program pages' main are the browser's; no Qt, no tests of their own here
# (web/tests drives the pages in a browser).

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
# A library's sources are compiled a few at a time as one unit: each call of
# em++ costs about 0.7 processor seconds before any compiling, and the
# standard headers are read once per unit (about a third less work in all).
# File-local names must therefore differ within a library.
set(CMAKE_UNITY_BUILD ON)
include_directories(${CMAKE_SOURCE_DIR})
# Faults are C++ exceptions; long double is binary128 and printed as such.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The settings reader's JSON library, header-only, from the system's
# headers without the rest of them.
set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
if(NOT EXISTS ${json_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${json_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

set(DG_BENCHMARKS OFF)
function(dg_add_test)
endfunction()
function(dg_link_resources_only)
endfunction()
# A program: its panel library; its main is the page's (web/Main.cpp).
function(dg_add_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_panel STATIC ${sources})
  target_link_libraries(${name}_panel PUBLIC ${P_LIBS})
  set_property(GLOBAL APPEND PROPERTY DG_PROGRAMS ${name})
endfunction()

add_subdirectory(platform/core)
add_subdirectory(settings/core)
add_subdirectory(platform/web)
add_subdirectory(view3d/core)
add_subdirectory(view3d)
add_subdirectory(evaluator)
add_subdirectory(features/web)
add_subdirectory(view2d/core)
add_subdirectory(view2d)
add_subdirectory(programs)
add_subdirectory(web)
