# Runs `halvrek battle SCRIPT` and passes when it exits with code 2 and stderr holds EXPECT.
execute_process(COMMAND ${PROG} battle ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2\n${out}\n${err}")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr does not say '${EXPECT}':\n${err}")
endif()
