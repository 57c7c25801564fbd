# mingw.cmake -- builds for 64-bit Windows with Debian's mingw-w64 -posix compilers, against
# the SDL 1.2 and GoogleTest that scripts/lib/bibliotecas-windows builds, and runs what it built
# under Wine. Set VORMA_BIBLIOTECAS to that prefix (empty while those libraries are built).
set(VORMA_BIBLIOTECAS "" CACHE PATH "Prefix of SDL 1.2 and GoogleTest built for Windows")
# try_compile reads this file again in a project of its own, which gets the prefix as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORMA_BIBLIOTECAS)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplete x86_64-w64-mingw32)
# The -posix compilers: GoogleTest needs the C++ threads the win32 ones lack.
set(CMAKE_C_COMPILER ${triplete}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplete}-g++-posix)
set(CMAKE_RC_COMPILER ${triplete}-windres)
# Libraries and headers from mingw-w64's folder and the prefix only; programs are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${triplete} ${VORMA_BIBLIOTECAS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${VORMA_BIBLIOTECAS}/lib/pkgconfig")
# Every program is whole: the C and C++ runtimes and the threads linked in, so that no DLL has
# to be found beside it; and its header carries no time stamp, so that a rebuild is the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
# The Debian loader itself: the wine wrapper warns on every run where 32-bit Wine is missing.
# Debian's Wine has no preloader to keep its fixed addresses free, and a heap placed at random
# has met them: it runs without address randomization.
set(CMAKE_CROSSCOMPILING_EMULATOR setarch -R /usr/lib/wine/wine64)
