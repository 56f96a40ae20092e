# Project-wide helpers: one library per folder, one test binary per library.

set(HALVREK_WARNINGS -Wall -Wextra -Werror)

# clang 14 cannot emit the function-type prologue of -fsanitize=function for coroutines ("Cannot represent a
# difference across sections"), and coroutines run through the client; the other undefined-behaviour checks stay.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*undefined")
  add_compile_options(-fno-sanitize=function)
endif()
# The field tables initialise their entries' slots by brace elision, which clang's -Wall flags as a style
# matter (g++ does not); the initialisation itself is well defined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND HALVREK_WARNINGS -Wno-missing-braces)
endif()

# Every library and every test program parses the standard library, fmt and (tests) GoogleTest from one
# precompiled header per build instead of once per file, under g++ and clang++ alike. clang takes a file's
# own extra definitions (NOMINMAX, a source root) on top of the header, and rejects one the header was made
# with that the file lacks or defines differently: the hosts are made with only what all their users share.
option(HALVREK_PCH "Share one precompiled header of the standard library, fmt and GoogleTest" ON)
set(HALVREK_USE_PCH OFF)
if(HALVREK_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(HALVREK_USE_PCH ON)
endif()
set(HALVREK_PCH_HEADERS
  <algorithm> <array> <chrono> <cstddef> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional>
  <set> <span> <stdexcept> <string> <string_view> <tuple> <type_traits> <utility> <variant> <vector>
  <fmt/format.h>)
set(HALVREK_TEST_PCH_HEADERS ${HALVREK_PCH_HEADERS} <filesystem> <typeindex> <gtest/gtest.h> <gmock/gmock.h>)
# The client's files (its libraries and their tests) nearly all include the engine, task, signal, container
# and record-format headers of the platform, through many paths at once: parsed once into their own
# precompiled header instead of once per file. Only stable platform headers that include nothing outside
# the standard library belong here (and the model's two basic ones); a change to one rebuilds every client file.
set(HALVREK_CLIENT_PCH_DIRS "^(client|tests/client)(/|$)" CACHE STRING
  "Folders (a regular expression on the path from the source root) whose targets take the client's precompiled header")
set(HALVREK_CLIENT_PCH_HEADERS
  <cmath> <concepts> <coroutine> <deque> <exception> <filesystem> <mutex> <typeindex>
  [["platform/tasks/FrameLoop.h"]] [["platform/tasks/Task.h"]] [["platform/signals/SignalHub.h"]]
  [["platform/msgpack/RecordFormatter.h"]] [["platform/engine/World.h"]] [["platform/engine/SceneManager.h"]]
  [["platform/engine/Animation.h"]] [["platform/engine/Tweens.h"]] [["platform/engine/ContentCatalog.h"]]
  [["platform/di/DiContainer.h"]] [["platform/ui/TemplateStore.h"]] [["platform/ui/Widgets.h"]]
  [["platform/simkit/BitBuffer.h"]] [["platform/simkit/FieldTable.h"]] [["platform/simkit/SimHash.h"]]
  [["platform/simkit/FrameRandom.h"]] [["platform/mathf/Vector.h"]] [["meta/model/ModelSupport.h"]]
  [["meta/model/Event.h"]])

# Test programs and their support libraries are checks and set-up; the code under test sits in the
# libraries, built at the preset's level. At -O0 they compile a sixth cheaper than at -O2.
set(HALVREK_TEST_OPTIMIZE "-O0" CACHE STRING "Optimisation flag of test programs and test-support libraries (empty: the preset's)")

# Unity builds: a library's or test program's files are compiled a few at a time as one translation unit,
# so the project headers they share are parsed and their templates instantiated once per batch instead of
# once per file. Test programs are mostly header parsing (small files at -O0) and take larger batches;
# libraries are optimised code, where a larger batch makes one long file. 0 turns either off.
set(HALVREK_UNITY_LIBRARY "3" CACHE STRING "Library files per unity translation unit (0: no unity build)")
# The release preset takes batches of ten, about a tenth cheaper for the tests as a whole.
set(HALVREK_UNITY_TEST "5" CACHE STRING "Test files per unity translation unit (0: no unity build)")
# The client's libraries (the folders of its precompiled header) are views, screens and adapters over the
# same engine, UI, settings and model headers, which a batch of three parses again in every unit: batches of
# six cut that by about a fifth (the heavy libraries keep smaller ones, cmake/UnityAlone.cmake).
set(HALVREK_UNITY_CLIENT_LIBRARY "6" CACHE STRING "Client library files per unity translation unit (0: HALVREK_UNITY_LIBRARY's)")
# Unoptimised files (the test programs, and the libraries of a build at -O0) spend much of their compile
# time parsing the headers they share, and an unoptimised unit grows no slow optimiser passes: the
# sanitizer build takes batches this many times the size (the targets' own smaller batches alike), its
# largest unit still about 17 CPU-s and 1 GB.
set(HALVREK_UNITY_UNOPTIMIZED_SCALE "1" CACHE STRING "Factor of the unity batch sizes of unoptimised targets (1: as given)")

# halvrek_unity(<target> library|test <optimize>): <optimize> is the flag the target's files take on top of
# the preset's, empty for none.
function(halvrek_unity target kind optimize)
  if(kind STREQUAL "test")
    set(batch ${HALVREK_UNITY_TEST})
  else()
    set(batch ${HALVREK_UNITY_LIBRARY})
  endif()
  set(scale 1)
  if(NOT optimize OR optimize STREQUAL "-O0")
    set(scale ${HALVREK_UNITY_UNOPTIMIZED_SCALE})
  endif()
  if(batch GREATER 1)
    math(EXPR batch "${batch} * ${scale}")
    # A client library takes the larger of its batch and the scaled default (the sanitizer build's).
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(kind STREQUAL "library" AND HALVREK_UNITY_CLIENT_LIBRARY GREATER batch AND HALVREK_CLIENT_PCH_DIRS
       AND folder MATCHES "${HALVREK_CLIENT_PCH_DIRS}")
      set(batch ${HALVREK_UNITY_CLIENT_LIBRARY})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch} HALVREK_UNITY_SCALE ${scale})
    # g++ takes the files of a batch for headers, and flags a class of a header whose member
    # has a file-local type (a coroutine's frame, an anonymous-namespace helper): here they are one file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# The sanitizer build runs every test on instrumented code: the battle's libraries at -O1 run its battle
# tests about four times faster than at -O0 with the same checks, for about twice their compile time, which
# pays only where the tests spend their time. The record format and the wire messages are part of what the
# client's composition tests run (each case builds a lobby on a player's model and hashes it after every
# command), and cost little to compile; the model's own libraries at -O1 made units of over 30 s.
# Empty: the preset's level everywhere.
set(HALVREK_LIBRARY_OPTIMIZE "" CACHE STRING "Optimisation flag of the libraries in HALVREK_OPTIMIZE_DIRS (empty: the preset's)")
set(HALVREK_OPTIMIZE_DIRS "^(sim/|platform/simkit|platform/botai|platform/mathf|platform/msgpack|wire/)" CACHE STRING
  "Folders (a regular expression on the path from the source root) whose libraries take HALVREK_LIBRARY_OPTIMIZE")
# Single files of the other libraries where the client's tests spend most of their time under the sanitizers:
# the quest planner's pools (looked up again for every candidate quest) and the model's hash (taken after
# every command). Each is compiled alone already, so its level costs the build about two seconds.
set(HALVREK_OPTIMIZE_FILES "meta/rules/quests/QuestPlannerPoolUtils.cpp;meta/model/hashing/ModelHashCache.cpp" CACHE STRING
  "Source files (paths from the source root) that take HALVREK_LIBRARY_OPTIMIZE in libraries outside HALVREK_OPTIMIZE_DIRS")

# The composition root wires the services together once, at start: an optimised build spends its time there
# on code that runs once (registrations, std::function targets, inlined copies of every view's members), so
# its folders are built at -O1, about a third cheaper to compile, in the optimised configurations only.
set(HALVREK_WIRING_OPTIMIZE "-O1" CACHE STRING "Optimisation flag of the libraries in HALVREK_WIRING_DIRS in optimised builds (empty: the preset's)")
set(HALVREK_WIRING_DIRS "^client/app/composition$" CACHE STRING
  "Folders (a regular expression on the path from the source root) whose libraries take HALVREK_WIRING_OPTIMIZE")

# halvrek_use_pch(<target> library|test): <target> reuses the precompiled header of a host target made on
# first use. The host's flags are the ones all its users share; a user whose macros differ gets an
# invalid-header error (-Winvalid-pch with -Werror) rather than a silently slower build.
function(halvrek_use_pch target kind)
  set(optimize "")
  if(kind STREQUAL "library" AND HALVREK_LIBRARY_OPTIMIZE)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "${HALVREK_OPTIMIZE_DIRS}")
      set(optimize ${HALVREK_LIBRARY_OPTIMIZE})
    endif()
  endif()
  if(kind STREQUAL "library" AND NOT optimize AND HALVREK_LIBRARY_OPTIMIZE AND HALVREK_OPTIMIZE_FILES)
    get_target_property(sources ${target} SOURCES)
    foreach(file IN LISTS sources)
      get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
      if(path IN_LIST HALVREK_OPTIMIZE_FILES)
        # Its own unit, and no precompiled header (the optimisation level is part of one).
        set_source_files_properties(${file} PROPERTIES COMPILE_OPTIONS ${HALVREK_LIBRARY_OPTIMIZE}
          SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  if(kind STREQUAL "library" AND NOT optimize AND HALVREK_WIRING_OPTIMIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "${HALVREK_WIRING_DIRS}")
      set(optimize ${HALVREK_WIRING_OPTIMIZE})
    endif()
  endif()
  if(kind STREQUAL "test" AND HALVREK_TEST_OPTIMIZE)
    set(level ${HALVREK_TEST_OPTIMIZE})
  elseif(optimize)
    set(level ${optimize})
  else()
    # The preset's own level: unoptimised only where it says -O0.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    set(level "${CMAKE_CXX_FLAGS_${type}}")
    if(NOT level MATCHES "-O0" AND level MATCHES "-O[1-3sz]")
      set(level -O)
    else()
      set(level "")
    endif()
  endif()
  halvrek_unity(${target} ${kind} "${level}")
  if(kind STREQUAL "test" AND HALVREK_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${HALVREK_TEST_OPTIMIZE})
  elseif(optimize)
    target_compile_options(${target} PRIVATE ${optimize})
  endif()
  if(NOT HALVREK_USE_PCH)
    return()
  endif()
  # The optimisation level is part of a precompiled header (clang rejects one made at another level).
  set(host halvrek_pch_${kind})
  set(client_headers "")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(HALVREK_CLIENT_PCH_DIRS AND folder MATCHES "${HALVREK_CLIENT_PCH_DIRS}")
    set(host halvrek_pch_${kind}_client)
    set(client_headers ${HALVREK_CLIENT_PCH_HEADERS})
  endif()
  if(optimize)
    string(MAKE_C_IDENTIFIER "${optimize}" level)
    set(host ${host}_optimized${level})
  endif()
  if(NOT TARGET ${host})
    add_library(${host} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchHost.cpp)
    target_compile_options(${host} PRIVATE ${HALVREK_WARNINGS})
    if(client_headers)
      target_include_directories(${host} PRIVATE ${PROJECT_SOURCE_DIR})
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${host} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    if(kind STREQUAL "test")
      target_compile_options(${host} PRIVATE ${HALVREK_TEST_OPTIMIZE})
      target_link_libraries(${host} PRIVATE fmt::fmt GTest::gtest GTest::gmock)
      target_precompile_headers(${host} PRIVATE ${HALVREK_TEST_PCH_HEADERS} ${client_headers})
    else()
      target_compile_options(${host} PRIVATE ${optimize})
      target_link_libraries(${host} PRIVATE fmt::fmt)
      target_precompile_headers(${host} PRIVATE ${HALVREK_PCH_HEADERS} ${client_headers})
    endif()
  endif()
  # The header's users need the definitions it was made with: fmt's, and GoogleTest's for tests.
  target_link_libraries(${target} PRIVATE fmt::fmt)
  if(kind STREQUAL "test")
    target_link_libraries(${target} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
  # Without it clang stamps the header's build time into it, and ccache then compiles its users uncached.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  # libstdc++ silences these three in its own string code with diagnostic pragmas, which g++ 12 drops from a
  # precompiled header; without them -O2 reports its known false positives on string concatenation.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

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
    halvrek_use_pch(${name} library)
  endif()
endfunction()

# The sanitizer build's cases run this many to a process (0 or 1: one process per case, each its own CTest test).
set(HALVREK_TEST_BATCH "0" CACHE STRING "GoogleTest cases per test process (0: one CTest test per case)")

# halvrek_test(<name> [FLAT] [COST <n>] [EXCLUDE <subfolder>...] DEPS ...): every .cpp below the calling folder
# becomes one gtest binary. COST puts its tests among the first CTest starts when it has no timings of an
# earlier run (a clean checkout): for a program of long tests, which would otherwise start last.
function(halvrek_test name)
  cmake_parse_arguments(ARG "FLAT" "COST" "DEPS;EXCLUDE" ${ARGN})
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
  halvrek_use_pch(${name} test)
  set(cost "")
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  if(HALVREK_TEST_BATCH GREATER 1)
    # One CTest test per batch of cases, listed when the program is linked (cmake/TestBatches.cmake).
    set(batches ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches.cmake)
    add_custom_command(TARGET ${name} POST_BUILD BYPRODUCTS ${batches} VERBATIM
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DBATCH=${HALVREK_TEST_BATCH}
              -DCOST=${ARG_COST} -DENV=HALVREK_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT=${batches}
              -DTIMES=${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt
              -P ${PROJECT_SOURCE_DIR}/cmake/TestBatches.cmake)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches_include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${batches}]==])\n  include([==[${batches}]==])\nelse()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HALVREK_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${cost})
endfunction()

# halvrek_bench(<name> SOURCES ... DEPS ...)
function(halvrek_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HALVREK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
