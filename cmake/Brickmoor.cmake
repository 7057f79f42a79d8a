# Shared build rules: every folder under src/ is one static library named bm_<name>, built
# from the .cpp files of that folder alone (a sub-folder with a CMakeLists.txt of its own is
# a library of its own); the game libraries may call each other freely, so the executables
# link them as one group (bm_game) that the linker rescans.

set(BRICKMOOR_SRC_DIR ${CMAKE_SOURCE_DIR}/src)
set(BRICKMOOR_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)

function(brickmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(BRICKMOOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# brickmoor_library(<name> [LIBS <link libs>...])
function(brickmoor_library folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target bm_${folder})
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${BRICKMOOR_SRC_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  if(NOT folder STREQUAL "engine")
    target_link_libraries(${target} PUBLIC bm_engine)
  endif()
  brickmoor_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY BRICKMOOR_GAME_LIBS ${target})
endfunction()

# brickmoor_test(<name> SOURCES... [LIBS ...]): one GoogleTest executable registered with CTest.
function(brickmoor_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE bm_test_support bm_game ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  brickmoor_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS "${ARG_LABELS}")
endfunction()
