# The sanitizer build: -DKOVA_SANITIZE=address;undefined (or thread) builds
# every program, routine library and test with those sanitizers. A run-time
# fault stops the program with a non-zero exit (no recovery), so a test that
# meets one fails.
#
# The routine libraries link without --no-undefined in this build only: the
# sanitizer's run time lives in the executable that loads them.
set(KOVA_SANITIZE "" CACHE STRING
  "Sanitizers to build with, e.g. address;undefined or thread (empty: none)")
set(KOVA_SANITIZE_ENVIRONMENT)
if(KOVA_SANITIZE)
  foreach(s IN LISTS KOVA_SANITIZE)
    if(NOT s MATCHES "^(address|undefined|thread|leak)$")
      message(FATAL_ERROR "KOVA_SANITIZE: unknown sanitizer '${s}' (address, undefined, thread, leak)")
    endif()
  endforeach()
  if("thread" IN_LIST KOVA_SANITIZE AND ("address" IN_LIST KOVA_SANITIZE OR "leak" IN_LIST KOVA_SANITIZE))
    message(FATAL_ERROR "KOVA_SANITIZE: thread cannot be combined with address or leak")
  endif()
  list(JOIN KOVA_SANITIZE "," kova_sanitizers)
  add_compile_options(-fsanitize=${kova_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${kova_sanitizers})
  # What every test (and every program it starts) runs with. Leaks are not
  # looked for: a program leaves its windows and Qt's objects to the end of
  # the process on purpose (Qt's own statics are gone before they could be
  # destroyed), and fontconfig keeps its caches, so every program would be
  # reported; memory errors and undefined behaviour are what is checked.
  set(kova_halt "halt_on_error=1:abort_on_error=0:exitcode=66")
  list(APPEND KOVA_SANITIZE_ENVIRONMENT
    "ASAN_OPTIONS=${kova_halt}:detect_leaks=0:strict_string_checks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=66"
    "TSAN_OPTIONS=${kova_halt}:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tools/sanitize/tsan.supp")
endif()

# Every test, and every program a test starts, runs with these options:
# ctest reads them from a file that the test listing includes first.
if(KOVA_SANITIZE_ENVIRONMENT)
  set(kova_sanitize_file ${CMAKE_BINARY_DIR}/sanitize_environment.cmake)
  set(content "# Written by tools/cmake/sanitize.cmake: the sanitizers' options for ctest.\n")
  foreach(entry IN LISTS KOVA_SANITIZE_ENVIRONMENT)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${entry}")
    string(APPEND content "set(ENV{${CMAKE_MATCH_1}} \"${CMAKE_MATCH_2}\")\n")
  endforeach()
  file(WRITE ${kova_sanitize_file} "${content}")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${kova_sanitize_file})
endif()
