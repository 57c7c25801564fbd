# juntar.cmake -- writes a page whole: its style, then one script of its own code, the game's
# WebAssembly as hex and Emscripten's runtime, which compiles it and starts the game as the
# script runs; the page's security policy naming the two by their hashes
# Usage: cmake -DPLANTILLA=web/pagina.html -DESTILO=web/pagina.css -DPAGINA=web/pagina.js
#   -DBINARIO=web/binario.js -DENLAZADO=DIR/vorma -DDESTINO=build-web/vorma.html -P web/juntar.cmake
# ENLAZADO names what Emscripten linked, ENLAZADO.js and ENLAZADO.wasm; PAGINA and ESTILO may be
# left out.

# One request: a first visit waits for no file after the page, and the browser draws no frame
# of the page between its code and the game's. pagina.js's "use strict" holds for all of the
# script, which the runtime runs under.
set(guion "")
if(PAGINA)
  file(READ ${PAGINA} guion)
  # Its comments, whole lines of them, are for its readers, not for every visit's bytes.
  string(REGEX REPLACE "\n *//[^\n]*" "" guion "${guion}")
endif()
file(READ ${ENLAZADO}.wasm VORMA_HEX HEX)
file(READ ${BINARIO} binario)
string(CONFIGURE "${binario}" binario @ONLY)
file(READ ${ENLAZADO}.js runtime)
string(APPEND guion "${binario}${runtime}")
set(estilo "")
if(ESTILO)
  file(READ ${ESTILO} estilo)
endif()

# What would end the script's or the style's element early, or start a comment within it.
foreach(parte guion estilo)
  string(TOLOWER "${${parte}}" texto)
  foreach(cierre "</script" "</style" "<!--")
    string(FIND "${texto}" "${cierre}" donde)
    if(NOT donde EQUAL -1)
      message(FATAL_ERROR "the page's ${parte} holds \"${cierre}\", which would end it in the page")
    endif()
  endforeach()
endforeach()

# A policy names an element by the base64 of its text's SHA-256.
function(vorma_hash texto resultado)
  string(SHA256 hex "${texto}")
  set(letras "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(base64 "")
  # Three bytes, six hex digits, make four letters; the last two bytes make three and a "=".
  foreach(i RANGE 0 63 6)
    string(SUBSTRING ${hex} ${i} 6 grupo)
    string(LENGTH ${grupo} largo)
    if(largo EQUAL 4)
      set(grupo "${grupo}00")
    endif()
    math(EXPR valor "0x${grupo}")
    foreach(desplazamiento 18 12 6 0)
      if(largo EQUAL 4 AND desplazamiento EQUAL 0)
        string(APPEND base64 "=")
      else()
        math(EXPR letra "(${valor} >> ${desplazamiento}) & 63")
        string(SUBSTRING ${letras} ${letra} 1 c)
        string(APPEND base64 ${c})
      endif()
    endforeach()
  endforeach()
  set(${resultado} "sha256-${base64}" PARENT_SCOPE)
endfunction()

vorma_hash("${guion}" VORMA_HASH_GUION)
vorma_hash("${estilo}" VORMA_HASH_ESTILO)
set(VORMA_GUION "${guion}")
set(VORMA_ESTILO "${estilo}")
file(READ ${PLANTILLA} plantilla)
string(CONFIGURE "${plantilla}" pagina @ONLY)
file(WRITE ${DESTINO} "${pagina}")
# The script as the page holds it, for the checks that read it as JavaScript (check-web).
file(WRITE ${ENLAZADO}-pagina.js "${guion}")
