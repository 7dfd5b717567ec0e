# The desktop entries, icons, AppStream metadata, manual pages and licence of both programs, and
# the Debian package that carries them (cpack in the build folder), with its debug symbols in a
# -dbgsym package beside it.

set(QUORVAL_PACKAGE_MAINTAINER "The Quorval developers <quorval@quorval.com.br>"
  CACHE STRING "The Debian package's Maintainer: a name and a mail address")

# The Debian changelog names the package's version: the project's, and the package's revision.
execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/cmake/debian/changelog -SVersion
  OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT changelog_version MATCHES "^${PROJECT_VERSION}-([0-9]+)$")
  message(FATAL_ERROR "cmake/debian/changelog is at ${changelog_version}, the project at ${PROJECT_VERSION}: "
    "add an entry for ${PROJECT_VERSION}-1")
endif()
set(QUORVAL_PACKAGE_REVISION ${CMAKE_MATCH_1})

find_program(GZIP gzip REQUIRED)

set(desktop_out ${PROJECT_BINARY_DIR}/desktop)
set(QUORVAL_PACKAGE_FILES)

# gzip -n: no name or time in the header, so the file depends on its text alone.
function(quorval_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source})
  set(QUORVAL_PACKAGE_FILES ${QUORVAL_PACKAGE_FILES} ${output} PARENT_SCOPE)
endfunction()

foreach(id org.quorval.Quorval org.quorval.Gradix)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/${id}.metainfo.xml.in ${desktop_out}/${id}.metainfo.xml @ONLY)
  install(FILES ${desktop_out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The sizes menus and software centres ask for, drawn from the scalable icon.
  foreach(size 48 64 128 256)
    set(png ${desktop_out}/icons/${size}/${id}.png)
    quorval_icon_picture(${id} ${size} ${png})
    list(APPEND QUORVAL_PACKAGE_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

foreach(program quorval gradix)
  configure_file(${PROJECT_SOURCE_DIR}/docs/${program}.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
  quorval_gzip(${PROJECT_BINARY_DIR}/man/${program}.1 ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(doc_out ${PROJECT_BINARY_DIR}/doc)
quorval_gzip(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${doc_out}/changelog.Debian.gz)
file(MAKE_DIRECTORY ${doc_out})
# The licence in Debian's machine-readable form, its text taken from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
set(QUORVAL_LICENSE_TEXT " ${license}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${doc_out}/copyright @ONLY)
install(FILES ${doc_out}/copyright ${doc_out}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorval)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorval)

add_custom_target(quorval_package_files ALL DEPENDS ${QUORVAL_PACKAGE_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVAL_PACKAGE_REVISION})
set(CPACK_PACKAGE_VENDOR "The Quorval developers")
set(CPACK_PACKAGE_CONTACT ${QUORVAL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVAL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice management for a veterinary clinic with a pet shop")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorval keeps the records of a veterinary clinic that also runs a pet shop:
owners and animals with clinical notes and vaccinations, the agenda, hotel
stays and grooming, accounts and the cash book, the clinic's documents, drug
leaflets and prescriptions, the pet-shop counter and stock, and the monthly
accounting. Its windows are in Brazilian Portuguese.

Its companion program, gradix, keeps cattle herds.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The programs go stripped into the package and their debug information into quorval-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/trim_programs.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/repack_dbgsym.cmake)
# The libraries the programs link, with the versions their symbols need, from dpkg-shlibdeps;
# beside them the host programs and data that the stand-ins and the windows use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, zip, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, libreoffice-l10n-pt-br, hunspell-pt-br")
# Reproducible: the archives take their dates from the release (cmake/Release.cmake).
set(CPACK_QUORVAL_SOURCE_DATE_EPOCH ${QUORVAL_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian/cpack_project.cmake)
include(CPack)
