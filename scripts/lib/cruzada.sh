# shellcheck shell=bash disable=SC2154 # compilador_cache and configurar come from comun.sh
# cruzada.sh -- the game for another Debian architecture: cruzada_compilar ARCH builds its root,
# the game and the tests in build-cross/ARCH/; cruzada_probar ARCH runs the suites and games
# under qemu-user and builds and checks its package; cruzada_poner_compilar and
# cruzada_poner_probar put them as stages, compilar-ARCH and ARCH. Sourced after
# scripts/lib/comun.sh and scripts/lib/etapas.sh by scripts/cross and scripts/test.

# Headers and libraries of the target, unpacked from Debian's archive (scripts/lib/raiz); SDL 2's
# Wayland window wants EGL, and its title bar libdecor's plugin. For s390x its own X server too:
# an emulated big-endian client's shared-memory pixels reach a little-endian server unswapped.
cruzada_incluir=libc6-dev,libstdc++-12-dev,libsdl1.2-dev,libsdl1.2-compat,libgtest-dev
cruzada_incluir+=,libgmock-dev,libx11-dev,libxtst-dev,zlib1g-dev,libegl1,libegl-mesa0
cruzada_incluir+=,libdecor-0-plugin-1-cairo

# shellcheck disable=SC2034 # read by the scripts that source this one
cruzada_arquitecturas="arm64 armhf s390x"

# cruzada_raiz ARCH: the root of ARCH in build-cross/ARCH/, which its game and its package are
# built against.
cruzada_raiz() {
    local lista=$cruzada_incluir
    [ "$1" != s390x ] || lista+=,xvfb
    bash scripts/lib/raiz "$1" "$lista" "$PWD/build-cross/$1"
}

cruzada_compilar() {
    local arquitectura=$1 carpeta=$PWD/build-cross/$1 paso=$SECONDS
    cruzada_raiz "$arquitectura"
    echo "$arquitectura: root ready in $((SECONDS - paso)) s"
    paso=$SECONDS
    configurar "$carpeta/build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/cruzada.cmake" \
        -DVORMA_ARQUITECTURA="$arquitectura" -DVORMA_RAIZ="$carpeta/raiz" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVORMA_WERROR=ON \
        -DVORMA_BENCHMARKS=OFF "${compilador_cache[@]}"
    cmake --build "$carpeta/build" --parallel "$(nproc)"
    echo "$arquitectura: built in $((SECONDS - paso)) s"
}

cruzada_probar() {
    local arquitectura=$1 carpeta=$PWD/build-cross/$1 paso=$SECONDS
    local arbol=$carpeta/build
    . scripts/lib/binfmt.sh
    if [ "$(id -u)" -eq 0 ]; then
        trap 'cerrado desregistrar' EXIT
        cerrado registrar "$arquitectura"
    else
        sin_binfmt="registering binfmt_misc entries needs root"
    fi
    # The game started by a test finds its libraries through the same root as the tests.
    export QEMU_LD_PREFIX=$carpeta/raiz
    # sdl12-compat draws through OpenGL, which is Mesa's llvmpipe here; under qemu-user the code
    # llvmpipe generates has drawn nothing (a black board) where softpipe, which generates none,
    # draws the game right.
    export GALLIUM_DRIVER=softpipe
    # Emulated, softpipe took a core to itself and up to a second a frame. In an X window SDL 2
    # can show the frame without OpenGL, as a plain X image, at a tenth of the cost; a Wayland
    # window still needs EGL, and softpipe.
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=false
    if [ -z "$sin_binfmt" ]; then
        ctest --test-dir "$arbol" --output-on-failure --parallel "$(nproc)" -LE extremo
        echo "$arquitectura: every suite but the real games passed in $((SECONDS - paso)) s"
    else
        ctest --test-dir "$arbol" --output-on-failure --parallel "$(nproc)" \
            -LE 'extremo|grabadora'
        echo "$arquitectura: the in-process suites passed in $((SECONDS - paso)) s; SKIPPED, as" \
            "$sin_binfmt: the recorder's tests ($(ctest --test-dir "$arbol" -N -L grabadora |
            grep -c 'Test *#') tests)"
    fi

    paso=$SECONDS
    # s390x's own X server needs a mount namespace of its own (scripts/lib/xvfb-raiz), which a
    # chroot whose / is no mount point cannot give: there its pixels would reach the host's
    # little-endian server byte-swapped.
    local sin_juegos=$sin_binfmt
    if [ -z "$sin_juegos" ] && [ "$arquitectura" = s390x ] &&
       ! unshare --mount --propagation private true 2>/dev/null; then
        sin_juegos="s390x's own X server needs a private mount namespace, which this system (a"
        sin_juegos+=" chroot?) cannot give, and the host's X server is of the other byte order"
    fi
    if [ -n "$sin_juegos" ]; then
        echo "$arquitectura: SKIPPED, as $sin_juegos: the real games"
    else
        # The case of the body eats apples first, which took minutes of an emulated game under
        # weston: the rule is the rules' suite's here, run above.
        local cuerpo=TurnedBackIntoItsBody
        local fuera=$cuerpo
        if [ "$arquitectura" = s390x ]; then
            # The target's own Xvfb, of its byte order, run under qemu.
            export VORMA_XVFB=$PWD/scripts/lib/xvfb-raiz
            fuera+='|wayland'
        fi
        # An emulated game mostly waits on its frames now, but an emulated look at the board,
        # and the game under weston, still take what CPU they get: one game at a time per
        # architecture, the architectures side by side, and on a bigger machine a game per six
        # cores.
        local juegos=$(($(nproc) / 6))
        [ "$juegos" -ge 1 ] || juegos=1
        ctest --test-dir "$arbol" --output-on-failure --parallel "$juegos" -L extremo \
            -LE 'larga|windows' -E "$fuera"
        echo "$arquitectura: the real games passed in $((SECONDS - paso)) s; left to the rules'" \
            "suite: the body's real games ($(ctest --test-dir "$arbol" -N \
            -R "$cuerpo" | grep -c 'Test *#') tests)"
        if [ "$arquitectura" = s390x ]; then
            echo "$arquitectura: SKIPPED, as the host's weston nested in s390x's Xvfb never shows" \
                "the game's window: the games under weston ($(ctest --test-dir "$arbol" -N -L \
                extremo -LE larga -R wayland | grep -c 'Test *#') tests)"
        fi
    fi

    paso=$SECONDS
    bash scripts/package build-pkg "$arquitectura" >"$carpeta/package.log" 2>&1 ||
        { cat "$carpeta/package.log"; return 1; }
    VORMA_SIN_BINFMT=$sin_juegos bash scripts/lib/check-package "$arquitectura"
    echo "$arquitectura: build-pkg/vorma_$(version_vorma)_$arquitectura.deb built and checked in" \
        "$((SECONDS - paso)) s"
}

# cruzada_poner_compilar "NEEDS" ARCH...: each architecture's build as a stage, compilar-ARCH,
# once NEEDS have passed; cruzada_poner_probar "NEEDS" ARCH...: its tests, ARCH, once its build
# and NEEDS have.
cruzada_poner_compilar() {
    local antes=$1 arquitectura
    shift
    for arquitectura in "$@"; do
        etapa_poner "compilar-$arquitectura" "$antes" "cruzada_compilar $arquitectura" \
            "$arquitectura: its root from Debian's archive, the game and the tests built"
    done
}
cruzada_poner_probar() {
    local antes=$1 arquitectura
    shift
    for arquitectura in "$@"; do
        etapa_poner "$arquitectura" "compilar-$arquitectura $antes" "cruzada_probar $arquitectura" \
            "$arquitectura: its suites and real games under qemu-user, its package checked"
    done
}
