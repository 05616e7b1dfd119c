# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers shared by every folder: tests, programs.

# dg_add_test(NAME SOURCES... LIBS ...): one GoogleTest binary run by CTest on
# Qt's offscreen platform.
function(dg_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
