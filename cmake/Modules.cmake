# ls_module(NAME DIRS dir... [DEPS target...])
# A static library made of every .cpp under the given folders. Until a
# folder holds sources the module is an interface library, so that its
# users can link to it from the start.
function(ls_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_SOURCE_DIR}/${d}/*.c")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# ls_test(NAME SOURCES... [DEPS target...]): one GoogleTest executable,
# its cases registered with CTest.
function(ls_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES} "${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp")
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    # One variable only: a list would be split into separate properties.
    # The GL and audio drivers come from tests/support/TestEnvironment.cpp.
    PROPERTIES ENVIRONMENT "LS_RESOURCE_DIR=${LS_RESOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
