# shellcheck shell=bash
# comun.sh -- what the scripts share: the game's version, configuring a tree quietly, a private X
# server, and installing the npm packages a folder pins. Sourced, not run.

# Compiles go through ccache where it is installed: a tree built before, in any clone, is
# built again from its cache. The packages are built without it. A script that installs ccache
# before it builds calls usar_ccache itself, so that a new system's first run fills the cache.
# shellcheck disable=SC2034 # read by the scripts that source this one
compilador_cache=()
usar_ccache() {
    # shellcheck disable=SC2034
    compilador_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths within the tree are hashed as relative ones, and the build folder not at all, so
    # that another clone's compiles are found; their debug information names the first clone.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
}
if command -v ccache >/dev/null; then
    usar_ccache
fi

# The game's version, as the top CMakeLists.txt's project() sets it for the packages.
version_vorma() {
    sed -n 's/^project(vorma VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

# identidad_vorma NAME: one of the game's settings of who it is (VORMA_ID, VORMA_WEB,
# VORMA_CONTACTO, VORMA_DESCARGAS) as packaging/identidad.cmake sets it.
identidad_vorma() {
    sed -n "s/^set($1 \"\([^\"]*\)\".*/\1/p" packaging/identidad.cmake
}

# The last commit's time, which dates every build: in a source tarball, where there is no git,
# as git archive wrote it into packaging/fecha; in a checkout, from git; in a copy with
# neither, CMakeLists.txt's own time.
fecha_vorma() {
    local fecha
    fecha=$(sed -n '/^[0-9][0-9]*$/p' packaging/fecha)
    if [ -z "$fecha" ]; then
        fecha=$(git log -1 --format=%ct 2>/dev/null) || fecha=$(stat -c %Y CMakeLists.txt)
    fi
    echo "$fecha"
}

# CMake's progress goes to DIR/configure.log, shown whole only when configuring fails; its
# notes on what is left out, its warnings and its errors still reach the terminal. A script
# that cross-builds sets configurador first (emcmake cmake for the browser).
configurador=(cmake)
configurar() {
    local carpeta=$1
    shift
    mkdir -p "$carpeta"
    if ! "${configurador[@]}" -S . -B "$carpeta" "$@" >"$carpeta/configure.log"; then
        cat "$carpeta/configure.log"
        echo "configuring $carpeta failed; its log is $carpeta/configure.log"
        return 1
    fi
}

# iniciar_xvfb FILE: a new Xvfb on a display number it picks itself, written to FILE; DISPLAY is
# set once the number is whole (its newline written), and xvfb_pid names the server. Fails when
# the server ends or has not come up in 30 s.
xvfb_pid=""
iniciar_xvfb() {
    local archivo=$1 limite=$((SECONDS + 30)) linea opciones=() partes
    : >"$archivo"
    # The options of every Xvfb the project starts, with their reasons.
    while read -r linea; do
        case $linea in
        '#'* | '') ;;
        *) read -ra partes <<<"$linea" && opciones+=("${partes[@]}") ;;
        esac
    done <"$(dirname "${BASH_SOURCE[0]}")/xvfb-opciones"
    Xvfb "${opciones[@]}" >"$archivo" 2>/dev/null &
    xvfb_pid=$!
    until [ "$(wc -l <"$archivo")" -ge 1 ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$limite" ]; then
            echo "Xvfb did not start"
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n1 "$archivo")
    export DISPLAY
}

# npm_instalar FOLDER: installs the npm packages FOLDER's lock file names, once; what npm prints
# goes to FOLDER/node_modules/npm.log, shown only when it fails.
npm_instalar() {
    local carpeta=$1
    if [ -e "$carpeta/node_modules/.package-lock.json" ] &&
       [ "$carpeta/node_modules/.package-lock.json" -nt "$carpeta/package-lock.json" ]; then
        return 0
    fi
    local registro
    registro=$(mktemp)
    # One quick retry: a registry that cannot be reached (no network, or a proxy whose
    # certificate this system does not trust) otherwise costs each install over a minute of npm's retries.
    if ! npm ci --prefix "$carpeta" --no-audit --no-fund --fetch-retries=1 \
            --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=5000 >"$registro" 2>&1; then
        tail -n 30 "$registro"
        rm -f "$registro"
        echo "installing the npm packages of $carpeta failed"
        return 1
    fi
    mv "$registro" "$carpeta/node_modules/npm.log"
}
