# windows.cmake -- the Windows program's entry, icon and version, what an install puts where,
# and the NSIS installer and the portable zip CPack makes of it

# SDL's WinMain starts the game, as a program of the Windows subsystem: no console window.
set_target_properties(vorma PROPERTIES WIN32_EXECUTABLE ON)
find_library(VORMA_SDLMAIN SDLmain HINTS ${SDL_LIBRARY_DIRS} REQUIRED)
target_link_libraries(vorma PRIVATE mingw32 ${VORMA_SDLMAIN} ${VORMA_SDL})
# Symbols are left out as it is linked, not stripped afterwards.
target_link_options(vorma PRIVATE -s)

# The icon and the version resource, made from packaging/icons and project() as it builds.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
enable_language(RC)
set(VORMA_ICO ${CMAKE_CURRENT_BINARY_DIR}/vorma.ico)
set(iconos ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/vorma-48.png
  ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/vorma-128.png
  ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/vorma-256.png)
add_custom_command(OUTPUT ${VORMA_ICO}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/packaging/ico.py ${VORMA_ICO} ${iconos}
  DEPENDS packaging/ico.py ${iconos})
set(CPACK_PACKAGE_VENDOR "${VORMA_AUTORES}")
configure_file(packaging/vorma.rc.in vorma.rc @ONLY)
target_sources(vorma PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vorma.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vorma.rc PROPERTIES
  OBJECT_DEPENDS ${VORMA_ICO})

# One folder: the program, its licence and a short readme.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(packaging/README-windows.txt.in README.txt @ONLY)
install(TARGETS vorma RUNTIME DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME vorma)
set(CPACK_PACKAGE_FILE_NAME vorma-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade serpent game")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vorma)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vorma)
set(CPACK_PACKAGE_EXECUTABLES vorma Vorma)
# The Start-menu entry names the program where it is, beside the licence, not in a bin folder.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack-windows.cmake)
# Every staged file dated at SOURCE_DATE_EPOCH, for the zip's times (packaging/desnudar.cmake;
# it strips nothing here).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/desnudar.cmake)
set(CPACK_NSIS_PACKAGE_NAME Vorma)
set(CPACK_NSIS_URL_INFO_ABOUT "${VORMA_WEB}")
set(CPACK_NSIS_CONTACT "${VORMA_CONTACTO}")
set(CPACK_NSIS_DISPLAY_NAME Vorma)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${VORMA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VORMA_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME vorma.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer: NSIS makes a 32-bit one unless told, which under a 64-bit Wine alone ends
# with status 0 having installed nothing. No file's time is stored, so that a rebuild is the
# same.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode\n  SetDateSave off")
include(CPack)
