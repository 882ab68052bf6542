# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (package mingw-w64):
#   cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake -DZORVICK_CORE_ONLY=ON
# The programs are linked statically (libgcc, libstdc++, winpthread), so that
# they run on Windows and under Wine without the compiler's DLLs beside them.
# The POSIX-thread flavour of the compilers: Qt needs std::thread and
# std::mutex, which the win32 flavour lacks; Qt for Windows
# (scripts/build-windows.sh) is built with this same file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(zorvick_mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zorvick_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zorvick_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${zorvick_mingw_prefix}-windres)
# Also searched: what the cache variable CMAKE_FIND_ROOT_PATH names (the preset
# windows-cross gives Qt for Windows there).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${zorvick_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
