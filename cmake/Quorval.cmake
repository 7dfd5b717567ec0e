# quorval_library(<name> SOURCES ... [DEPENDS ...] [PRIVATE ...])
# A static library named after its folder, with src/ as the include root. DEPENDS are the
# project's own libraries, whose headers its users see too; PRIVATE are the outside libraries
# (Qt, SQLite, mdbtools) that only the platform uses behind its own headers, so that a
# subsystem cannot include them.
function(quorval_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
endfunction()

# quorval_test(<name> SOURCES ... [DEPENDS ...])
# One GoogleTest program, registered with ctest as one test.
function(quorval_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${QUORVAL_TEST_FONTCONFIG}" TIMEOUT 600)
endfunction()

# quorval_window_manager_test(<test> [FILTER <gtest filter>])
# Runs the test program <test> once more on a virtual display of its own under the openbox
# window manager (tests/support/under_window_manager.sh), as the test <test>_openbox; FILTER
# picks the tests that open windows. Skipped where Xvfb or openbox is missing.
function(quorval_window_manager_test name)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(command ${PROJECT_SOURCE_DIR}/tests/support/under_window_manager.sh $<TARGET_FILE:${name}>)
  if(ARG_FILTER)
    list(APPEND command --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${name}_openbox COMMAND ${command})
  set_tests_properties(${name}_openbox PROPERTIES
    ENVIRONMENT "FONTCONFIG_FILE=${QUORVAL_TEST_FONTCONFIG}" SKIP_RETURN_CODE 77 TIMEOUT 600)
endfunction()

# The fonts the tests measure with: the Liberation faces that scripts/setup installs and no
# others, so that widths and page breaks do not depend on what else the machine holds.
function(quorval_test_fonts)
  find_path(QUORVAL_LIBERATION_FONTS LiberationMono-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH)
  if(NOT QUORVAL_LIBERATION_FONTS)
    message(FATAL_ERROR "The Liberation fonts are missing: run scripts/setup (Debian's fonts-liberation2).")
  endif()
  set(QUORVAL_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/test-fonts/fonts.conf PARENT_SCOPE)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/test_fonts.conf.in ${CMAKE_BINARY_DIR}/test-fonts/fonts.conf @ONLY)
endfunction()

# quorval_icon_picture(<id> <size> <picture>)
# desktop/<id>.svg drawn as the PNG <picture>, <size> pixels square.
function(quorval_icon_picture id size picture)
  find_program(QUORVAL_RSVG_CONVERT rsvg-convert REQUIRED)
  get_filename_component(folder ${picture} DIRECTORY)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${QUORVAL_RSVG_CONVERT} --width ${size} --height ${size} --output ${picture}
      ${PROJECT_SOURCE_DIR}/desktop/${id}.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/${id}.svg)
endfunction()

# quorval_window_icon(<target> <id>)
# The program's own icon for its windows: desktop/<id>.svg drawn as PNGs of the sizes a
# desktop asks for, in the target's Qt resources as ":/icons/<id>-<size>.png". Qt reads them
# without its SVG module.
function(quorval_window_icon target id)
  set(pictures)
  foreach(size 16 24 32 48 64 128)
    set(picture ${CMAKE_CURRENT_BINARY_DIR}/icons/${id}-${size}.png)
    quorval_icon_picture(${id} ${size} ${picture})
    list(APPEND pictures ${picture})
  endforeach()
  # Format 1 keeps no file times: the program does not change with the time the pictures were
  # drawn, and two builds of one commit give the same program.
  qt_add_resources(${target} ${target}_icon PREFIX /icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${pictures}
    OPTIONS --format-version 1)
endfunction()
