# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers shared by every folder: tests, programs.

# dg_add_test(NAME SOURCES... LIBS ...): one GoogleTest binary run by CTest on
# Qt's offscreen platform.
#
# EACH: every test of the executable becomes a test of its own, NAME.TEST,
# with the PROPERTIES given: cases that each take long (child processes, a
# sanitizer build) then run side by side, each within its own time limit.
function(dg_add_test name)
  cmake_parse_arguments(T "EACH" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${DG_TEST_OPTIMIZATION})
  # All of a test's sources compile as one unit (CMAKE_UNITY_BUILD makes
  # units of eight elsewhere), so that the inline code of GoogleTest and of
  # the headers they share is compiled once per test, not once per file.
  # File-local names must therefore differ within a test.
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
  if(T_EACH)
    include(GoogleTest)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${T_PROPERTIES})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${T_PROPERTIES})
  endif()
endfunction()

# dg_add_program(NAME LIBS ...): a deliverable. Every .cpp of the folder but
# main.cpp forms the library NAME_panel (linked by the snapshot tool too); the
# executable NAME is main.cpp. The folder's namespace NAME defines
# void CreateProgram(platform::Application&).
function(dg_add_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_panel STATIC ${sources})
  target_link_libraries(${name}_panel PUBLIC ${P_LIBS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_panel)
  set_property(GLOBAL APPEND PROPERTY DG_PROGRAMS ${name})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# dg_link_resources_only(TARGET): the Qt resources of the static library
# TARGET (qt_add_resources) reach its users as objects to link only. Qt
# passes them on with Qt Core's include directories, which would give every
# user of the platform or the help layer, the frames and programs too, Qt's
# headers.
function(dg_link_resources_only target)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  list(TRANSFORM interface REPLACE "^(${target}_resources_[0-9]+)$" "$<LINK_ONLY:\\1>")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${interface}")
endfunction()
