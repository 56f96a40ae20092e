# Project-wide helpers: one library per folder, one test binary per library.

set(HALVREK_WARNINGS -Wall -Wextra -Werror)

# halvrek_library(<name> [HEADER_ONLY] SOURCES ... DEPS ...)
# Sources default to every .cpp below the calling folder.
function(halvrek_library name)
  cmake_parse_arguments(ARG "HEADER_ONLY" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES AND NOT ARG_HEADER_ONLY)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(ARG_HEADER_ONLY OR NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${HALVREK_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# halvrek_test(<name> DEPS ...): every .cpp below the calling folder becomes one gtest binary.
function(halvrek_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${HALVREK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HALVREK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# halvrek_bench(<name> SOURCES ... DEPS ...)
function(halvrek_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HALVREK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
