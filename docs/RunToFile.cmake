# Runs PROGRAM with the list ARGUMENTS and writes what it prints to OUTPUT; fails when the
# program does. Lets the build quote a program's real output in the guides.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} failed: ${status}")
endif()
