# Lists the suites of a GoogleTest executable and writes the ctest file that registers them;
# run after each link by games_add_suite_tests (GamesTestSuites.cmake), with
#   cmake -DSETTINGS=TARGET_suites_settings.cmake -P GamesTestSuitesList.cmake
# The file defines TARGET_TESTS, the names of the tests it adds.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/GamesTestSuites.cmake")
include("${SETTINGS}")

execute_process(
  COMMAND ${EMULATOR} "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# The listing: a suite on a line of its own ("Suite." or "Suite.  # TypeParam = ..."), then its
# cases indented by two spaces ("Case" or "Case/0  # GetParam() = ..."). Semicolons and
# brackets can only come in the comments, which are dropped.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " +#.*" "" line "${line}")
  if(line MATCHES "^  ([^ ].*)$")
    if(suite STREQUAL "")
      message(FATAL_ERROR "${EXECUTABLE}: a case before any suite in its listing: ${line}")
    endif()
    list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} "")
  endif()
endforeach()

set(script "")
set(tests "")
# Adds the test NAME that runs the cases FILTER selects, CASE_COUNT of them. A suite or case
# whose name starts with DISABLED_ is registered but not run, as GoogleTest itself leaves it
# out. A case of its own that GoogleTest skips counts as skipped; a suite has no such rule,
# since ctest would then report a suite with a failed case and a skipped one as skipped.
function(add_listed_test name filter case_count)
  games_suite_tests_quote("${name}" quoted_name)
  games_suite_tests_quote("--gtest_filter=${filter}" quoted_filter)
  set(command "")
  foreach(word IN LISTS EMULATOR)
    games_suite_tests_quote("${word}" quoted_word)
    string(APPEND command " ${quoted_word}")
  endforeach()
  games_suite_tests_quote("${EXECUTABLE}" quoted_executable)
  games_suite_tests_quote("${WORKING_DIRECTORY}" quoted_directory)
  string(APPEND script "add_test(${quoted_name}${command} ${quoted_executable} ${quoted_filter})\n"
                       "set_tests_properties(${quoted_name} PROPERTIES WORKING_DIRECTORY "
                       "${quoted_directory}")
  if(CASE_TIMEOUT)
    math(EXPR timeout "${CASE_TIMEOUT} * ${case_count}")
    string(APPEND script " TIMEOUT ${timeout}")
  endif()
  if(filter MATCHES "^DISABLED_|\\.DISABLED_")
    string(APPEND script " DISABLED TRUE")
  endif()
  if(NOT filter MATCHES "\\*$")
    string(APPEND script " SKIP_REGULAR_EXPRESSION [=[\\[  SKIPPED \\]]=]")
  endif()
  string(APPEND script ")\n")
  set(script "${script}" PARENT_SCOPE)
  set(tests ${tests} "${name}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
  if(suite IN_LIST CASE_SUITES)
    foreach(case IN LISTS cases_${suite})
      add_listed_test("${TEST_PREFIX}${suite}.${case}" "${suite}.${case}" 1)
    endforeach()
  else()
    list(LENGTH cases_${suite} case_count)
    add_listed_test("${TEST_PREFIX}${suite}" "${suite}.*" ${case_count})
  endif()
endforeach()

foreach(suite IN LISTS CASE_SUITES)
  if(NOT suite IN_LIST suites)
    message(FATAL_ERROR "${EXECUTABLE} has no suite ${suite}, which is to run a process per case")
  endif()
endforeach()

games_suite_tests_quote("${tests}" quoted_tests)
string(APPEND script "set(${TARGET_NAME}_TESTS ${quoted_tests})\n")
file(WRITE "${CTEST_FILE}" "${script}")
