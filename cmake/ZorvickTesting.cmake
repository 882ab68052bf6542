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

# zorvick_add_qtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds one QtTest executable and registers it with CTest. Tests run on Qt's
# offscreen platform, so widget tests need no display.
function(zorvick_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZORVICK_TEST_ENVIRONMENT}"
                       LABELS "${T_LABELS}" TIMEOUT 120)
endfunction()
