# games_add_harness_test(NAME SOURCES file... [HOST_JAR jar] [HOST_TARGET target]
#                        [LIBRARIES lib...] [TEST_PREFIX prefix] [CASE_SUITES suite...])
# Adds a GoogleTest executable that runs the game library through the harness against a host
# jar (the desktop host by default; one host per executable, since a process has one Java VM).
# It depends on the generated assets and the host jar. Its tests are registered a suite per
# process, the CASE_SUITES a case per process, their names after TEST_PREFIX (see
# GamesTestSuites.cmake).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/GamesTestSuites.cmake")

function(games_add_harness_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HOST_JAR;HOST_TARGET;TEST_PREFIX"
    "SOURCES;LIBRARIES;CASE_SUITES")
  if(NOT arg_HOST_JAR)
    set(arg_HOST_JAR "${GAMES_HOST_JAR}")
    set(arg_HOST_TARGET host_jar)
  endif()
  add_executable(${name} ${arg_SOURCES} "${PROJECT_SOURCE_DIR}/tests/harness/HarnessMain.cpp")
  target_link_libraries(${name} PRIVATE games_harness ${arg_LIBRARIES})
  target_compile_definitions(${name} PRIVATE GAMES_HOST_CLASSPATH="${arg_HOST_JAR}"
                                             GAMES_ASSET_DIR="${GAMES_ASSET_DIR}")
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
  if(arg_HOST_TARGET)
    add_dependencies(${name} ${arg_HOST_TARGET})
  endif()
  set(properties "")
  if(GAMES_SANITIZE)
    # The Java VM handles its own segmentation faults and keeps memory to the end; its leaks
    # (and those of the libraries it loads) are suppressed. intercept_tls_get_addr=0 (also in
    # the asan test preset, for the other suites): GCC 12's sanitizer runtime takes a dynamic
    # TLS block that happens to start 16 bytes into a page for one with an old glibc header,
    # reads a wild range out of it, and the leak check's tracer faults scanning that range
    # ("Tracer caught signal 11") in a few runs in a hundred. Without the interception the
    # suites' leak checks find what they found before (nothing beyond the suppressions).
    set(properties
        ENVIRONMENT
        "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:intercept_tls_get_addr=0"
        ENVIRONMENT_MODIFICATION
        "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  games_add_suite_tests(${name} TEST_PREFIX "${arg_TEST_PREFIX}" CASE_SUITES ${arg_CASE_SUITES}
    PROPERTIES ${properties})
endfunction()
