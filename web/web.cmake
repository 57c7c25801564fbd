# web.cmake -- the browser build: the same sources, linked by Emscripten into a page of our own

# The toolchain file sets CMAKE_EXECUTABLE_SUFFIX itself; the per-language one still counts.
set(CMAKE_EXECUTABLE_SUFFIX_CXX .js)
set(VORMA_WEB ${CMAKE_CURRENT_SOURCE_DIR}/web)

# The game's snprintf and printf, in place of musl's, whose formatting core holds floating
# point and long double for a "%d" and a "%s": the WebAssembly from 15 KB to 7.
add_library(vorma_formato INTERFACE)
target_sources(vorma_formato INTERFACE ${VORMA_WEB}/formato.cpp)

# The frame's wait and the memory, which the memory's case (tests/reglas/memoria_web.cpp) links
# as the game does.
add_library(vorma_memoria INTERFACE)
target_link_options(vorma_memoria INTERFACE
  # The frame loop blocks in SDL_Delay; Asyncify turns each wait into a return to the browser.
  # main calls it directly, so no call through a pointer needs the instrumentation.
  -sASYNCIFY
  -sASYNCIFY_IGNORE_INDIRECT
  # No general allocator for a game that allocates a few small blocks, in a memory of the
  # game's size: the static data, the stack and a heap that holds a full board's serpent while
  # its storage grows, with Asyncify's saved stack, about 30 KB (the case prints it).
  -sMALLOC=emmalloc
  -sINITIAL_MEMORY=65536
  -sTOTAL_STACK=16384)

add_library(vorma_web INTERFACE)
target_link_libraries(vorma_web INTERFACE vorma_formato vorma_memoria)
target_link_options(vorma_web INTERFACE
  # main's return then runs the atexit handlers and tells the page that the game has ended.
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  # The WebAssembly is compiled as the runtime's script runs (web/juntar.cmake writes it in),
  # so that the game draws its first frame before the page first yields to the browser.
  -sWASM_ASYNC_COMPILATION=0
  # What a phone fetches: the WebAssembly made small. The game opens no file, so no file
  # system is linked.
  -Oz
  # The ten SDL calls the game makes, in place of Emscripten's SDL 1.2, which emulates it all
  # (and whose unload listener kept the page out of the back/forward cache).
  --js-library ${VORMA_WEB}/sdl.js
  --pre-js ${VORMA_WEB}/salida.js)

# The game throws nothing and asks no object its type; without either, its WebAssembly is 2 KB
# lighter.
target_compile_options(vorma_opciones INTERFACE -fno-exceptions -fno-rtti)

# Closure takes the runtime's JavaScript from 73 KB to 31. Debian's closure-compiler (2013) is
# too old for this emcc; scripts/web installs the release of emcc 3.1.6's time (January 2022),
# pinned in web/closure. Without it the page is heavier, and works the same.
find_program(VORMA_CLOSURE google-closure-compiler
  PATHS ${CMAKE_CURRENT_SOURCE_DIR}/web/closure/node_modules/.bin NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
set(VORMA_ENTORNO_EMCC)
if(VORMA_CLOSURE)
  target_link_options(vorma_web INTERFACE --closure 1)
  list(APPEND VORMA_ENTORNO_EMCC EM_CLOSURE_COMPILER=${VORMA_CLOSURE})
else()
  message(STATUS "Closure compiler not found in web/closure (bash scripts/web installs it): "
    "the page's JavaScript is left more than twice as large")
endif()

# emcc's JavaScript optimiser needs acorn, which Debian keeps where its node does not look.
find_path(VORMA_ACORN acorn/package.json PATHS /usr/share/nodejs NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(VORMA_ACORN)
  set(VORMA_NODE_PATH ${VORMA_ACORN})
  if(DEFINED ENV{NODE_PATH})
    set(VORMA_NODE_PATH "$ENV{NODE_PATH}:${VORMA_ACORN}")
  endif()
  list(APPEND VORMA_ENTORNO_EMCC NODE_PATH=${VORMA_NODE_PATH})
endif()
if(VORMA_ENTORNO_EMCC)
  if(CMAKE_VERSION VERSION_LESS 3.21)
    message(FATAL_ERROR "the web build needs CMake 3.21 or later to run emcc in its environment")
  endif()
  # Every program linked from here on, the pages' and the caption's table alike.
  set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;${VORMA_ENTORNO_EMCC}")
endif()

# Each program's page, written whole from the page's style, its own code and what Emscripten
# linked into enlazado/, which no page loads as it is.
function(vorma_pagina objetivo)
  set_target_properties(${objetivo} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/enlazado)
  # A change to any part links the program again, and so writes its page again.
  set_property(TARGET ${objetivo} APPEND PROPERTY LINK_DEPENDS ${VORMA_WEB}/sdl.js
    ${VORMA_WEB}/salida.js ${VORMA_WEB}/pagina.js ${VORMA_WEB}/binario.js ${VORMA_WEB}/juntar.cmake
    ${VORMA_WEB}/pagina.html ${VORMA_WEB}/pagina.css)
  add_custom_command(TARGET ${objetivo} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPLANTILLA=${VORMA_WEB}/pagina.html -DESTILO=${VORMA_WEB}/pagina.css
      -DPAGINA=${VORMA_WEB}/pagina.js -DBINARIO=${VORMA_WEB}/binario.js
      -DENLAZADO=${CMAKE_CURRENT_BINARY_DIR}/enlazado/${objetivo}
      -DDESTINO=${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.html -P ${VORMA_WEB}/juntar.cmake
    COMMENT "Writing the page of ${objetivo}"
    VERBATIM)
endfunction()

add_executable(vorma app/main.cpp)
target_link_libraries(vorma PRIVATE interfaz vorma_web vorma_opciones)
vorma_pagina(vorma)
include(${CMAKE_CURRENT_LIST_DIR}/pagina.cmake)

# The bare program, to measure the page against: the same SDL calls at the same pace.
add_executable(vorma_desnudo bench/desnudo.cpp)
target_link_libraries(vorma_desnudo PRIVATE vorma_web vorma_opciones)
target_include_directories(vorma_desnudo PRIVATE ${PROJECT_SOURCE_DIR}/app)
vorma_pagina(vorma_desnudo)

