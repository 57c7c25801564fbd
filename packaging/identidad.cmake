# identidad.cmake -- who the game is to the world, each a setting of its own and set here alone:
# its app id, its home page, its contact and the folder its releases are downloaded from. They
# are placeholders until the project has a home; whoever publishes it sets them, here or with
# -D (docs/packaging.md#the-identity).
set(VORMA_ID "org.example.vorma" CACHE STRING
  "App id, reverse DNS of a domain the publisher controls: the menu entry's and metainfo's name")
set(VORMA_WEB "https://example.org/vorma" CACHE STRING "Home page")
set(VORMA_CONTACTO "The Vorma developers <vorma@example.org>" CACHE STRING
  "Contact: who answers for the game, and the address they read")
set(VORMA_DESCARGAS "https://example.org/vorma/releases" CACHE STRING
  "Folder a release's downloads and their signatures are published in")

# What the others are made of: the contact's name and address apart, and the developer's id,
# the app id less its last part.
string(REGEX REPLACE " *<.*" "" VORMA_AUTORES "${VORMA_CONTACTO}")
string(REGEX REPLACE ".*<(.*)>.*" "\\1" VORMA_CORREO "${VORMA_CONTACTO}")
string(REGEX REPLACE "\\.[^.]*$" "" VORMA_DESARROLLADOR "${VORMA_ID}")
