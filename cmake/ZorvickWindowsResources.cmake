# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The resources every Windows program of the game carries, from one template
# (packaging/windows/program.rc.in and program.manifest.in): the icon, the
# manifest (asInvoker, Windows 7 to 11, per-monitor DPI awareness v2) and the
# version information with the program's own description.

# zorvick_windows_resource_script(<rc-file> PROGRAM <name> DESCRIPTION <text>)
# Writes the resource script of program <name> (without ".exe") to <rc-file>
# and its manifest beside it. On any platform, so the template can be
# compiled by a test where the game is not built for Windows.
function(zorvick_windows_resource_script rc_file)
  cmake_parse_arguments(R "" "PROGRAM;DESCRIPTION" "" ${ARGN})
  if(NOT R_PROGRAM OR NOT R_DESCRIPTION)
    message(FATAL_ERROR "zorvick_windows_resource_script: PROGRAM and DESCRIPTION are needed")
  endif()
  set(ZORVICK_RC_PROGRAM ${R_PROGRAM})
  set(ZORVICK_RC_DESCRIPTION "${R_DESCRIPTION}")
  set(ZORVICK_RC_COMPANY "The Zorvick authors")
  set(ZORVICK_RC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(ZORVICK_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(ZORVICK_RC_ICON ${PROJECT_SOURCE_DIR}/packaging/zorvick.ico)
  get_filename_component(folder ${rc_file} DIRECTORY)
  set(ZORVICK_RC_MANIFEST ${folder}/${R_PROGRAM}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${ZORVICK_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc_file} @ONLY)
  # The script names the icon and the manifest by path; a change to either
  # compiles it again.
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS "${ZORVICK_RC_ICON};${ZORVICK_RC_MANIFEST}")
endfunction()

# zorvick_windows_resources(<target> DESCRIPTION <text>)
# Gives the program <target> its resources when building for Windows; does
# nothing elsewhere. <text> is what Explorer and the task manager show as the
# program's description.
function(zorvick_windows_resources target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(R "" "DESCRIPTION" "" ${ARGN})
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/resources/${name}.rc)
  zorvick_windows_resource_script(${rc_file} PROGRAM ${name} DESCRIPTION "${R_DESCRIPTION}")
  target_sources(${target} PRIVATE ${rc_file})
  if(MSVC)
    # The manifest comes from the script; the linker must not add a second one.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
