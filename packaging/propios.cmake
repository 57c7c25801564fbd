# propios.cmake -- run by CPack on the staged files, before desnudar.cmake: what this project's
# own packages add to a plain install. Both compress the manual page, as Debian and rpmlint
# want it (a distribution compresses it with its own tools); the .deb gains Debian's copyright
# and changelog, the .rpm the licence.
set(raiz "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND ${CPACK_VORMA_GZIP} -9n "${raiz}/${CPACK_VORMA_MANDIR}/man6/vorma.6"
  COMMAND_ERROR_IS_FATAL ANY)
set(documentos "${raiz}/${CPACK_VORMA_DOCDIR}")
if(CPACK_GENERATOR STREQUAL "DEB")
  file(COPY "${CPACK_VORMA_PROPIOS}/copyright" DESTINATION "${documentos}")
  execute_process(COMMAND ${CPACK_VORMA_GZIP} -9nc "${CPACK_VORMA_PROPIOS}/changelog"
    OUTPUT_FILE "${documentos}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
else()
  file(COPY "${CPACK_VORMA_LICENCIA}" DESTINATION "${documentos}")
endif()
# 644 whatever the builder's umask, as every other file the packages hold.
file(GLOB anadidos "${raiz}/${CPACK_VORMA_MANDIR}/man6/vorma.6.gz" "${documentos}/copyright"
  "${documentos}/changelog.gz" "${documentos}/LICENSE")
file(CHMOD ${anadidos} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
