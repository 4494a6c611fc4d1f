# games_add_suite_tests(TARGET [TEST_PREFIX prefix] [CASE_SUITES suite...]
#                       [CASE_TIMEOUT seconds] [WORKING_DIRECTORY dir]
#                       [DISCOVERY_TIMEOUT seconds] [PROPERTIES name value...])
# Registers a GoogleTest executable with ctest as one test per suite: PREFIX + "Suite" runs
# `TARGET --gtest_filter=Suite.*`, so the cases of a suite share one process (one start-up, one
# Java VM, one leak check at exit). A failing case fails its suite and gtest's summary in the
# test's output names it; a crash ends the process and fails the suite.
#
# CASE_SUITES names suites whose cases each take seconds of work of their own (a table of whole
# game runs): each of their cases stays a test of its own, PREFIX + "Suite.Case", so that a
# machine with many cores runs them side by side.
#
# CASE_TIMEOUT is how long one case may take before it counts as hung: a suite's test gets that
# times its number of cases. PROPERTIES are set on every test as given; a list value (several
# ENVIRONMENT variables) stays one value. WORKING_DIRECTORY defaults to the current binary
# folder.
#
# The suites are listed after each link (`--gtest_list_tests`, which runs no case), into a file
# that ctest reads; until the executable is built, a TARGET_NOT_BUILT test stands in for them.
include_guard(GLOBAL)

# The bracket-quoted form of VALUE for a generated CMake file, whatever it holds.
function(games_suite_tests_quote value out_var)
  set(equals "=")
  while(value MATCHES "\\]${equals}\\]")
    string(APPEND equals "=")
  endwhile()
  set(${out_var} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()

function(games_add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
    "TEST_PREFIX;CASE_TIMEOUT;WORKING_DIRECTORY;DISCOVERY_TIMEOUT" "CASE_SUITES;PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "games_add_suite_tests: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()

  # What the lister needs, in a file of its own: the executable and its emulator are only known
  # at generation time.
  set(lister "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GamesTestSuitesList.cmake")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  set(settings "")
  foreach(name IN ITEMS TEST_PREFIX CASE_TIMEOUT WORKING_DIRECTORY DISCOVERY_TIMEOUT)
    games_suite_tests_quote("${arg_${name}}" quoted)
    string(APPEND settings "set(${name} ${quoted})\n")
  endforeach()
  set(case_suites "")
  foreach(suite IN LISTS arg_CASE_SUITES)
    games_suite_tests_quote("${suite}" quoted)
    string(APPEND case_suites " ${quoted}")
  endforeach()
  string(APPEND settings
    "set(CASE_SUITES${case_suites})\n"
    "set(TARGET_NAME ${target})\n"
    "set(EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "set(EMULATOR [==[$<TARGET_PROPERTY:${target},CROSSCOMPILING_EMULATOR>]==])\n"
    "set(CTEST_FILE [==[${base}.cmake]==])\n")
  file(GENERATE OUTPUT "${base}_settings.cmake" CONTENT "${settings}")

  # The digests of the settings, the lister and this file are on the command line, so a change
  # to any of them lists the suites again.
  string(MD5 settings_digest "${settings}")
  file(MD5 "${lister}" lister_digest)
  file(MD5 "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" module_digest)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -DSETTINGS=${base}_settings.cmake
            -DDIGEST=${settings_digest}${lister_digest}${module_digest} -P "${lister}"
    BYPRODUCTS "${base}.cmake"
    VERBATIM)

  # ctest reads the listed tests, then gives every one the common properties.
  set(properties "")
  foreach(value IN LISTS arg_PROPERTIES)
    games_suite_tests_quote("${value}" quoted)
    string(APPEND properties " ${quoted}")
  endforeach()
  set(include_file "${base}_include.cmake")
  file(WRITE "${include_file}" "if(EXISTS \"${base}.cmake\")
  include(\"${base}.cmake\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  if(properties)
    file(APPEND "${include_file}" "if(${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES${properties})
endif()
")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
