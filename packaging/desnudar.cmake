# desnudar.cmake -- run by CPack on the staged files: strips the program as Debian's dh_strip
# does, debugging symbols and the .comment and .note sections included, and dates every file
# at SOURCE_DATE_EPOCH so that a rebuild of the same commit gives the same package.
file(GLOB_RECURSE archivos LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(archivo IN LISTS archivos)
  if(archivo MATCHES "/(games|bin)/vorma$" AND NOT IS_DIRECTORY "${archivo}")
    execute_process(COMMAND ${CPACK_VORMA_STRIP} --remove-section=.comment --remove-section=.note
      --strip-unneeded "${archivo}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND archivos)
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${archivos}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
