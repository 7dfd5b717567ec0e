# The hardening a Debian package is built with, as dpkg-buildflags gives it: fortified
# functions, the stack protector, read-only relocations bound at start. The build type keeps
# its own optimisation and debug level; fortification needs optimisation, so a Debug build and
# the sanitizer build (whose checks the fortified functions would bypass) go without.
#
# The source and build folders are mapped to fixed names in the debug information, so two
# builds of one commit in different folders give the same programs. The names are the ones
# ccache gives the compiler when its base_dir holds both folders (the files relative to the
# build folder), so a build through ccache and one without it give the same programs too.

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT QUORVAL_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(debian_flags_default ON)
else()
  set(debian_flags_default OFF)
endif()
option(QUORVAL_DEBIAN_BUILDFLAGS "Build with the hardening flags of dpkg-buildflags" ${debian_flags_default})

if(QUORVAL_DEBIAN_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags is missing: run scripts/setup (Debian's dpkg-dev).")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
    set(QUORVAL_DEBIAN_${kind} ${flags})
  endforeach()
  # The last map that matches a name wins: the build folder's files before the source folder's.
  file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  string(REGEX REPLACE "/$" "" source_from_build "${source_from_build}")
  add_compile_options(${QUORVAL_DEBIAN_CPPFLAGS} ${QUORVAL_DEBIAN_CXXFLAGS}
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=${source_from_build}
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  add_link_options(${QUORVAL_DEBIAN_LDFLAGS})
endif()
