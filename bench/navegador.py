"""navegador.py -- what the web build costs, one question at a time, each named on the command
line (all of them, in this order, by default):

  bytes      bytes sent of the game and of the bare page, as built and gzipped
  primero    the time to the first frame in Chromium on a desktop
  periodo    the frame period
  quieta     the CPU share of the browser while the game stands still, next to the bare page
  motores    the first frame in Chromium, Firefox and WebKit on a desktop
  visitas    on a mid-range phone's profile (the CPU four times slower, 1.6 Mbit/s with 150 ms
             round trips): the first frame of a first and a later visit, each way of serving,
             and where a later visit's time goes
  periodo-telefono   the frame period on the phone's profile
  giro       the delay from a swipe to the turn it makes, on the phone's profile
  turnos     visits in pairs on the phone's profile, the one-line page of bench/visita/ then the
             game, a first visit and a later one of each: the game's later visit as a ratio to
             the one line's, its first as a ratio to its floor (the one line's first visit and
             the game's bytes at 1.6 Mbit/s), each with its 95 % interval over the pairs, as
             many pairs as the intervals need to come within +-0.1, up to 60

    /usr/bin/python3 -m bench.navegador [--carpeta FOLDER] [--segundos S] [--rondas N] [QUESTION ...]

from the repository's root. FOLDER is a web build (build-web by default) holding vorma.html
and vorma_desnudo.html; S and N are the seconds and rounds of quieta (20 and 3).
"""

import argparse
import functools
import gzip
import math
import os
import statistics
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from tests.navegador import gestos, guiones, lectura, pantallas, previos, servir, vista
from tests.navegador.esperar import Esperar
from tests.navegador.motores import chromium, firefox, webkit

HZ = os.sysconf("SC_CLK_TCK")
PROGRAMAS = ("vorma", "vorma_desnudo")
# The page a visit of the game is held up against: one request, one line written into it.
VISITA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "visita")
LINEA = "linea"
# turnos's pairs of visits: at least PARES_MIN, then until both ratios' 95 % intervals are
# within +-ANCHO, and never more than PARES_MAX.
PARES_MIN, PARES_MAX, ANCHO = 6, 60, 0.1

# A mid-range phone as Lighthouse's mobile preset takes it: the CPU four times slower than
# this machine's, and a slow 4G network. Throughputs are in bytes a second.
TELEFONO_CPU = 4
TELEFONO_RED = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
                "uploadThroughput": 750e3 / 8}
# First and later visits of each page, each way of serving it.
VISITAS = 12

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

# When the new tab's document came to be, before anything of the page was read.
DOCUMENTO = """
window.VormaDocumento = performance.now();
"""

# Where a visit's time went, on the page's clock from the start of its navigation: its document
# made, the page at hand, which holds its script and style, its HTML read, its first frame.
ETAPAS = """
const n = performance.getEntriesByType('navigation')[0];
return [VormaDocumento, n.responseEnd, n.domInteractive, VormaPrimero];
"""
NOMBRES_ETAPAS = ("document made", "page at hand", "HTML read", "first frame")

# The bytes a first visit fetched up to its first frame, as they came over the wire (gzipped
# where the server gzips): the page and every file whose last byte came before the frame.
TRAIDOS = """
const n = performance.getEntriesByType('navigation')[0];
return n.encodedBodySize + performance.getEntriesByType('resource').filter(
  e => e.responseEnd <= VormaPrimero).reduce((suma, e) => suma + e.encodedBodySize, 0);
"""

# Every swipe's end and key press, on the page's clock, before the page itself sees it.
ENTRADAS = """
window.VormaEntradas = [];
for (const tipo of ['touchend', 'keydown'])
  addEventListener(tipo, function (e) { VormaEntradas.push({tipo: e.type, t: e.timeStamp}); },
                   {capture: true, passive: true});
"""

# True once every service worker the page has registered is active: its files are kept.
GUARDADA = """
if (!navigator.serviceWorker)
  return true;
return navigator.serviceWorker.getRegistrations().then(function (registros) {
  return registros.every(function (r) { return r.active && !r.installing && !r.waiting; });
});
"""


def Leer(navegador, expresion):
    return lambda: navegador.execute_script("return " + expresion)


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


# A page is one file, its script and style written into it.
def Comprimido(carpeta, programa):
    with open(os.path.join(carpeta, programa + ".html"), "rb") as f:
        return len(gzip.compress(f.read(), 9))


def Crudo(carpeta, programa):
    return os.path.getsize(os.path.join(carpeta, programa + ".html"))


def Primero(navegador, url):
    """The time from the start of the navigation to the page's first frame."""
    navegador.get(url)
    return Esperar(Leer(navegador, "window.VormaPrimero"), lambda t: t is not None, 60,
                   "the first frame of " + url + " never came")


def Periodo(navegador, url):
    """The median frame period over 15 frames, each marked by its own caption; the game's
    while its serpent moves."""
    navegador.get(url)
    Esperar(Leer(navegador, "document.title"), lambda t: t.startswith("Vorma --"), 60,
            "the caption of " + url + " never came")
    navegador.execute_script(guiones.GRABAR_FOTOGRAMAS)
    ActionChains(navegador).send_keys(Keys.ARROW_RIGHT).perform()
    fotogramas = Esperar(Leer(navegador, "VormaFotogramas"), lambda f: len(f) >= 16, 30,
                         "16 frames of " + url + " never came")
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


def Telefono(navegador):
    """Puts the browser's tab on the phone's profile, touch screen included."""
    cdp = navegador.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.emulateNetworkConditions", TELEFONO_RED)
    cdp("Emulation.setCPUThrottlingRate", {"rate": TELEFONO_CPU})
    chromium.Emular(navegador, *pantallas.TELEFONO)
    cdp("Page.addScriptToEvaluateOnNewDocument", {"source": DOCUMENTO + PRIMER_FOTOGRAMA + ENTRADAS})


def Pestana(navegador):
    """A new tab on the phone's profile in place of the current one. A page left by going on
    in the same tab may be kept whole for going back, and slows the next one down; a closed
    tab's is gone, as a phone's is some time after its visit."""
    viejo = navegador.current_window_handle
    navegador.switch_to.new_window("tab")
    nuevo = navegador.current_window_handle
    navegador.switch_to.window(viejo)
    navegador.close()
    navegador.switch_to.window(nuevo)
    Telefono(navegador)


def Visitas(navegador, origen, programa, veces):
    """The first frame on a first visit (nothing of the page kept) and on the visit after it,
    from whatever the page keeps: the browser's cache, or a service worker's; the stages
    of each later visit, and the bytes each first visit fetched up to its first frame."""
    url = origen + "/%s.html" % programa
    primeras, despues, etapas, traidos = [], [], [], []
    for _ in range(veces):
        Pestana(navegador)
        navegador.execute_cdp_cmd("Network.clearBrowserCache", {})
        navegador.execute_cdp_cmd("Storage.clearDataForOrigin",
                                  {"origin": origen, "storageTypes": "all"})
        primeras.append(Primero(navegador, url))
        traidos.append(navegador.execute_script(TRAIDOS))
        Esperar(lambda: navegador.execute_script(GUARDADA), bool, 30,
                "the page's service worker to be active never came")
        Pestana(navegador)
        despues.append(Primero(navegador, url))
        etapas.append(navegador.execute_script(ETAPAS))
    return primeras, despues, etapas, traidos


def T975(gl):
    """Student's t of a two-sided 95 % interval for GL degrees of freedom, by the Cornish-Fisher
    expansion from the normal's: within 0.003 of the tables from 5 degrees on."""
    z = 1.959964
    return (z + (z ** 3 + z) / (4 * gl) + (5 * z ** 5 + 16 * z ** 3 + 3 * z) / (96 * gl ** 2)
            + (3 * z ** 7 + 19 * z ** 5 + 17 * z ** 3 - 15 * z) / (384 * gl ** 3))


def Intervalo(valores):
    """The mean of the values and the half width of its 95 % interval."""
    return (statistics.mean(valores),
            T975(len(valores) - 1) * statistics.stdev(valores) / math.sqrt(len(valores)))


def EnPares(navegador, linea, juego):
    """Visits in pairs of the one-line page and of the game, each (origin, program): a first
    visit and the later one of the one-line page, then of the game, so that both meet the same
    load of the machine. Per pair, the game's later visit over the one line's and its first over
    its floor; as many pairs as the two ratios' intervals need. Returns the visits of each page,
    (first visits, later visits, bytes of each first visit), and the two ratios of each pair."""
    visitas = {LINEA: ([], [], []), "vorma": ([], [], [])}
    despues, primera = [], []
    while len(despues) < PARES_MAX:
        for (origen, programa), (primeras, luego, traidos) in ((linea, visitas[LINEA]),
                                                               (juego, visitas["vorma"])):
            visita = Visitas(navegador, origen, programa, 1)
            primeras.extend(visita[0])
            luego.extend(visita[1])
            traidos.extend(visita[3])
        (l1, l2, _), (j1, j2, jb) = visitas[LINEA], visitas["vorma"]
        despues.append(j2[-1] / l2[-1])
        primera.append(j1[-1] / (l1[-1] + 1000 * jb[-1] / TELEFONO_RED["downloadThroughput"]))
        if len(despues) >= PARES_MIN and all(Intervalo(r)[1] <= ANCHO for r in (despues, primera)):
            break
    return visitas, despues, primera


def Derecha(fila):
    return fila.rfind("b")


def Giro(navegador, origen):
    """The delay from the end of a swipe up to the first frame that shows the serpent turning
    from its run to the right, and whether it was a swipe: on a page that takes no touches,
    the arrow keys do both."""
    navegador.get(origen + "/vorma.html")
    Esperar(Leer(navegador, "document.title"), lambda t: t.startswith("Vorma --"), 60,
            "the game's caption never came")
    navegador.execute_script(guiones.GRABAR_FOTOGRAMAS)
    filas = Leer(navegador, "VormaFotogramas.map(function (f) { return f.blancas; })")
    # A finger's swipe of 120 CSS pixels from the middle of the board, in five moves.
    centro = gestos.Centro(navegador.execute_script(guiones.CAJA, "canvas"))
    arrastrar = functools.partial(chromium.Arrastrar, navegador)
    gestos.Deslizar(arrastrar, centro, "ArrowRight", 120, 5)
    try:
        Esperar(filas, lambda f: f and f[-1] != lectura.Fila(lectura.INICIO[0]), 3,
                "a move after a swipe never came")
        tocando = True
    except TimeoutError:
        tocando = False
        ActionChains(navegador).send_keys(Keys.ARROW_RIGHT).perform()
    Esperar(filas, lambda f: f and Derecha(f[-1]) >= lectura.INICIO[0] + 2, 10,
            "the serpent's run to the right never came")
    antes = len(navegador.execute_script("return VormaEntradas"))
    if tocando:
        gestos.Deslizar(arrastrar, centro, "ArrowUp", 120, 5)
    else:
        ActionChains(navegador).send_keys(Keys.ARROW_UP).perform()
    tipo = "touchend" if tocando else "keydown"
    entrada = Esperar(Leer(navegador, "VormaEntradas"),
                      lambda e: any(x["tipo"] == tipo for x in e[antes:]), 10, "the turn's " + tipo + " never came")
    t0 = next(x["t"] for x in entrada[antes:] if x["tipo"] == tipo)

    def Girado(fotogramas):
        # The first frame after the turn's input that is not one more step to the right, nor a
        # new game a wall started before the turn (standing, it is not one step on either).
        for a, b in zip(fotogramas, fotogramas[1:]):
            if (b["t"] > t0 and Derecha(b["blancas"]) != Derecha(a["blancas"]) + 1
                    and not vista.Nueva(lectura.Blancas(b["blancas"]), b["titulo"])):
                return b
        return None
    girado = Esperar(lambda: Girado(navegador.execute_script("return VormaFotogramas")),
                     lambda f: f is not None, 10, "a frame that shows the turn never came")
    return girado["t"] - t0, tocando


def Motores(carpeta, veces):
    """The time to the first frame on a desktop's screen in each engine, read the same way in
    all three: the first visit's, then the median of the visits after it, from the page's kept
    files."""
    cifras = {}
    for motor in (chromium, firefox, webkit):
        m = motor.Motor()
        servidor, origen = previos.Servir(carpeta, m)
        try:
            m.Antes(PRIMER_FOTOGRAMA)
            m.EmularPantalla(*pantallas.PORTATIL)
            tiempos = []
            for _ in range(veces):
                m.Ir("about:blank")
                m.Ir(origen + "/vorma.html")
                tiempos.append(Esperar(lambda: m.Guion("return window.VormaPrimero"),
                                       lambda t: t is not None, 60,
                                       "the first frame in %s never came" % motor.NOMBRE))
        finally:
            m.Cerrar()
            servir.Parar(servidor)
        cifras[motor.NOMBRE] = tiempos
    return cifras


def Mediana(valores, formato):
    """The median and the range of the runs, each written with the format."""
    return "%s (%s–%s)" % tuple(formato % v for v in (statistics.median(valores), min(valores),
                                                     max(valores)))


class Banco:
    """The build's folder served both ways, and what every question is asked with."""

    def __init__(self, carpeta, segundos, rondas):
        self.carpeta, self.segundos, self.rondas = carpeta, segundos, rondas
        self.servidores = {"as built": servir.Servir(carpeta)[0],
                           "gzipped": servir.Servir(carpeta, servir.Comprimido)[0]}

    def Origen(self, como="as built"):
        return "http://127.0.0.1:%d" % self.servidores[como].server_address[1]

    def Cerrar(self):
        for servidor in self.servidores.values():
            servir.Parar(servidor)

    def Con(self, medir, telefono=False):
        """What MEDIR(navegador) measures in a Chromium of its own, on the phone's profile or on
        a desktop with the first frame marked."""
        motor = chromium.Motor()
        try:
            if telefono:
                Telefono(motor.navegador)
            else:
                motor.Antes(PRIMER_FOTOGRAMA)
            return medir(motor.navegador)
        finally:
            motor.Cerrar()


def Bytes(banco):
    print("| page | bytes | gzipped |")
    print("|---|---|---|")
    for programa in PROGRAMAS:
        print("| %s | %d | %d |" % (programa, Crudo(banco.carpeta, programa),
                                    Comprimido(banco.carpeta, programa)))


def PrimerFotograma(banco):
    primeros = banco.Con(lambda n: [Primero(n, banco.Origen() + "/vorma.html") for _ in range(5)])
    print("time to the first frame: median %.0f ms of %s" % (statistics.median(primeros),
                                                              [round(p) for p in primeros]))


def PeriodoDelJuego(banco):
    periodos = banco.Con(lambda n: [Periodo(n, banco.Origen() + "/vorma.html") for _ in range(3)])
    print("frame period: median %.1f ms of %s" % (statistics.median(periodos),
                                                  [round(p, 1) for p in periodos]))


def Cuota(banco):
    def Rondas(navegador):
        cuotas = {programa: [] for programa in PROGRAMAS}
        for _ in range(banco.rondas):
            for programa in cuotas:
                cuotas[programa].append(Quieta(navegador, banco.Origen(), programa, banco.segundos))
        return cuotas
    cuotas = banco.Con(Rondas)
    juego = statistics.median(cuotas["vorma"])
    desnudo = statistics.median(cuotas["vorma_desnudo"])
    print("browser CPU share standing still: game %.2f %%, bare %.2f %%, game / bare %.2f"
          % (juego, desnudo, juego / desnudo))
    print("  rounds: game %s, bare %s" % ([round(c, 2) for c in cuotas["vorma"]],
                                          [round(c, 2) for c in cuotas["vorma_desnudo"]]))


def EnCadaMotor(banco):
    motores = Motores(banco.carpeta, 7)
    print("time to the first frame on a 1366 x 768 desktop, by engine (first visit; later visits):")
    for nombre, tiempos in motores.items():
        print("  %s: %.0f ms; %s" % (nombre, tiempos[0], Mediana(tiempos[1:], "%.0f ms")))


def EnElTelefono():
    return "On the phone's profile (CPU x%d, %.1f Mbit/s, %d ms round trips), medians and ranges:" % (
        TELEFONO_CPU, TELEFONO_RED["downloadThroughput"] * 8 / 1e6, TELEFONO_RED["latency"])


def VisitasDelTelefono(banco):
    cifras = banco.Con(lambda n: {(servidor, programa): Visitas(n, banco.Origen(servidor), programa,
                                                                VISITAS)
                                  for servidor in banco.servidores for programa in PROGRAMAS},
                       telefono=True)
    print(EnElTelefono())
    print()
    print("| figure | game | bare page |")
    print("|---|---|---|")
    for servidor in banco.servidores:
        for i, visita in enumerate(("first visit", "later visit")):
            print("| first frame, %s, served %s | %s | %s |" % (
                visita, servidor, *(Mediana(cifras[servidor, p][i], "%.0f ms") for p in PROGRAMAS)))
    print()
    print("A later visit's stages, from the start of its navigation (medians):")
    print()
    print("| served | page | %s |" % " | ".join(NOMBRES_ETAPAS))
    print("|---|---|%s" % ("---|" * len(NOMBRES_ETAPAS)))
    for servidor in banco.servidores:
        for programa in PROGRAMAS:
            etapas = zip(*cifras[servidor, programa][2])
            print("| %s | %s | %s |" % (servidor, programa, " | ".join(
                "%.0f ms" % statistics.median(e) for e in etapas)))


def PeriodoDelTelefono(banco):
    periodos = banco.Con(lambda n: {programa: [Periodo(n, banco.Origen() + "/%s.html" % programa)
                                               for _ in range(3)] for programa in PROGRAMAS},
                         telefono=True)
    print(EnElTelefono())
    print("| frame period | %s | %s |" % tuple(Mediana(periodos[p], "%.1f ms") for p in PROGRAMAS))


def GiroDelTelefono(banco):
    giros = banco.Con(lambda n: [Giro(n, banco.Origen()) for _ in range(5)], telefono=True)
    como = {True: "a swipe", False: "an arrow key (the page takes no swipe)"}
    print(EnElTelefono())
    print("| from %s to the turn's frame | %s | |" % (
        " or ".join(sorted({como[t] for _, t in giros})), Mediana([d for d, _ in giros], "%.0f ms")))


def Turnos(banco):
    otro, origen = servir.Servir(VISITA, servir.Comprimido)
    carga = os.getloadavg()
    try:
        visitas, despues, primera = banco.Con(
            lambda n: EnPares(n, (origen, LINEA), (banco.Origen("gzipped"), "vorma")),
            telefono=True)
    finally:
        servir.Parar(otro)
    print("Visits in pairs on the phone's profile, served gzipped: the one-line page (its line "
          "written into its HTML), then the game, a first visit and a later one of each; %d pairs "
          "(at least %d, then until both 95 %% intervals are within +-%.1f, at most %d); load "
          "averages %s before, %s after:" % (
              len(despues), PARES_MIN, ANCHO, PARES_MAX, "/".join("%.2f" % c for c in carga),
              "/".join("%.2f" % c for c in os.getloadavg())))
    print()
    print("| page | first visit | later visit | bytes up to the first frame |")
    print("|---|---|---|---|")
    for programa, nombre in ((LINEA, "one line in its HTML"), ("vorma", "the game")):
        primeras, luego, traidos = visitas[programa]
        print("| %s | %s | %s | %d |" % (nombre, Mediana(primeras, "%.0f ms"),
                                         Mediana(luego, "%.0f ms"), statistics.median(traidos)))
    print()
    print("| ratio, over the pairs | mean | 95 % interval |")
    print("|---|---|---|")
    for nombre, razones in (("the game's later visit / the one line's", despues),
                            ("the game's first visit / its floor, the one line's first visit and "
                             "the game's bytes at %.1f Mbit/s" % (
                                 TELEFONO_RED["downloadThroughput"] * 8 / 1e6), primera)):
        media, mitad = Intervalo(razones)
        print("| %s | %.2f | %.2f–%.2f |" % (nombre, media, media - mitad, media + mitad))


PREGUNTAS = {"bytes": Bytes, "primero": PrimerFotograma, "periodo": PeriodoDelJuego,
             "quieta": Cuota, "motores": EnCadaMotor, "visitas": VisitasDelTelefono,
             "periodo-telefono": PeriodoDelTelefono, "giro": GiroDelTelefono, "turnos": Turnos}


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("--carpeta", default="build-web")
    argumentos.add_argument("--segundos", type=float, default=20)
    argumentos.add_argument("--rondas", type=int, default=3)
    argumentos.add_argument("preguntas", nargs="*", metavar="QUESTION", help=", ".join(PREGUNTAS))
    opciones = argumentos.parse_args()
    otras = [nombre for nombre in opciones.preguntas if nombre not in PREGUNTAS]
    if otras:
        argumentos.error("no such question: %s (the questions: %s)"
                         % (", ".join(otras), ", ".join(PREGUNTAS)))
    banco = Banco(opciones.carpeta, opciones.segundos, opciones.rondas)
    try:
        for nombre in opciones.preguntas or PREGUNTAS:
            PREGUNTAS[nombre](banco)
            print(flush=True)
    finally:
        banco.Cerrar()


if __name__ == "__main__":
    main()
