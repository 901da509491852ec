# gf_precompile(TARGET [header...]): with GF_PCH, the headers nearly every file of the target
# includes, precompiled for it.
function(gf_precompile name)
  if(GF_PCH)
    target_precompile_headers(${name} PRIVATE
      <algorithm> <chrono> <functional> <map> <memory> <optional> <sstream> <string>
      <unordered_map> <vector> <nlohmann/json.hpp> ${ARGN})
  endif()
endfunction()

# gf_library(NAME DIRS [EXCLUDE file...] [INCLUDE dir...] PUBLIC_LIBS lib...)
# Builds every .cpp below DIRS into a static library (an interface library while a folder
# is still empty), with src/ and the folder itself on the include path.
function(gf_library name dirs)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;PUBLIC_LIBS;INCLUDE" ${ARGN})
  set(sources "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(ex ${ARG_EXCLUDE})
      list(FILTER found EXCLUDE REGEX "/${ex}$")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${ARG_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
    gf_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${ARG_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# gf_test_suite(DIR): one test program per folder of tests/, every case registered with CTest.
function(gf_test_suite dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${dir} ${sources} ${CMAKE_SOURCE_DIR}/tests/TestProcessDefaults.cpp)
  target_link_libraries(tests_${dir} PRIVATE gf_test_support GTest::gtest_main)
  gf_precompile(tests_${dir} <gtest/gtest.h>)
  target_compile_definitions(tests_${dir} PRIVATE
    GF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(tests_${dir} DISCOVERY_TIMEOUT 60)
endfunction()
