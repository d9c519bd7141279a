# Warning flags for the project's own targets (not for third-party code).
function(nimbo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror=return-type)
endfunction()

# One static library per layer: every .cpp under the folder belongs to it;
# the remaining arguments are the libraries it builds on.
function(nimbo_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/layer.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  nimbo_warnings(${name})
  if(NIMBO_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# One test program per layer: every *Test.cpp under tests/<folder> (a unity
# build like every target: helpers in a test file's anonymous namespace need
# names of their own within its program).
function(nimbo_layer_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()  # the layer has no tests yet
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} nimbo_testsupport GTest::gtest GTest::gmock)
  nimbo_warnings(${name})
  # Test units run briefly: in optimised trees they compile unoptimised, with
  # their precompiled header made alike (about a quarter less a unit than at
  # -O1); the code they test keeps its own level.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0>)
  # Their failures are read from stacks and lines: in the debug tree they
  # carry line tables only (the code they test keeps its full debug info).
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-g1>)
  # The program runs as a few shards, each one process for its share of the
  # tests, side by side under ctest (a process per test cost three to four
  # times the CPU of the tests themselves). A shard's output names each
  # failure; one test runs alone with --gtest_filter.
  set(shards 4)
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# nimbo_precompiled(<header> <target>...): the first target builds the
# precompiled header (a file of cmake/pch/) and the others reuse it; they must
# be compiled alike (the same definitions and options).
function(nimbo_precompiled header first)
  target_precompile_headers(${first} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${first})
  endforeach()
endfunction()
