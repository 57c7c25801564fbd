# trabajador.cmake -- writes the page's worker into a built folder, named by what its files hold,
# and the list of the files a static host serves, pagina.lista
# Usage: cmake -DCARPETA=build-web -DPLANTILLA=web/trabajador.js -P web/trabajador.cmake

# Every file the page is made of: the worker keeps these and nothing else.
set(guardados vorma.html vorma.webmanifest vorma-192.png vorma-512.png vorma.svg)

# Only the files' contents count, so the same sources always give the same name.
set(sumas "")
set(VORMA_GUARDADOS "")
foreach(archivo IN LISTS guardados)
  file(SHA256 ${CARPETA}/${archivo} suma)
  string(APPEND sumas "${suma}  ${archivo}\n")
  if(VORMA_GUARDADOS)
    string(APPEND VORMA_GUARDADOS ", ")
  endif()
  string(APPEND VORMA_GUARDADOS "\"${archivo}\"")
endforeach()
string(SHA256 VORMA_OBRA "${sumas}")
string(SUBSTRING ${VORMA_OBRA} 0 16 VORMA_OBRA)
configure_file(${PLANTILLA} ${CARPETA}/trabajador.js @ONLY)
# What a static host serves, one file a line: the page's files and the worker (scripts/release
# puts them in the page's archive).
list(APPEND guardados trabajador.js)
list(JOIN guardados "\n" lista)
file(WRITE ${CARPETA}/pagina.lista "${lista}\n")
