# GoogleTest built with the cross compiler, and the helper that registers a test
# program with CTest. Test programs are Windows programs; CTest runs them through
# Wine (CMAKE_CROSSCOMPILING_EMULATOR) and lists their cases at test time.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest's Notification needs std::mutex, which the win32 thread model
# lacks: it gets one over a Win32 event (cmake/gtest/notification.h).
target_sources(gtest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gtest/notification.cpp)
target_compile_definitions(gtest PUBLIC GTEST_HAS_NOTIFICATION_=1)
target_compile_options(gtest PUBLIC
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/gtest/notification.h>")

include(GoogleTest)

# add_wine_test(NAME SOURCES... [LIBS libs...] [LOCK locks...] [FIXTURES fixture] [ENVIRONMENT VAR=value...])
# LOCK names CTest resource locks: tests that share the Windows directory,
# the registry or a named mutex take the same lock and never run together.
# FIXTURES names a CTest fixture whose set-up runs before the tests and whose
# clean-up after them.
# ENVIRONMENT reaches Wine itself (a locale, for instance).
function(add_wine_test name)
  cmake_parse_arguments(T "" "FIXTURES" "SOURCES;LIBS;ENVIRONMENT;LOCK" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main ${T_LIBS})
  set(props TIMEOUT 300)
  if(T_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED ${T_FIXTURES})
  endif()
  if(T_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                       PROPERTIES ${props})
  if(T_LOCK)
    # The discovery passes no list as a property value: the locks are given to
    # the discovered cases by a script that CTest reads after the discovery's.
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_locks.cmake")
    file(WRITE "${script}"
      "foreach(test IN LISTS ${name}_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES RESOURCE_LOCK \"${T_LOCK}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endif()
endfunction()

# A test script that runs in a Wine prefix of its own (tests/support/side_prefix.sh):
# its steps "setup", "test ARGS..." and "end" become the test `name` between a
# set-up and a clean-up test, joined by a fixture, so that the prefix's
# wineserver lives for the test.
function(add_side_prefix_test name script)
  cmake_parse_arguments(T "" "" "ARGS" ${ARGN})
  add_test(NAME ${name}_prefix_setup COMMAND bash ${script} setup)
  add_test(NAME ${name} COMMAND bash ${script} test ${T_ARGS})
  add_test(NAME ${name}_prefix_end COMMAND bash ${script} end)
  set_tests_properties(${name}_prefix_setup PROPERTIES FIXTURES_SETUP ${name}_prefix)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_prefix)
  set_tests_properties(${name}_prefix_end PROPERTIES FIXTURES_CLEANUP ${name}_prefix)
  set_tests_properties(${name}_prefix_setup ${name} ${name}_prefix_end PROPERTIES
    ENVIRONMENT BUILD_DIR=${CMAKE_BINARY_DIR} TIMEOUT 300)
endfunction()
