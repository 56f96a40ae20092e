# Copies the content folder into a folder of this run, reads the shipped spreadsheets into the copy
# with `halvrek content --sheets`, and checks that no file of it changed: the tabs, the battle content
# and the game settings' card tabs hold one set of values.
string(RANDOM LENGTH 8 tag)
set(out "${CMAKE_CURRENT_BINARY_DIR}/read-sheets-${tag}")
file(COPY ${SOURCE}/content DESTINATION ${out} FILES_MATCHING PATTERN "*.json" PATTERN "*.csv")
execute_process(COMMAND ${PROG} content --sheets ${SOURCE}/content/sheets --out ${out}/content
                RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
message("${text}${err}")
if(NOT code EQUAL 0)
  file(REMOVE_RECURSE ${out})
  message(FATAL_ERROR "exit code ${code}")
endif()
file(GLOB_RECURSE copied RELATIVE ${out}/content ${out}/content/*)
foreach(f IN LISTS copied)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out}/content/${f} ${SOURCE}/content/${f} RESULT_VARIABLE differ)
  if(differ)
    file(REMOVE_RECURSE ${out})
    message(FATAL_ERROR "${f} changed: the shipped sheets and the content disagree")
  endif()
endforeach()
file(REMOVE_RECURSE ${out})
message("content unchanged")
