# The session harness of the scenario tests (a game session over a story
# written in code, an event log, the world the screens' tests share), for
# the test folders outside tests/scenario:
#   include(${PROJECT_SOURCE_DIR}/tests/scenario/session_harness.cmake)
#   cutline_use_session_harness(<test target> [extra sources...])
# The extra sources are worlds of other folders that the target builds on.
include_guard(GLOBAL)

set(CUTLINE_SESSION_HARNESS_DIR ${CMAKE_CURRENT_LIST_DIR}
    CACHE INTERNAL "The session harness of the tests")

function(cutline_use_session_harness target)
  if(NOT TARGET ${target})
    return()
  endif()
  set(dir ${CUTLINE_SESSION_HARNESS_DIR})
  target_sources(${target} PRIVATE ${dir}/scenario_world.cpp ${dir}/story_content.cpp
                                   ${dir}/event_log.cpp ${dir}/handed_items.cpp ${dir}/screen_world.cpp ${ARGN})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
