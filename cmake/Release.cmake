# The release this build makes: its version (the project's) and its date, one for everything
# that tells it: the programs' --version and About box, the AppStream metadata, the manual pages
# and the dates of the files in the package.
#
# The date is SOURCE_DATE_EPOCH when the caller sets it, else the time of the last commit, else
# (a source tree without its history) the date of the Debian changelog's latest entry. So two
# builds of one commit give the same files. The configuration runs again after each commit.

set(QUORVAL_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(QUORVAL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE QUORVAL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_result ERROR_QUIET)
    if(NOT git_result EQUAL 0)
      set(QUORVAL_SOURCE_DATE_EPOCH "")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_result ERROR_QUIET)
    # HEAD's log grows with every commit, checkout and rebase.
    if(git_result EQUAL 0 AND EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()
if(QUORVAL_SOURCE_DATE_EPOCH STREQUAL "")
  execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/cmake/debian/changelog -STimestamp
    OUTPUT_VARIABLE QUORVAL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT QUORVAL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: '${QUORVAL_SOURCE_DATE_EPOCH}'")
endif()

# string(TIMESTAMP) tells the time SOURCE_DATE_EPOCH holds; the caller's value is put back after.
set(caller_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${QUORVAL_SOURCE_DATE_EPOCH})
string(TIMESTAMP QUORVAL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP QUORVAL_RELEASE_YEAR "%Y" UTC)
string(TIMESTAMP QUORVAL_RELEASE_MONTH "%m" UTC)
string(TIMESTAMP QUORVAL_RELEASE_DAY "%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${caller_epoch}")
math(EXPR QUORVAL_RELEASE_MONTH "${QUORVAL_RELEASE_MONTH}")
math(EXPR QUORVAL_RELEASE_DAY "${QUORVAL_RELEASE_DAY}")
set(QUORVAL_VERSION ${PROJECT_VERSION})

set(QUORVAL_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
# Beside the About box that shows it, for the include rules of src/.
configure_file(${PROJECT_SOURCE_DIR}/cmake/release.h.in ${QUORVAL_GENERATED_DIR}/common/release.h @ONLY)

# quorval_uses_release(<target>): the target may include "common/release.h".
function(quorval_uses_release target)
  target_include_directories(${target} PRIVATE ${QUORVAL_GENERATED_DIR})
endfunction()

# The folders an installation makes get the same permissions whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
