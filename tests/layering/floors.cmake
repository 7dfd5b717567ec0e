cmake_minimum_required(VERSION 3.25)

# Checks that every include under src/ keeps to the floors written in docs/ARCHITECTURE.md.
#
#   cmake -DSOURCE_DIR=<repository> -P floors.cmake
#
# The floors are the lines of the page's ```floors block, the top floor first, each line naming
# the folders (under src/) that stand on it. A file may include the headers of its own folder
# and of the folders on lower floors; every other include, and every source folder that no floor
# names, is reported, and the script fails.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "floors.cmake: SOURCE_DIR is not set")
endif()

file(READ "${SOURCE_DIR}/docs/ARCHITECTURE.md" page)
if(NOT page MATCHES "```floors\n([^`]*)```")
  message(FATAL_ERROR "docs/ARCHITECTURE.md holds no ```floors block")
endif()
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
list(FILTER lines EXCLUDE REGEX "^[ \t]*$")
list(LENGTH lines floor)
foreach(line IN LISTS lines)
  string(REGEX MATCHALL "[^ \t]+" folders "${line}")
  foreach(folder IN LISTS folders)
    if(DEFINED floor_of_${folder})
      message(FATAL_ERROR "docs/ARCHITECTURE.md names ${folder} on two floors")
    endif()
    set(floor_of_${folder} ${floor})
  endforeach()
  math(EXPR floor "${floor} - 1")
endforeach()

set(breaks "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  if(NOT DEFINED floor_of_${folder})
    list(APPEND breaks "src/${source}: its folder ${folder} stands on no floor")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${include}")
    get_filename_component(included "${header}" DIRECTORY)
    if(included STREQUAL folder)
      continue()
    elseif(NOT DEFINED floor_of_${included})
      list(APPEND breaks "src/${source} includes ${header}, of a folder that stands on no floor")
    elseif(NOT floor_of_${included} LESS floor_of_${folder})
      list(APPEND breaks
        "src/${source} includes ${header}: ${included} is not below ${folder}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(breaks)
  list(JOIN breaks "\n  " report)
  message(FATAL_ERROR "Includes that break the floors of docs/ARCHITECTURE.md:\n  ${report}")
endif()
message(STATUS "The ${checked} files of src/ keep to the floors of docs/ARCHITECTURE.md")
