# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Precompiled headers. Most of a translation unit's compile time is spent in
# the headers of Qt, GoogleTest and the standard library, the same in nearly
# every file. Each family of targets with the same compile flags shares one
# precompiled header, made once per build directory by a small donor target
# (dg_pch_*) and taken over with REUSE_FROM. GCC takes a precompiled header
# only when the flags it was made with match (-fPIC, the defines, the
# sanitizers); otherwise it warns (-Winvalid-pch, added by CMake) and parses
# the headers as before, so a warning here means a family needs its own donor.
#
# The family of a target follows what it compiles with, looked up once the
# whole project is read (dg_assign_precompiled_headers), so a new library,
# program or test needs nothing: plain C++ (std), the platform's Qt modules
# (qt), Qt Widgets alone (widgets: the help layer, the tools, the tests), and
# each of them with GoogleTest (std_test, qt_test, widgets_test). A target
# that links another set of Qt modules (their defines differ) goes without, as
# does a target with the property DG_NO_PCH. A library's private links do not
# count for what links it: the frames compile without Qt, whose headers the
# platform links privately.

set(DG_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional>
               <memory> <optional> <string> <string_view> <utility> <vector>)
set(DG_PCH_QT <QApplication> <QCoreApplication> <QWidget> <QLabel> <QLineEdit> <QPushButton>
              <QRadioButton> <QSlider> <QTimer> <QImage> <QPainter> <QString> <QKeyEvent>
              <QMouseEvent> <QMenu> <QMenuBar> <QAction> <QFile> <QDir> <QFileInfo> <QLocale>
              <QTranslator>)
set(DG_PCH_TEST <gtest/gtest.h>)

set(dg_pch_source ${CMAKE_CURRENT_LIST_DIR}/PrecompiledDonor.cpp)
add_library(dg_pch_std OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_precompile_headers(dg_pch_std PRIVATE ${DG_PCH_STD})
add_library(dg_pch_std_test OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_link_libraries(dg_pch_std_test PRIVATE GTest::gtest)
target_precompile_headers(dg_pch_std_test PRIVATE ${DG_PCH_STD} ${DG_PCH_TEST})
add_library(dg_pch_qt OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_link_libraries(dg_pch_qt PRIVATE Qt6::Widgets Qt6::Svg Qt6::PrintSupport)
target_precompile_headers(dg_pch_qt PRIVATE ${DG_PCH_STD} ${DG_PCH_QT})
add_library(dg_pch_qt_test OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_link_libraries(dg_pch_qt_test PRIVATE Qt6::Widgets Qt6::Svg Qt6::PrintSupport GTest::gtest)
target_precompile_headers(dg_pch_qt_test PRIVATE ${DG_PCH_STD} ${DG_PCH_QT} ${DG_PCH_TEST})
add_library(dg_pch_widgets OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_link_libraries(dg_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(dg_pch_widgets PRIVATE ${DG_PCH_STD} ${DG_PCH_QT})
add_library(dg_pch_widgets_test OBJECT EXCLUDE_FROM_ALL ${dg_pch_source})
target_link_libraries(dg_pch_widgets_test PRIVATE Qt6::Widgets GTest::gtest)
target_precompile_headers(dg_pch_widgets_test PRIVATE ${DG_PCH_STD} ${DG_PCH_QT} ${DG_PCH_TEST})

# The tests' donors take the tests' optimisation (DG_TEST_OPTIMIZATION).
foreach(family std qt widgets)
  target_compile_options(dg_pch_${family}_test PRIVATE ${DG_TEST_OPTIMIZATION})
endforeach()

# dg_link_closure(TARGET OUT): every target whose usage TARGET compiles with:
# what it links, and what those of the project's own libraries pass on to
# their users (not what they link privately; imported targets are not
# followed).
function(dg_link_closure target out)
  set(seen ${target})
  get_target_property(queue ${target} LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue t)
    if(NOT t OR t MATCHES "NOTFOUND$" OR t MATCHES "^\\$<" OR NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND queue ${interface})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(dg_assign_precompiled_headers)
  dg_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^dg_pch_")
      continue()
    endif()
    get_target_property(opt_out ${target} DG_NO_PCH)
    get_target_property(resource ${target} _qt_resource_name)
    if(opt_out OR resource)
      continue()
    endif()
    dg_link_closure(${target} closure)
    set(family std)
    if(closure MATCHES "(^|;)Qt6::")
      # Only these sets of Qt modules have the defines of a family: all the
      # platform's (qt) or Widgets alone (widgets); a target with another
      # (Qt GUI alone, Widgets and Svg) goes without.
      set(modules "")
      foreach(module Widgets Svg PrintSupport)
        if(Qt6::${module} IN_LIST closure)
          list(APPEND modules ${module})
        endif()
      endforeach()
      if(modules STREQUAL "Widgets;Svg;PrintSupport")
        set(family qt)
      elseif(modules STREQUAL "Widgets")
        set(family widgets)
      else()
        continue()
      endif()
    endif()
    if(closure MATCHES "(^|;)GTest::")
      string(APPEND family _test)
    endif()
    target_precompile_headers(${target} REUSE_FROM dg_pch_${family})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL dg_assign_precompiled_headers)
