# packaging.cmake -- what an install puts where, and the Debian and RPM packages CPack makes of it

include(GNUInstallDirs)
# The folders an install makes are 755 whatever the builder's umask, in a package too (CPack
# takes its own default from this one).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS vorma RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The menu entry names the program where it is installed: /usr/games is not on every PATH.
set(VORMA_PROGRAMA ${CMAKE_INSTALL_FULL_BINDIR}/vorma)
configure_file(packaging/vorma.desktop.in ${VORMA_ID}.desktop @ONLY)
configure_file(packaging/vorma.metainfo.xml.in ${VORMA_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VORMA_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VORMA_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(lado 48 128 256)
  install(FILES packaging/icons/vorma-${lado}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps RENAME vorma.png)
endforeach()
install(FILES packaging/icons/vorma.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The manual page as it is: each distribution compresses it in its own way. Of the documents,
# those a packager lists; the licence and the changelogs each system carries in a form of its own.
configure_file(packaging/vorma.6.in vorma.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vorma.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What this project's own .deb and .rpm add to the install (packaging/propios.cmake): Debian's
# copyright and changelog, the licence, and the manual page compressed.
configure_file(packaging/copyright.in propios/copyright @ONLY)
configure_file(packaging/changelog.in propios/changelog @ONLY)
configure_file(packaging/rpm-changelog.in propios/rpm-changelog @ONLY)
find_program(GZIP gzip REQUIRED)
set(CPACK_VORMA_GZIP ${GZIP})
set(CPACK_VORMA_PROPIOS ${CMAKE_CURRENT_BINARY_DIR}/propios)
set(CPACK_VORMA_LICENCIA ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_VORMA_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_VORMA_MANDIR ${CMAKE_INSTALL_MANDIR})

set(CPACK_GENERATOR DEB RPM)
set(CPACK_PACKAGE_NAME vorma)
set(CPACK_PACKAGE_VENDOR "${VORMA_AUTORES}")
set(CPACK_PACKAGE_CONTACT "${VORMA_CONTACTO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade serpent game")
set(CPACK_PACKAGE_DESCRIPTION "Steer a serpent of white cells around a black board with the\n\
arrow keys. Each green apple makes it one cell longer and is worth 10\n\
points; running into a wall or into its own body starts a new game.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
# Stripped after staging by a script of our own: CPack's strip leaves the .comment and .note
# sections that Debian's tools strip.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/propios.cmake
  ${CMAKE_CURRENT_SOURCE_DIR}/packaging/desnudar.cmake)
# The strip of the target's binutils: the host's cannot strip another architecture's program.
set(CPACK_VORMA_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORMA_WEB}")
# dpkg-shlibdeps names libc, libstdc++, libsdl1.2debian and libx11-6 from the binary itself;
# sdl12-compat's shim package provides libsdl1.2debian too, so either SDL 1.2 build satisfies it.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libsdl1.2debian, libx11-6")
endif()
# rpmbuild finds the libraries the binary needs, libSDL-1.2.so.0 and libX11.so.6 among them, on
# its own.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games")
set(CPACK_RPM_PACKAGE_URL "${VORMA_WEB}")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
# The package names 755 for the game's folders too (%defattr), so rpm does not take them from
# the build.
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/propios/rpm-changelog)
set(CPACK_RPM_PACKAGE_SUMMARY "Arcade serpent game")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The build time and host are the last commit's time and a fixed name, so that the RPM too
# comes out the same on every rebuild.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none
%define packager ${VORMA_CONTACTO}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")
# The folders every system has belong to the system, not to the game.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons /usr/share/icons/hicolor
  /usr/share/man /usr/share/man/man6 /usr/share/metainfo /usr/share/doc)
foreach(lado 48x48 128x128 256x256 scalable)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${lado}
    /usr/share/icons/hicolor/${lado}/apps)
endforeach()
include(CPack)
