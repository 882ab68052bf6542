# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Where the program's files go, installed and in the build tree.
#
# The game goes to bin; its display watchdog is a helper nobody types, so it
# goes to libexec/zorvick. The game finds the watchdog through the path from
# its own folder to the watchdog's, fixed here at configure time: an installed
# tree moved as a whole (or unpacked under another root) still works. The
# build tree has the same shape around the game's folder, so a freshly built
# game finds its freshly built watchdog the same way.
# On Windows there is no libexec: the watchdog lies beside the game's .exe, as
# windeployqt and every installer expect a program's helpers to.
include(GNUInstallDirs)

if(WIN32)
  set(ZORVICK_WATCHDOG_INSTALL_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(ZORVICK_WATCHDOG_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zorvick)
endif()
cmake_path(ABSOLUTE_PATH ZORVICK_WATCHDOG_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE zorvick_watchdog_full_dir)
file(RELATIVE_PATH ZORVICK_WATCHDOG_FROM_GAME_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${zorvick_watchdog_full_dir})
if(ZORVICK_WATCHDOG_FROM_GAME_DIR STREQUAL "")
  set(ZORVICK_WATCHDOG_FROM_GAME_DIR .)
endif()

set(ZORVICK_GAME_BUILD_DIR ${PROJECT_BINARY_DIR}/startup)
cmake_path(APPEND ZORVICK_GAME_BUILD_DIR ${ZORVICK_WATCHDOG_FROM_GAME_DIR}
           OUTPUT_VARIABLE ZORVICK_WATCHDOG_BUILD_DIR)
cmake_path(NORMAL_PATH ZORVICK_WATCHDOG_BUILD_DIR)
cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${ZORVICK_WATCHDOG_BUILD_DIR} zorvick_watchdog_in_build_tree)
if(NOT zorvick_watchdog_in_build_tree)
  message(FATAL_ERROR "The watchdog's folder (${ZORVICK_WATCHDOG_FROM_GAME_DIR} from the game's) "
                      "would lie outside the build tree; choose CMAKE_INSTALL_BINDIR and "
                      "CMAKE_INSTALL_LIBEXECDIR closer together.")
endif()

# For the manual page.
set(ZORVICK_WATCHDOG_FULL_PATH ${zorvick_watchdog_full_dir}/zorvick-watchdog${CMAKE_EXECUTABLE_SUFFIX})
