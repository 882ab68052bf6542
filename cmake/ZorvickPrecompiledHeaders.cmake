# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The Qt Widgets headers that nearly every file of the screens, the launcher
# and their tests includes, compiled once per build directory into one
# precompiled header that every target using Qt Widgets reuses (ZORVICK_PCH,
# on by default with GCC and clang). The targets without Qt Widgets (the
# rules, the display modes, the tests on Qt Core alone) compile as before.
#
# Each file still includes what it uses: the static checks read the sources
# without the precompiled header (scripts/static-checks.sh), so a missing
# include is a finding there. QtTest is not in it: the test macros depend on
# each test folder's own definitions, which one shared header cannot match.
option(ZORVICK_PCH "Precompile the common Qt Widgets headers once for all targets that use them" ON)

set(ZORVICK_PCH_HEADERS
    <QApplication> <QWidget> <QLabel> <QLineEdit> <QPushButton> <QString> <QStringList> <QObject>
    <QEvent> <QKeyEvent> <QFont> <QFontMetrics> <QImage> <QPixmap> <QPainter> <QTimer> <QWindow>)

# Whether target ${target}, through what it links to compile, uses Qt Widgets.
# Follows the project's own libraries; Qt6::Widgets itself ends the search.
function(zorvick_uses_qt_widgets target result)
  get_property(seen GLOBAL PROPERTY zorvick_pch_seen_${target} SET)
  if(seen)
    get_property(uses GLOBAL PROPERTY zorvick_pch_seen_${target})
    set(${result} ${uses} PARENT_SCOPE)
    return()
  endif()
  set(uses FALSE)
  get_target_property(type ${target} TYPE)
  set(links)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  foreach(link IN LISTS links)
    if(link STREQUAL "Qt6::Widgets")
      set(uses TRUE)
      break()
    endif()
    if(link MATCHES "^\\$<|^::@" OR NOT TARGET ${link})
      continue()
    endif()
    get_target_property(imported ${link} IMPORTED)
    if(imported)
      continue()
    endif()
    zorvick_uses_qt_widgets(${link} link_uses)
    if(link_uses)
      set(uses TRUE)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY zorvick_pch_seen_${target} ${uses})
  set(${result} ${uses} PARENT_SCOPE)
endfunction()

# The compiled targets of folder ${dir} and the folders below it.
function(zorvick_targets_below dir result)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zorvick_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists (the end of the top CMakeLists.txt).
function(zorvick_precompile_qt_headers)
  if(NOT ZORVICK_PCH OR MSVC OR NOT TARGET Qt6::Widgets)
    return()
  endif()
  set(anchor ${PROJECT_BINARY_DIR}/qt_widgets_pch.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// The precompiled Qt Widgets headers' own object.\n")
  add_library(qt_widgets_pch OBJECT ${anchor})
  target_link_libraries(qt_widgets_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(qt_widgets_pch PRIVATE ${ZORVICK_PCH_HEADERS})
  set_target_properties(qt_widgets_pch PROPERTIES AUTOMOC OFF)

  zorvick_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" OR target STREQUAL "qt_widgets_pch")
      continue()
    endif()
    # A Windows GUI program gets Qt's entry point, which defines QT_NEEDS_QMAIN
    # for its files: the shared header, compiled without it, would not fit.
    get_target_property(windows_gui ${target} WIN32_EXECUTABLE)
    if(WIN32 AND windows_gui)
      continue()
    endif()
    zorvick_uses_qt_widgets(${target} uses)
    if(uses)
      target_precompile_headers(${target} REUSE_FROM qt_widgets_pch)
    endif()
  endforeach()
endfunction()
