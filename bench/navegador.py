#!/usr/bin/env python3
"""navegador.py -- what the web build costs: bytes sent, time to the first frame, the frame
period, and the CPU share of the browser while the game stands still, next to the bare page.

    python3 bench/navegador.py [FOLDER] [SECONDS_PER_RUN] [ROUNDS]

FOLDER is a web build (build-web by default) holding vorma.html and vorma_desnudo.html.
"""

import gzip
import os
import statistics
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import navegador_test as pagina  # noqa: E402
from esperar import Esperar  # noqa: E402
from servir import Servir  # noqa: E402

HZ = os.sysconf("SC_CLK_TCK")

# Set before the page's own scripts run: when the caption first appears, the first frame has
# been drawn (the game sets it just before its first flip).
PRIMER_FOTOGRAMA = """
new MutationObserver(function (cambios, observador) {
  if (document.title.startsWith('Vorma --')) {
    window.VormaPrimero = performance.now();
    observador.disconnect();
  }
}).observe(document, {subtree: true, childList: true, characterData: true});
"""


def Descendientes(raiz):
    hijos = {}
    for entrada in os.listdir("/proc"):
        if entrada.isdigit():
            try:
                with open("/proc/%s/stat" % entrada) as f:
                    campos = f.read().rsplit(")", 1)[1].split()
                hijos.setdefault(int(campos[1]), []).append(int(entrada))
            except OSError:
                pass
    todos, pendientes = [], [raiz]
    while pendientes:
        pid = pendientes.pop()
        todos.append(pid)
        pendientes.extend(hijos.get(pid, []))
    return todos


def Cpu(pids):
    """CPU seconds of each process so far, user and system, all its threads included."""
    tiempos = {}
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                campos = f.read().rsplit(")", 1)[1].split()
            tiempos[pid] = (int(campos[11]) + int(campos[12])) / HZ
        except OSError:
            pass
    return tiempos


def Comprimido(carpeta, programa):
    return sum(len(gzip.compress(open(os.path.join(carpeta, programa + ext), "rb").read(), 9))
               for ext in (".html", ".js", ".wasm"))


def Crudo(carpeta, programa):
    return sum(os.path.getsize(os.path.join(carpeta, programa + ext))
               for ext in (".html", ".js", ".wasm"))


def Periodo(navegador, origen):
    """The median frame period over 15 moves, each frame marked by its own caption."""
    navegador.get(origen + "/vorma.html")
    Esperar(lambda: navegador.execute_script("return document.title"),
            lambda titulo: titulo.startswith("Vorma --"), 20, "the page never showed the caption")
    navegador.execute_script(pagina.GRABAR_FOTOGRAMAS)
    ActionChains(navegador).send_keys(Keys.ARROW_RIGHT).perform()
    fotogramas = Esperar(lambda: navegador.execute_script("return VormaFotogramas"),
                         lambda f: len(f) >= 16, 20, "the game stopped drawing", 0.05)
    t = [f["t"] for f in fotogramas[:16]]
    return statistics.median(b - a for a, b in zip(t, t[1:]))


def Quieta(navegador, origen, programa, segundos):
    """The browser's CPU share over a run of a page standing still, after 2 s to settle."""
    navegador.get(origen + "/%s.html" % programa)
    time.sleep(2)
    # Chromium's processes, not ChromeDriver's own.
    pids = Descendientes(navegador.service.process.pid)[1:]
    antes, t0 = Cpu(pids), time.monotonic()
    time.sleep(segundos)
    despues, t1 = Cpu(pids), time.monotonic()
    usado = sum(despues[p] - antes[p] for p in despues if p in antes)
    return 100 * usado / (t1 - t0)


def main():
    argumentos = sys.argv[1:]
    carpeta = argumentos[0] if argumentos else "build-web"
    segundos = float(argumentos[1]) if len(argumentos) > 1 else 20
    rondas = int(argumentos[2]) if len(argumentos) > 2 else 3
    servidor, origen = Servir(carpeta)
    navegador, perfil = pagina.Navegador()
    try:
        navegador.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                  {"source": PRIMER_FOTOGRAMA})
        primeros = []
        for _ in range(5):
            navegador.get(origen + "/vorma.html")
            primeros.append(Esperar(lambda: navegador.execute_script("return window.VormaPrimero"),
                                    lambda t: t is not None, 20, "no first frame"))
        periodos = [Periodo(navegador, origen) for _ in range(3)]
        cuotas = {"vorma": [], "vorma_desnudo": []}
        for _ in range(rondas):
            for programa in cuotas:
                cuotas[programa].append(Quieta(navegador, origen, programa, segundos))
    finally:
        navegador.quit()
        servidor.shutdown()

    print("| page | bytes | gzipped |")
    print("|---|---|---|")
    for programa in ("vorma", "vorma_desnudo"):
        print("| %s | %d | %d |" % (programa, Crudo(carpeta, programa), Comprimido(carpeta, programa)))
    print()
    print("time to the first frame: median %.0f ms of %s" % (statistics.median(primeros),
                                                              [round(p) for p in primeros]))
    print("frame period: median %.1f ms of %s" % (statistics.median(periodos),
                                                  [round(p, 1) for p in periodos]))
    juego = statistics.median(cuotas["vorma"])
    desnudo = statistics.median(cuotas["vorma_desnudo"])
    print("browser CPU share standing still: game %.2f %%, bare %.2f %%, game / bare %.2f"
          % (juego, desnudo, juego / desnudo))
    print("  rounds: game %s, bare %s" % ([round(c, 2) for c in cuotas["vorma"]],
                                          [round(c, 2) for c in cuotas["vorma_desnudo"]]))


if __name__ == "__main__":
    main()
