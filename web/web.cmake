# web.cmake -- the browser build: the same sources, linked by Emscripten into a page of our own

# The toolchain file sets CMAKE_EXECUTABLE_SUFFIX itself; the per-language one still counts.
set(CMAKE_EXECUTABLE_SUFFIX_CXX .html)
set(VORMA_PAGINA ${CMAKE_CURRENT_SOURCE_DIR}/web/pagina.html)

add_library(vorma_web INTERFACE)
target_link_options(vorma_web INTERFACE
  # The frame loop blocks in SDL_Delay; Asyncify turns each wait into a return to the browser.
  -sASYNCIFY
  # main's return then runs the atexit handlers and tells the page that the game has ended.
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  # Debian's emcc breaks in its HTML minifier.
  -sMINIFY_HTML=0
  --shell-file ${VORMA_PAGINA})

add_executable(vorma app/main.cpp)
target_link_libraries(vorma PRIVATE interfaz vorma_web vorma_opciones)
include(${CMAKE_CURRENT_LIST_DIR}/pagina.cmake)

# The bare program, to measure the page against: the same SDL calls at the same pace.
add_executable(vorma_desnudo bench/desnudo.cpp)
target_link_libraries(vorma_desnudo PRIVATE vorma_web vorma_opciones)

set_property(TARGET vorma vorma_desnudo APPEND PROPERTY LINK_DEPENDS ${VORMA_PAGINA})

# emcc's JavaScript optimiser needs acorn, which Debian keeps where its node does not look.
find_path(VORMA_ACORN acorn/package.json PATHS /usr/share/nodejs NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(VORMA_ACORN)
  if(CMAKE_VERSION VERSION_LESS 3.21)
    message(FATAL_ERROR "the web build needs CMake 3.21 or later to run emcc with NODE_PATH")
  endif()
  set(VORMA_NODE_PATH ${VORMA_ACORN})
  if(DEFINED ENV{NODE_PATH})
    set(VORMA_NODE_PATH "$ENV{NODE_PATH}:${VORMA_ACORN}")
  endif()
  set_target_properties(vorma vorma_desnudo PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${VORMA_NODE_PATH}")
endif()
