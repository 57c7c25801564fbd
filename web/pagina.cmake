# pagina.cmake -- the page's own files beside the game's page, and the worker that keeps them offline

# Copied when CMake runs, and again whenever one of them changes.
foreach(archivo packaging/icons/vorma-192.png packaging/icons/vorma-512.png
    packaging/icons/vorma.svg)
  get_filename_component(nombre ${archivo} NAME)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${archivo} ${CMAKE_CURRENT_BINARY_DIR}/${nombre}
    COPYONLY)
  list(APPEND VORMA_COPIAS ${CMAKE_CURRENT_BINARY_DIR}/${nombre})
endforeach()
# The manifest names the app by its id (packaging/identidad.cmake).
configure_file(web/vorma.webmanifest vorma.webmanifest @ONLY)
list(APPEND VORMA_COPIAS ${CMAKE_CURRENT_BINARY_DIR}/vorma.webmanifest)

# The worker is written after the game is linked, from the files as they came out.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/trabajador.js
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/pagina.lista
  COMMAND ${CMAKE_COMMAND} -DCARPETA=${CMAKE_CURRENT_BINARY_DIR}
    -DPLANTILLA=${CMAKE_CURRENT_SOURCE_DIR}/web/trabajador.js
    -P ${CMAKE_CURRENT_SOURCE_DIR}/web/trabajador.cmake
  DEPENDS vorma ${VORMA_COPIAS} web/trabajador.js web/trabajador.cmake
  COMMENT "Writing the page's worker for offline play"
  VERBATIM)
add_custom_target(vorma_trabajador ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/trabajador.js)
