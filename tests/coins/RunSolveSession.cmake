# Runs the desktop launcher headless on the coin game with a session script and a seed, then
# checks that it ended cleanly, that no asset was missing and that the last scene dump shows
# the end screen.
#   cmake -DJAVA=... -DJAR=... -DLIBRARY_DIR=... -DASSETS=... -DSCRIPT=... -DSEED=... -DOUT=...
#         -P RunSolveSession.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${JAVA}" "-Djava.library.path=${LIBRARY_DIR}" -cp "${JAR}"
          org.tvk.lorin.kestle.sw.DesktopLauncher --assets "${ASSETS}" 4 --headless
          --script "${SCRIPT}" --seed "${SEED}" --store "${OUT}/progress.properties"
  WORKING_DIRECTORY "${OUT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the launcher ended with ${status}:\n${log}")
endif()
foreach(symptom "no sprite frame named" "cannot read")
  if(log MATCHES "${symptom}")
    message(FATAL_ERROR "a missing asset was reported:\n${log}")
  endif()
endforeach()
file(READ "${OUT}/coins-end-screen.json" dump)
if(NOT dump MATCHES "\"class\": \"EndScreenLayer\",[^{}]*\"visible\": true")
  message(FATAL_ERROR "the session did not reach the end screen; see ${OUT}/coins-end-screen.json")
endif()
