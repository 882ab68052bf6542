# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Compiles through ccache where it is installed (ZORVICK_CCACHE, on by default;
# a launcher given with -DCMAKE_CXX_COMPILER_LAUNCHER=ccache gets the same
# settings, any other launcher is left alone). The settings:
#   base_dir = the source folder, hash_dir off: the cache is keyed on paths
#     relative to the source folder and not on the build folder, so a second
#     clone of the project, or a build folder of another name, reuses what the
#     first one compiled (its debug information then names the first one's
#     folder);
#   sloppiness pch_defines,time_macros: without them ccache compiles the files
#     that use a precompiled header (cmake/ZorvickPrecompiledHeaders.cmake)
#     every time instead of caching them.
option(ZORVICK_CCACHE "Compile through ccache when it is installed" ON)
if(ZORVICK_CCACHE AND NOT MSVC AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$"))
  find_program(ZORVICK_CCACHE_PROGRAM ccache)
  if(ZORVICK_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${ZORVICK_CCACHE_PROGRAM})
  endif()
endif()
