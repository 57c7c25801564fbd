# cruzada.cmake -- builds for another Debian architecture with Debian's cross compilers, against
# an unpacked root of that architecture (scripts/cross makes one), and runs what it built under
# qemu-user. Set VORMA_ARQUITECTURA (arm64, armhf or s390x) and VORMA_RAIZ (the root).
set(VORMA_ARQUITECTURA "" CACHE STRING "Debian architecture to build for")
set(VORMA_RAIZ "" CACHE PATH "Unpacked root of that architecture")
# try_compile reads this file again in a project of its own, which gets these two as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORMA_ARQUITECTURA VORMA_RAIZ)

if(VORMA_ARQUITECTURA STREQUAL "arm64")
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
  set(triplete aarch64-linux-gnu)
  set(qemu qemu-aarch64)
elseif(VORMA_ARQUITECTURA STREQUAL "armhf")
  set(CMAKE_SYSTEM_PROCESSOR arm)
  set(triplete arm-linux-gnueabihf)
  set(qemu qemu-arm)
elseif(VORMA_ARQUITECTURA STREQUAL "s390x")
  set(CMAKE_SYSTEM_PROCESSOR s390x)
  set(triplete s390x-linux-gnu)
  set(qemu qemu-s390x)
else()
  message(FATAL_ERROR "VORMA_ARQUITECTURA must be arm64, armhf or s390x, not '${VORMA_ARQUITECTURA}'")
endif()
if(NOT IS_DIRECTORY "${VORMA_RAIZ}/usr/include")
  message(FATAL_ERROR "VORMA_RAIZ '${VORMA_RAIZ}' is not an unpacked root of ${VORMA_ARQUITECTURA}")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${triplete}-g++-12)
set(CMAKE_SYSROOT "${VORMA_RAIZ}")
set(CMAKE_LIBRARY_ARCHITECTURE ${triplete})
# Libraries, headers and packages come from the root only; programs (gzip, pkg-config) are the
# host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L "${VORMA_RAIZ}")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VORMA_RAIZ}")
set(ENV{PKG_CONFIG_LIBDIR}
  "${VORMA_RAIZ}/usr/lib/${triplete}/pkgconfig:${VORMA_RAIZ}/usr/share/pkgconfig")
# CPack would name the host's architecture in the .deb.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VORMA_ARQUITECTURA})
# dpkg-shlibdeps finds the libraries the game links in the root.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${VORMA_RAIZ}/lib/${triplete}"
  "${VORMA_RAIZ}/usr/lib/${triplete}")
