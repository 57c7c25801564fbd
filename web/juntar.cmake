# juntar.cmake -- writes the one script a page loads: its own code, then the game's WebAssembly
# as hex, then Emscripten's runtime, which compiles it and starts the game as the script runs
# Usage: cmake -DPAGINA=web/pagina.js -DBINARIO=web/binario.js -DENLAZADO=DIR/vorma
#   -DSALIDA=build-web/vorma.js -P web/juntar.cmake
# ENLAZADO names what Emscripten linked, ENLAZADO.js and ENLAZADO.wasm; PAGINA may be left out.

# One script, so that the browser draws no frame of the page between its code and the game's.
# pagina.js's "use strict" holds for all of it, which the runtime runs under.
set(partes "")
if(PAGINA)
  file(READ ${PAGINA} partes)
  # Its comments, whole lines of them, are for its readers, not for every visit's bytes.
  string(REGEX REPLACE "\n *//[^\n]*" "" partes "${partes}")
endif()
file(READ ${ENLAZADO}.wasm VORMA_HEX HEX)
file(READ ${BINARIO} binario)
string(CONFIGURE "${binario}" binario @ONLY)
file(READ ${ENLAZADO}.js runtime)
file(WRITE ${SALIDA} "${partes}${binario}${runtime}")
