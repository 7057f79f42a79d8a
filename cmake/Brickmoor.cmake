# Shared build rules. The code stands in layers (cmake/layers.txt, lowest first): every
# folder of a layer under src/ is one static library named bm_<name>, built from the .cpp
# files of that folder alone (a sub-folder with a CMakeLists.txt of its own is a library of
# its own). A layer is one library at most, and it links only against the layers beneath its
# own (bm_layer_<layer>), in their order: no link group is rescanned. A link check per layer
# (bm_links_<layer>) links every object of the layer against the layers beneath alone, so a
# call upward fails the build.

set(BRICKMOOR_SRC_DIR ${CMAKE_SOURCE_DIR}/src)
set(BRICKMOOR_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
set(BRICKMOOR_LAYERS_FILE ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRICKMOOR_LAYERS_FILE})

function(brickmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(BRICKMOOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# brickmoor_read_layers(): BRICKMOOR_LAYERS, the layers lowest first, and for each layer L
# BRICKMOOR_LAYER_<L>_ON (the layers it stands on) and BRICKMOOR_LAYER_<L>_FOLDERS.
macro(brickmoor_read_layers)
  set(BRICKMOOR_LAYERS "")
  file(STRINGS ${BRICKMOOR_LAYERS_FILE} _brickmoor_lines REGEX "^[a-z]")
  foreach(_line IN LISTS _brickmoor_lines)
    if(NOT _line MATCHES "^([a-z]+) *:([a-z ]*):(.*)$")
      message(FATAL_ERROR "cmake/layers.txt: not a layer line: ${_line}")
    endif()
    set(_layer ${CMAKE_MATCH_1})
    set(_on "${CMAKE_MATCH_2}")
    set(_folders "${CMAKE_MATCH_3}")
    separate_arguments(BRICKMOOR_LAYER_${_layer}_ON UNIX_COMMAND "${_on}")
    separate_arguments(BRICKMOOR_LAYER_${_layer}_FOLDERS UNIX_COMMAND "${_folders}")
    list(APPEND BRICKMOOR_LAYERS ${_layer})
  endforeach()
endmacro()

# brickmoor_layers_under(<folder> <out>): the bm_layer_ targets of the layers with a folder at
# or under <folder> (for example src/foundation gives foundation, labels and startup), or with
# a pattern of file names (an entry with a `*`) that a file under <folder> matches.
function(brickmoor_layers_under folder out)
  brickmoor_read_layers()
  set(found "")
  foreach(layer IN LISTS BRICKMOOR_LAYERS)
    foreach(f IN LISTS BRICKMOOR_LAYER_${layer}_FOLDERS)
      if(f MATCHES "\\*")
        # `**/` any folders, `*` any part of a name, as tools/check_layers.py reads them.
        string(REPLACE "." "\\." expression "${f}")
        string(REPLACE "**/" "@FOLDERS@" expression "${expression}")
        string(REPLACE "*" "[^/]*" expression "${expression}")
        string(REPLACE "@FOLDERS@" "([^/]+/)*" expression "${expression}")
        file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*)
        set(matched FALSE)
        foreach(file IN LISTS files)
          if(file MATCHES "^${expression}$")
            set(matched TRUE)
            break()
          endif()
        endforeach()
        if(matched)
          list(APPEND found bm_layer_${layer})
          break()
        endif()
      elseif(f STREQUAL folder OR f MATCHES "^${folder}/")
        list(APPEND found bm_layer_${layer})
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Adds a library target to the layer being built (BRICKMOOR_LAYER) and links it against the
# layers beneath (BRICKMOOR_BELOW); src/CMakeLists.txt sets both around each folder.
function(brickmoor_layer_member target)
  if(NOT BRICKMOOR_LAYER)
    message(FATAL_ERROR "${target} is in no layer: list its folder in cmake/layers.txt")
  endif()
  target_link_libraries(${target} PUBLIC ${BRICKMOOR_BELOW})
  set_property(GLOBAL APPEND PROPERTY BRICKMOOR_LAYER_${BRICKMOOR_LAYER}_LIBS ${target})
  set_property(GLOBAL APPEND PROPERTY BRICKMOOR_GAME_LIBS ${target})
endfunction()

# brickmoor_library(<name> [LIBS <other link libs>...])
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
  brickmoor_warnings(${target})
  brickmoor_layer_member(${target})
endfunction()

# brickmoor_layer(<layer>): bm_layer_<layer>, its library and the layers beneath; and its
# link check.
function(brickmoor_layer layer)
  get_property(libs GLOBAL PROPERTY BRICKMOOR_LAYER_${layer}_LIBS)
  add_library(bm_layer_${layer} INTERFACE)
  list(LENGTH libs count)
  if(count GREATER 1)
    message(FATAL_ERROR "cmake/layers.txt: layer ${layer} has several libraries (${libs}); "
                        "a layer is one library: give the others layers of their own")
  endif()
  target_link_libraries(bm_layer_${layer} INTERFACE ${libs})
  target_link_libraries(bm_layer_${layer} INTERFACE ${BRICKMOOR_BELOW})
  if(libs)
    string(REPLACE ";" "," whole "${libs}")
    add_executable(bm_links_${layer} ${CMAKE_SOURCE_DIR}/cmake/LinkCheck.cpp)
    target_link_libraries(bm_links_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${whole}>" ${BRICKMOOR_BELOW})
  endif()
endfunction()

# brickmoor_test(<name> SOURCES... [LIBS ...] [LAYER_LIBS ...]): one GoogleTest executable
# registered with CTest, linked against LAYER_LIBS (every library when none are named).
function(brickmoor_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LAYER_LIBS;LABELS" ${ARGN})
  if(NOT ARG_LAYER_LIBS)
    set(ARG_LAYER_LIBS bm_game)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE bm_test_support ${ARG_LAYER_LIBS} ${ARG_LIBS} GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  brickmoor_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS "${ARG_LABELS}")
endfunction()

# brickmoor_window_test(<program> <test name> <label> SOURCES...): a window test program
# "<program> FILE.png" that draws a scene, saves it to <program>.png in the build folder and
# checks what it shows; skipped (exit 77) where there is no display.
function(brickmoor_window_test program test label)
  find_package(PNG REQUIRED)
  add_executable(${program} ${ARGN})
  target_link_libraries(${program} PRIVATE bm_game bm_engine_sdl PNG::PNG)
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  brickmoor_warnings(${program})
  add_test(NAME ${test} COMMAND ${program} ${CMAKE_CURRENT_BINARY_DIR}/${program}.png)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "BRICKMOOR_ASSETS=${BRICKMOOR_ASSETS_DIR};SDL_AUDIODRIVER=dummy;BRICKMOOR_SOFTWARE_RENDERER=1"
    SKIP_RETURN_CODE 77 LABELS ${label})
endfunction()
