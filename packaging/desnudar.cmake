# desnudar.cmake -- run by CPack on the staged files: strips the program as Debian's dh_strip
# does, debugging symbols and the .comment and .note sections included.
file(GLOB_RECURSE programas "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/vorma")
foreach(programa IN LISTS programas)
  if(NOT IS_DIRECTORY "${programa}")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
      --strip-unneeded "${programa}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
