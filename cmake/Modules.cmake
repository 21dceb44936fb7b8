# ls_werror(TARGET...): with LS_WERROR on, a warning in the targets' own
# sources fails the build. Every target built from the project's code
# calls it: the modules and tests below, the program, the benchmarks, the
# fuzz targets and the JVM harness.
function(ls_werror)
  if(LS_WERROR)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE -Werror)
    endforeach()
  endif()
endfunction()

# ls_module(NAME DIRS dir... [EXCLUDE dir...] [DEPS target...])
# A static library made of every .cpp under the given folders, less the
# excluded ones. A module whose folders hold no sources yet gets an empty
# one, so that every module links the same way from the start.
#
# Each module's folders and its game or engine dependencies are recorded;
# the build writes them to layers.txt, from which the structure test checks
# that no source includes a header of a module it does not depend on.
function(ls_module name)
  cmake_parse_arguments(M "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_SOURCE_DIR}/${d}/*.c")
    foreach(x ${M_EXCLUDE})
      list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${x}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(placeholder "${CMAKE_BINARY_DIR}/modules/${name}_empty.cpp")
    file(WRITE "${placeholder}" "// ${name} has no sources yet.\n")
    set(sources "${placeholder}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  # Game modules register their scenes from static initialisers, so they
  # are always linked whole; every mention must say so, or CMake refuses
  # to mix the two ways of linking one library.
  set(link_deps)
  foreach(dep ${M_DEPS})
    if(dep MATCHES "^game_")
      list(APPEND link_deps "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND link_deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${link_deps})
  ls_werror(${name})

  set(own_deps)
  foreach(dep ${M_DEPS})
    # Modules of the engine, the game and the backends; not outside libraries.
    if(dep MATCHES "^(engine|game)" OR dep MATCHES "_shell$")
      list(APPEND own_deps ${dep})
    endif()
  endforeach()
  string(JOIN " " dirs ${M_DIRS})
  string(JOIN " " excluded ${M_EXCLUDE})
  string(JOIN " " deps ${own_deps})
  set_property(GLOBAL APPEND PROPERTY LS_LAYERS "module ${name}|${dirs}|${excluded}|${deps}")
endfunction()

# Writes the recorded modules for the structure test (see tests/structure).
function(ls_write_layers)
  get_property(lines GLOBAL PROPERTY LS_LAYERS)
  string(JOIN "\n" text ${lines})
  file(WRITE "${CMAKE_BINARY_DIR}/layers.txt" "${text}\n")
endfunction()

# ls_test(NAME SOURCES... [DEPS target...]): one GoogleTest executable,
# its cases registered with CTest.
function(ls_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES} "${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp")
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  ls_werror(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    # One variable only: a list would be split into separate properties.
    # The GL and audio drivers come from tests/support/TestEnvironment.cpp.
    PROPERTIES ENVIRONMENT "LS_RESOURCE_DIR=${LS_RESOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
