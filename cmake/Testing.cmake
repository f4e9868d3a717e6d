# toolchain_add_test(<name> SOURCES <files...> [LIBS <targets...>] [PROPERTIES <test properties...>])
# One GoogleTest executable per source folder. Test programs live apart from
# the tools so that the tools' directory holds only what ships.
# Every test program runs with TZ=UTC and SOURCE_DATE_EPOCH=0 (tests/support/test_main.cpp).
set(TOOLCHAIN_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/test-bin)

function(toolchain_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport_main testsupport GTest::gmock GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM testsupport_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLCHAIN_TEST_BIN_DIR})
  if(ARG_PROPERTIES)
    set(properties PROPERTIES ${ARG_PROPERTIES})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    ${properties})
endfunction()

# toolchain_add_c_program_test(<name> SOURCES <files...> [LIBS <libs...>]):
# a test of C programs that tolvec compiles, the project's tools assemble and
# link, and the simulator runs; the tools are built before it.
function(toolchain_add_c_program_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  toolchain_add_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} simsupport)
  add_dependencies(${name} tolvec prennik ostrelwin _bandor)
endfunction()

# toolchain_add_test_program(<name> <files...>): a small program that tests
# start as a child (stand-ins, probes); built next to the test executables.
function(toolchain_add_test_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLCHAIN_TEST_BIN_DIR})
endfunction()
