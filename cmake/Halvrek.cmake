# Project-wide helpers: one library per folder, one test binary per library.

set(HALVREK_WARNINGS -Wall -Wextra -Werror)
# The field tables initialise their entries' slots by brace elision, which clang's -Wall flags as a style
# matter (g++ does not); the initialisation itself is well defined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND HALVREK_WARNINGS -Wno-missing-braces)
endif()

# halvrek_library(<name> [HEADER_ONLY] [FLAT] SOURCES ... DEPS ...)
# Sources default to every .cpp below the calling folder (only the folder itself with FLAT,
# for a folder whose subfolders are libraries of their own).
function(halvrek_library name)
  cmake_parse_arguments(ARG "HEADER_ONLY;FLAT" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES AND NOT ARG_HEADER_ONLY)
    if(ARG_FLAT)
      file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    else()
      file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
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

# halvrek_test(<name> [FLAT] [EXCLUDE <subfolder>...] DEPS ...): every .cpp below the calling folder becomes one
# gtest binary.
function(halvrek_test name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_FLAT)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  # Sources under a support/ folder belong to a test-support library that several test programs link;
  # EXCLUDE names subfolders that are test programs of their own.
  list(FILTER srcs EXCLUDE REGEX "/support/")
  foreach(folder IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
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
