# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The environment of every test: Qt's offscreen platform, and in a sanitizer
# build the sanitizers' options (LeakSanitizer's suppressions of system
# libraries' lifetime allocations, UBSan's stack traces).
set(ZORVICK_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
if(ZORVICK_SANITIZE)
  list(APPEND ZORVICK_TEST_ENVIRONMENT
       "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
       "UBSAN_OPTIONS=print_stacktrace=1")
endif()

# Everything the unit and widget tests run, and nothing else: the sanitizer
# build makes only this (build preset sanitize), not the game's end-to-end
# helpers or the benchmarks. A test that starts another program of the build
# names it with add_dependencies.
add_custom_target(quick_tests)

# zorvick_add_qtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds one QtTest executable and registers it with CTest. Tests run on Qt's
# offscreen platform, so widget tests need no display.
function(zorvick_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  add_dependencies(quick_tests ${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZORVICK_TEST_ENVIRONMENT}"
                       LABELS "${T_LABELS}" TIMEOUT 120)
endfunction()

# A test that needs what a machine may lack (root for Xorg, weston, Wine, the
# mingw-w64 cross compilers) ends with this code and one line saying why; ctest
# reports it as skipped. The test command fails on any skipped test, so on the
# machines it installs everything on, nothing is left out unnoticed.
set(ZORVICK_SKIP_CODE 77)

# zorvick_add_skipped_test(<name> <reason> [LABELS <labels...>])
# Stands in for a test whose command cannot even be written here, as a tool it
# runs was not found at configure time: it reports the skip and the reason.
function(zorvick_add_skipped_test name reason)
  cmake_parse_arguments(S "" "" "LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND sh -c "echo \"skipped: \$1\" >&2; exit ${ZORVICK_SKIP_CODE}" sh "${reason}")
  set_tests_properties(${name} PROPERTIES LABELS "${S_LABELS}" SKIP_RETURN_CODE ${ZORVICK_SKIP_CODE})
endfunction()

# zorvick_tests_may_skip(): every test registered so far in the calling folder
# may end with ZORVICK_SKIP_CODE (scripts/with-xorg.sh and tests/e2e/lib.sh's
# skip do when the machine cannot run them).
function(zorvick_tests_may_skip)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE ${ZORVICK_SKIP_CODE})
  endif()
endfunction()

# zorvick_timing_tests(<tests...>): tests whose verdict depends on timing (a
# process stopped for a measured while, paints counted per display frame) run
# alone, never beside another test on the machine's cores.
function(zorvick_timing_tests)
  set_tests_properties(${ARGN} PROPERTIES RUN_SERIAL TRUE)
endfunction()
