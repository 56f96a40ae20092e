# Run after a test program is linked (see halvrek_test with HALVREK_TEST_BATCH): lists its GoogleTest cases
# and writes a CTest file that runs them BATCH at a time, each batch one process with a filter naming its
# cases. Under the sanitizers a process's start and its leak check at exit cost about as much as a short
# case, so one process per case spent most of the suite's CPU on them.
# -DPROGRAM= -DNAME= -DBATCH= -DOUT= -DENV= (the cases' environment) -DTIMES= [-DCOST=]
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
# A parameterised case's line names its parameter after "  #": not part of its name.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# A batch holds cases of one suite only: a suite's cases run in one process anyway when it is run alone,
# and what one suite leaves in the process (registered types, a global setting) cannot reach another's.
set(script "if(EXISTS [==[${TIMES}]==])\n  set(timed TRUE)\nelse()\n  set(timed FALSE)\nendif()\n")
set(index 0)
set(filter "")
set(size 0)
set(batch_suite "")
function(flush)
  if(size EQUAL 0)
    return()
  endif()
  math(EXPR n "${index} + 1")
  set(index ${n} PARENT_SCOPE)
  # Without timings of an earlier run CTest starts the larger batches first. With them (TIMES, the build's
  # CTestCostData.txt, read when CTest lists the tests) it goes by them: CTest takes a COST property over
  # its own times.
  set(cost ${COST})
  if(NOT cost)
    set(cost ${size})
  endif()
  string(SUBSTRING "${filter}" 1 -1 f)
  string(APPEND script "add_test([==[${NAME}/${n}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${f}]==])\n")
  string(APPEND script "set_tests_properties([==[${NAME}/${n}]==] PROPERTIES ENVIRONMENT [==[${ENV}]==])\n")
  string(APPEND script "if(NOT timed)\n  set_tests_properties([==[${NAME}/${n}]==] PROPERTIES COST ${cost})\nendif()\n")
  set(script "${script}" PARENT_SCOPE)
  set(filter "" PARENT_SCOPE)
  set(size 0 PARENT_SCOPE)
endfunction()
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)$")
    if(NOT suite STREQUAL batch_suite OR NOT size LESS BATCH)
      flush()
      set(batch_suite "${suite}")
    endif()
    string(APPEND filter ":${suite}${CMAKE_MATCH_1}")
    math(EXPR size "${size} + 1")
  endif()
endforeach()
flush()
file(WRITE ${OUT} "${script}")
