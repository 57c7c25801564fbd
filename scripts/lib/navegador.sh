# shellcheck shell=bash
# navegador.sh -- the browser suites as stages of the one scheduler: navegador_poner "NEEDS" puts
# Puppeteer's install (navegador-puppeteer) and then each suite as a stage of its own,
# navegador-NAME, the engines' suite as one stage an engine, a few of them side by side. They
# play the page in build-web/. Sourced after scripts/lib/comun.sh and scripts/lib/etapas.sh by
# scripts/test and scripts/lib/check-web.

# The suites' package, each suite a module of it run from the root by Debian's own Python, whose
# Selenium they drive the browsers with (docs/tests.md#running-one-test).
navegador_carpeta=tests/navegador

# Puppeteer drives Debian's Firefox and downloads no browser of its own. A machine that cannot
# reach the npm registry plays the page in Chromium and WebKit only.
navegador_puppeteer() {
    export PUPPETEER_SKIP_DOWNLOAD=1
    npm_instalar "$navegador_carpeta/motores/firefox" ||
        echo "Firefox's cases are left out: Puppeteer, which drives it, could not be installed."
}

# navegador_suite NAME [UNITTEST OPTION...]: one suite on the built page.
navegador_suite() {
    local suite=$1
    shift
    /usr/bin/python3 -m "${navegador_carpeta//\//.}.${suite}_test" build-web "$@"
}

# navegador_motor ENGINE [UNITTEST OPTION...]: the engines' suite in one engine, Chromium,
# Firefox or WebKit, all its cases there unless the options choose (-k).
navegador_motor() {
    local motor=$1
    shift
    if [ "$motor" = Firefox ] &&
       [ ! -e "$navegador_carpeta/motores/firefox/node_modules/.package-lock.json" ]; then
        echo "Firefox's cases are left out: Puppeteer, which drives it, is not installed."
        return 0
    fi
    [ $# -gt 0 ] || set -- -k "$motor"
    navegador_suite motores "$@"
}

navegador_poner() {
    local antes=$1 archivo suite motor limite
    # A browser mostly waits on the game's frames, so two share even two cores, and one more
    # comes for every three cores beyond six.
    limite=$(($(nproc) / 3))
    [ "$limite" -ge 2 ] || limite=2
    # shellcheck disable=SC2034 # read by the scheduler
    etapas_limite["navegador"]=$limite
    etapa_poner navegador-puppeteer "$antes" navegador_puppeteer \
        "Puppeteer, pinned, which drives Firefox"
    # The engines' suite, the longest, first.
    for motor in Firefox WebKit Chromium; do
        etapa_poner "navegador-${motor,,}" "navegador-puppeteer $antes" "navegador_motor $motor" \
            "the engines' suite in $motor" navegador
    done
    for archivo in "$navegador_carpeta"/*_test.py; do
        suite=$(basename "$archivo" _test.py)
        [ "$suite" != motores ] || continue
        etapa_poner "navegador-$suite" "navegador-puppeteer $antes" "navegador_suite $suite" \
            "$archivo, in Chromium" navegador
    done
}
