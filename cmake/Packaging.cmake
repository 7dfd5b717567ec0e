# The desktop entries, icons, AppStream metadata and licence of both programs, and the Debian
# package that carries them (cpack in the build folder).
foreach(id org.quorval.Quorval org.quorval.Gradix)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorval RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorval)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorval developers")
set(CPACK_PACKAGE_CONTACT "The Quorval developers <quorval@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice management for a veterinary clinic with a pet shop")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorval keeps the records of a veterinary clinic that also runs a pet shop, in Brazilian\n\
Portuguese; its companion program gradix keeps cattle herds.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The runtime libraries and the host programs that the stand-ins hand documents to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6printsupport6 (>= 6.4), libqt6charts6 (>= 6.4), libsqlite3-0 (>= 3.40), libmdb3, \
fonts-liberation2, qt6-translations-l10n, zip, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, libreoffice-l10n-pt-br, hunspell-pt-br")
include(CPack)
