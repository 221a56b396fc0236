# Shared build rules of cutline.

add_library(cutline_options INTERFACE)
target_compile_options(cutline_options INTERFACE -Wall -Wextra -Wpedantic)
if(CUTLINE_WERROR)
  target_compile_options(cutline_options INTERFACE -Werror)
endif()
if(CUTLINE_SANITIZE)
  target_compile_options(cutline_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(cutline_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(cutline_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(cutline_options INTERFACE CUTLINE_VERSION="${PROJECT_VERSION}")

# cutline_library(<name> [LINKS <targets>...])
# One static library per source folder, made of every .cpp of that folder, so
# that adding a file needs no edit here. Always static: the game session and
# the content tables need each other, and only static libraries may form a
# cycle.
function(cutline_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC cutline_options ${ARG_LINKS})
endfunction()

# cutline_test_suite(<name> [LINKS <targets>...])
# One GoogleTest executable per test folder, made of every .cpp of that folder.
function(cutline_test_suite name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE cutline_options GTest::gtest_main GTest::gmock ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE
    CUTLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CUTLINE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
