# Run by cpack once it has made the packages. Its -dbgsym package names its files in md5sums by
# the build machine's paths (so dpkg cannot check them and two build folders give two
# packages) and has no documentation folder. It is packed again with the sums of its own
# paths and with its documentation folder a link to the main package's, as Debian's debug
# packages have it; dpkg-deb takes the archive's dates from SOURCE_DATE_EPOCH.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(main_package ${CMAKE_MATCH_1})
  set(root ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-repack)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
  list(SORT files)
  set(sums "")
  foreach(file IN LISTS files)
    file(MD5 ${root}/${file} sum)
    string(APPEND sums "${sum}  ${file}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${sums}")

  set(doc ${root}/usr/share/doc)
  file(MAKE_DIRECTORY ${doc})
  file(CHMOD ${root}/usr/share ${doc} DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(CREATE_LINK ${main_package} ${doc}/${main_package}-dbgsym SYMBOLIC)

  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${root} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
