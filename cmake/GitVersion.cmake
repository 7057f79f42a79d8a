# The source revision and branch of the build, read from git when the source folder is the
# top of a git checkout. Outside one (an unpacked source archive, or git missing) the commit
# is forty zeros and the branch "develop", and configure says so.
#
# brickmoor_git_version(<source dir> <commit var> <branch var> <files var>): <files var> gets
# the git files whose change means HEAD moved, for CMAKE_CONFIGURE_DEPENDS.
#
# In script mode (cmake -DSOURCE_DIR=<dir> -P GitVersion.cmake) it prints
# "commit=<commit>" and "branch=<branch>" lines.

function(brickmoor_git_version source commit_var branch_var files_var)
  set(commit "0000000000000000000000000000000000000000")
  set(branch "develop")
  set(files "")
  set(why "")
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    set(why "git is not installed")
  else()
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
                    WORKING_DIRECTORY "${source}" RESULT_VARIABLE rc OUTPUT_VARIABLE top
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${source}" source_real)
    if(rc EQUAL 0)
      file(REAL_PATH "${top}" top)
    endif()
    if(NOT rc EQUAL 0 OR NOT top STREQUAL source_real)
      set(why "${source} is not the top of a git checkout")
    else()
      execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --verify --quiet HEAD
                      WORKING_DIRECTORY "${source}" RESULT_VARIABLE rc OUTPUT_VARIABLE head
                      ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT rc EQUAL 0 OR NOT head MATCHES "^[0-9a-f]+$")
        set(why "the git checkout has no commit yet")
      else()
        set(commit "${head}")
        execute_process(COMMAND "${GIT_EXECUTABLE}" symbolic-ref --quiet --short HEAD
                        WORKING_DIRECTORY "${source}" RESULT_VARIABLE rc OUTPUT_VARIABLE name
                        ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(rc EQUAL 0 AND NOT name STREQUAL "")
          set(branch "${name}")
        else()
          set(branch "detached")
        endif()
      endif()
      # HEAD itself, the branch it names, and the packed refs a branch may live in.
      execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute
                              --git-path HEAD --git-path packed-refs
                      WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE paths
                      ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      execute_process(COMMAND "${GIT_EXECUTABLE}" symbolic-ref --quiet HEAD
                      WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE ref
                      ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT ref STREQUAL "")
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path "${ref}"
                        WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE ref_path
                        ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(APPEND paths "\n${ref_path}")
      endif()
      string(REPLACE "\n" ";" paths "${paths}")
      foreach(path IN LISTS paths)
        if(EXISTS "${path}")
          list(APPEND files "${path}")
        endif()
      endforeach()
    endif()
  endif()
  if(NOT why STREQUAL "" AND NOT CMAKE_SCRIPT_MODE_FILE)
    message(STATUS "Version: ${why}; the build's commit is unknown (all zeros), its branch \"${branch}\"")
  endif()
  set(${commit_var} "${commit}" PARENT_SCOPE)
  set(${branch_var} "${branch}" PARENT_SCOPE)
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brickmoor_git_version("${SOURCE_DIR}" commit branch files)
  message("commit=${commit}")
  message("branch=${branch}")
endif()
