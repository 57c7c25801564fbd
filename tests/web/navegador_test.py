#!/usr/bin/env python3
"""navegador_test.py -- plays the web build in a real headless Chromium, with real key events.

    python3 tests/web/navegador_test.py [FOLDER] [unittest options]

FOLDER holds vorma.html, vorma.js and vorma.wasm (build-web by default). It is served on
127.0.0.1 only. Chromium and ChromeDriver are found on PATH, or named by VORMA_CHROMIUM and
VORMA_CHROMEDRIVER.
"""

import os
import re
import shutil
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import esperar
from servir import Servir

CARPETA = "build-web"


LADO = 20  # a cell's side as the player sees it, as in tests/lectura.h


def Tamano():
    """The board's size in cells, from the window's size in the game's own header."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "model",
                           "juego.h")) as f:
        texto = f.read()
    ancho = int(re.search(r"ResolucionX = (\d+);", texto).group(1))
    alto = int(re.search(r"ResolucionY = (\d+);", texto).group(1))
    return ancho // LADO, alto // LADO


COLUMNAS, FILAS = Tamano()
INICIO = (16, 12)
ESPERA = 85  # the game's wait after every frame, in milliseconds

# Each cell of the board as one letter, as the C++ readers give it (tests/lectura.h): 'n' black,
# 'b' white, 'v' green, '?' anything else, a cell of mixed pixels among them. Opaque colours only: a transparent cell would show the
# page behind it, not the game's colour.
LEER_TABLERO = """
const lienzo = document.getElementById('canvas');
const d = lienzo.getContext('2d').getImageData(0, 0, lienzo.width, lienzo.height).data;
const filas = [];
for (let f = 0; f < %(filas)d; f++) {
  let fila = '';
  for (let c = 0; c < %(columnas)d; c++) {
    let letra = null;
    for (let y = f * %(lado)d; y < (f + 1) * %(lado)d && letra !== '?'; y++)
      for (let x = c * %(lado)d; x < (c + 1) * %(lado)d; x++) {
        const i = 4 * (y * lienzo.width + x);
        const rgba = d[i] + ',' + d[i + 1] + ',' + d[i + 2] + ',' + d[i + 3];
        const l = {'255,255,255,255': 'b', '0,255,0,255': 'v', '0,0,0,255': 'n'}[rgba] || '?';
        if (letra === null) letra = l;
        else if (letra !== l) { letra = '?'; break; }
      }
    fila += letra;
  }
  filas.push(fila);
}
const fallo = document.getElementById('fallo');
return {filas: filas, titulo: document.title, ancho: lienzo.width, alto: lienzo.height,
        fallo: fallo.hidden ? '' : fallo.textContent,
        fin: !document.getElementById('fin').hidden};
""" % {"filas": FILAS, "columnas": COLUMNAS, "lado": LADO}

# Keeps every frame from now on: the game sets the caption in each frame, and the observer runs
# as soon as that frame's work is done, before the page can do anything else. So each entry is
# one frame: when it ended and which cells of the middle row were white.
GRABAR_FOTOGRAMAS = """
const lienzo = document.getElementById('canvas');
const ctx = lienzo.getContext('2d');
const grabados = window.VormaFotogramas = [];
// Each frame is timed as the game sets its caption, before its wait begins: an observer that
// runs late can then make no period look short. Its pixels are read once the frame is shown.
const titulo = Object.getOwnPropertyDescriptor(Document.prototype, 'title');
let puesto = 0;
Object.defineProperty(document, 'title', {
  configurable: true,
  get: function () { return titulo.get.call(this); },
  set: function (texto) { puesto = performance.now(); titulo.set.call(this, texto); },
});
new MutationObserver(function () {
  const d = ctx.getImageData(0, %(y)d, lienzo.width, %(lado)d).data;
  let blancas = '';
  for (let c = 0; c < %(columnas)d; c++) {
    const i = 4 * (c * %(lado)d + %(mitad)d);
    blancas += d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255 ? 'b' : '.';
  }
  grabados.push({t: puesto, blancas: blancas});
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
""" % {"y": INICIO[1] * LADO, "lado": LADO, "columnas": COLUMNAS, "mitad": LADO // 2}


def Fila(columna):
    return "." * columna + "b" + "." * (COLUMNAS - 1 - columna)


def Primero(filas):
    """The first frame in which the serpent has left the middle."""
    return next((i for i, f in enumerate(filas) if f != Fila(16)), len(filas))


class Tablero:
    def __init__(self, leido):
        self.filas = leido["filas"]
        self.titulo = leido["titulo"]
        self.ancho, self.alto = leido["ancho"], leido["alto"]
        self.fallo = leido["fallo"]
        self.fin = leido["fin"]

    def Donde(self, letra):
        return [(c, f) for f, fila in enumerate(self.filas) for c, l in enumerate(fila) if l == letra]

    def Contar(self, letra):
        return sum(fila.count(letra) for fila in self.filas)

    def __str__(self):
        return "\n  title %r\n  " % self.titulo + "\n  ".join(self.filas)


def Navegador():
    chromium = os.environ.get("VORMA_CHROMIUM") or shutil.which("chromium")
    driver = os.environ.get("VORMA_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium or not driver:
        raise AssertionError("needs chromium and chromedriver on PATH, or VORMA_CHROMIUM and "
                             "VORMA_CHROMEDRIVER")
    opciones = webdriver.ChromeOptions()
    opciones.binary_location = chromium
    # The network is never needed: without these, Chromium keeps calling out at every start.
    for bandera in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--window-size=1000,800"):
        opciones.add_argument(bandera)
    perfil = tempfile.mkdtemp(prefix="vorma-chromium-")
    opciones.add_argument("--user-data-dir=" + perfil)
    # The console is read for what the page's security policy refused.
    opciones.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # Chromium refuses to start its sandbox as root; an ordinary user keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opciones.add_argument("--no-sandbox")
    navegador = webdriver.Chrome(service=Service(executable_path=driver), options=opciones)
    return navegador, perfil


class Pagina(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for nombre in ("vorma.html", "vorma.js", "vorma.wasm"):
            if not os.path.isfile(os.path.join(CARPETA, nombre)):
                raise AssertionError("%s is missing: build the web version first (bash scripts/web)"
                                     % os.path.join(CARPETA, nombre))
        cls.servidor, cls.origen = Servir(CARPETA)
        cls.navegador, cls.perfil = Navegador()

    @classmethod
    def tearDownClass(cls):
        cls.navegador.quit()
        cls.servidor.shutdown()
        cls.servidor.server_close()
        shutil.rmtree(cls.perfil, ignore_errors=True)

    # The apple lands under the head at start once in 713 games, and is eaten at once; such a
    # game is loaded again a second later, with a new seed.
    def setUp(self):
        for _ in range(3):
            # By way of a blank page, so that nothing of the last game can be read as this one.
            self.navegador.get("about:blank")
            self.navegador.get(self.origen + "/vorma.html")
            self.inicio = self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                                        "the page never showed the game's caption")
            if self.inicio.titulo == "Vorma -- Puntos: 0":
                return
            time.sleep(1.1)
        self.fail("three games in a row began with the apple under the head")

    def tearDown(self):
        rehusado = [e["message"] for e in self.navegador.get_log("browser")
                    if "Content Security Policy" in e["message"]]
        self.assertEqual(rehusado, [], "the page's security policy refused part of the page")

    def Mirar(self):
        t = Tablero(self.navegador.execute_script(LEER_TABLERO))
        if t.fallo:
            self.fail("the page stopped the game and says: " + t.fallo)
        return t

    def Esperar(self, leer, condicion, segundos, mensaje, pausa):
        """Reads until what is read satisfies the condition, or fails when time runs out."""
        try:
            return esperar.Esperar(leer, condicion, segundos, mensaje, pausa)
        except TimeoutError as e:
            self.fail(str(e))

    def EsperarA(self, condicion, segundos, mensaje):
        return self.Esperar(self.Mirar, condicion, segundos, mensaje, 0.01)

    def Pulsar(self, tecla):
        ActionChains(self.navegador).send_keys(tecla).perform()

    def Fotogramas(self):
        return self.navegador.execute_script("return VormaFotogramas")

    def Pasos(self):
        """The middle row as it changed from frame to frame, after the first move."""
        filas = [f["blancas"] for f in self.Fotogramas()]
        pasos = [f for i, f in enumerate(filas) if i == 0 or f != filas[i - 1]]
        return pasos[1:] if pasos and pasos[0] == Fila(16) else pasos

    def Cabeza(self, t):
        blancas = t.Donde("b")
        return blancas[0] if len(blancas) == 1 else None

    def Comer(self, apretar, segundos):
        """Steers the lone head onto the apple with APRETAR(tecla) for at most SEGUNDOS;
        the board at the end."""
        anterior, rumbo, desde = INICIO, None, time.monotonic()
        limite = time.monotonic() + segundos
        t = self.inicio
        while t.titulo == "Vorma -- Puntos: 0" and time.monotonic() < limite:
            cabeza, manzanas = self.Cabeza(t), t.Donde("v")
            if cabeza and len(manzanas) == 1:
                if cabeza != anterior:
                    anterior, desde = cabeza, time.monotonic()
                if cabeza == INICIO and t.Contar("b") == 1 and rumbo and time.monotonic() - desde > 0.3:
                    rumbo = None  # a wall has started a new game
                quiero = Rumbo(cabeza, manzanas[0], rumbo)
                if quiero and (quiero != rumbo or time.monotonic() - desde > 0.45):
                    apretar(quiero)
                    rumbo, desde = quiero, time.monotonic()
            time.sleep(0.005)
            t = self.Mirar()
        return t


class Partida(Pagina):
    def test_the_first_board_is_one_still_cell_in_the_middle_and_one_apple(self):
        t = self.inicio
        self.assertEqual((t.ancho, t.alto), (640, 480), "the canvas should be 640 x 480")
        caja = self.navegador.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.width, r.height];")
        self.assertEqual(caja, [640, 480], "the canvas should show at its own size")
        self.assertEqual(t.titulo, "Vorma -- Puntos: 0")
        self.assertNotEqual(t.Contar("n"), COLUMNAS * FILAS, "the board is all black: what the "
                            "game draws does not reach the page (was it built against another SDL?)")
        self.assertEqual(t.Donde("b"), [INICIO], "one white cell at column 16, row 12:" + str(t))
        manzanas = t.Donde("v")
        self.assertEqual(len(manzanas), 1, "one apple:" + str(t))
        self.assertLess(manzanas[0][0], COLUMNAS - 1, "never in the last column:" + str(t))
        self.assertLess(manzanas[0][1], FILAS - 1, "never in the last row:" + str(t))
        self.assertEqual(t.Contar("n"), COLUMNAS * FILAS - 2, "the rest black:" + str(t))
        ayuda = self.navegador.find_element(By.ID, "ayuda")
        self.assertTrue(ayuda.is_displayed())
        self.assertIn("Arrow keys", ayuda.text)
        self.assertIn("Escape", ayuda.text)
        # Twelve frames without a key: nothing moves.
        self.navegador.execute_script(GRABAR_FOTOGRAMAS)
        self.EsperarA(lambda t: len(self.Fotogramas()) >= 12, 10, "the game should go on drawing")
        self.assertEqual({f["blancas"] for f in self.Fotogramas()}, {Fila(16)},
                         "the serpent moved before any key")
        self.assertEqual(self.Mirar().filas, t.filas, "the board changed before any key")

    def test_one_cell_per_frame_at_the_pace_until_the_wall_starts_a_new_game(self):
        # An apple on the way to the wall (one game in 50) would be eaten and grow the
        # serpent; such a game is loaded again, a second later for a new seed.
        for intento in range(4):
            if not any(f == INICIO[1] and c > INICIO[0] for c, f in self.inicio.Donde("v")):
                break
            if intento == 3:
                self.fail("four games in a row began with the apple on the way to the wall")
            time.sleep(1.1)
            self.setUp()
        self.navegador.execute_script(GRABAR_FOTOGRAMAS)
        time.sleep(0.5)
        self.Pulsar(Keys.ARROW_RIGHT)
        # Looked at seldom and lightly: reading the whole board would take the page's time
        # from the game.
        filas = self.Esperar(lambda: [f["blancas"] for f in self.Fotogramas()],
                             lambda filas: len(filas) >= Primero(filas) + 18, 20,
                             "the serpent should run right into the wall", 0.2)
        primero = Primero(filas)
        self.assertEqual(filas[0], Fila(16), "the game starts in the middle")
        esperadas = [Fila(c) for c in range(17, 32)] + [Fila(16)] * 3
        self.assertEqual(filas[primero:primero + 18], esperadas,
                         "one cell to the right in every frame, then a new game at the wall")
        self.assertEqual(self.Mirar().titulo, "Vorma -- Puntos: 0")
        # Load only ever makes a frame end later, so no frame may be short, and the fastest
        # of them shows the pace itself.
        tiempos = [f["t"] for f in self.Fotogramas()[primero:primero + 16]]
        periodos = [b - a for a, b in zip(tiempos, tiempos[1:])]
        redondos = [round(p, 1) for p in periodos]
        self.assertGreaterEqual(min(periodos), ESPERA - 0.5,
                                "a frame took less than the 85 ms wait: %s" % redondos)
        self.assertLessEqual(min(periodos), ESPERA + 10, "even the fastest of 15 frames took more "
                             "than the 85 ms wait and its small work: %s" % redondos)

    def test_a_reversal_is_refused(self):
        self.navegador.execute_script(GRABAR_FOTOGRAMAS)
        self.Pulsar(Keys.ARROW_RIGHT)
        self.EsperarA(lambda t: t.Donde("b") != [INICIO], 5, "the serpent should move right")
        self.Pulsar(Keys.ARROW_LEFT)
        # Every frame is kept: a left turn taken at any of them would show as a step back.
        pasos = self.Esperar(self.Pasos, lambda pasos: len(pasos) >= 16, 10,
                             "the serpent should keep moving", 0.2)
        self.assertEqual(pasos[:16], [Fila(c) for c in range(17, 32)] + [Fila(16)],
                         "left was taken while running right, or the serpent stopped")

    def test_steering_onto_the_apple_scores_ten_and_grows_the_serpent(self):
        t = self.Comer(self.Pulsar, 30)
        self.assertEqual(t.titulo, "Vorma -- Puntos: 10", "eating the apple:" + str(t))
        self.EsperarA(lambda t: t.Contar("b") == 2 and t.Contar("v") == 1, 2,
                      "two cells and a new apple after eating")


def Rumbo(cabeza, manzana, rumbo):
    """The key that takes a lone head towards the apple: across first, then up or down."""
    (c, f), (mc, mf) = cabeza, manzana
    quiero = None
    if mc != c:
        quiero = Keys.ARROW_RIGHT if mc > c else Keys.ARROW_LEFT
    elif mf != f:
        quiero = Keys.ARROW_DOWN if mf > f else Keys.ARROW_UP
    opuestos = {Keys.ARROW_RIGHT: Keys.ARROW_LEFT, Keys.ARROW_LEFT: Keys.ARROW_RIGHT,
                Keys.ARROW_UP: Keys.ARROW_DOWN, Keys.ARROW_DOWN: Keys.ARROW_UP}
    if rumbo and quiero == opuestos[rumbo]:  # overshot: step aside first
        if rumbo in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT):
            quiero = Keys.ARROW_UP if f > 0 else Keys.ARROW_DOWN
        else:
            quiero = Keys.ARROW_LEFT if c > 0 else Keys.ARROW_RIGHT
    return quiero


class Fin(Pagina):
    def test_escape_ends_the_game_and_the_page_says_so(self):
        self.Pulsar(Keys.ARROW_RIGHT)
        self.EsperarA(lambda t: t.Donde("b") != [INICIO], 5, "the serpent should move right")
        self.Pulsar(Keys.ESCAPE)
        self.EsperarA(lambda t: t.fin, 5, "after Escape the page should say the game has ended")
        self.assertIn("The game has ended", self.navegador.find_element(By.ID, "fin").text)
        self.assertFalse(self.navegador.find_element(By.ID, "ayuda").is_displayed())
        time.sleep(0.3)
        quieto = self.Mirar()
        self.Pulsar(Keys.ARROW_DOWN)
        time.sleep(0.5)
        self.assertEqual(self.Mirar().filas, quieto.filas, "the ended game still moves")
        otra = self.navegador.find_element(By.ID, "otra")
        self.assertEqual(self.navegador.switch_to.active_element, otra,
                         "the new game button should have the focus")
        otra.click()
        t = self.EsperarA(lambda t: not t.fin and t.Donde("b") == [INICIO], 20,
                          "the new game button should start a new game")
        self.assertEqual(t.titulo, "Vorma -- Puntos: 0")

    def test_arrow_keys_never_scroll_and_other_keys_are_free_once_the_game_ends(self):
        # A window lower than the page, so that the page could scroll: the board fits any
        # window, so the page is made longer.
        self.navegador.set_window_size(900, 400)
        self.navegador.execute_script("document.body.append(Object.assign("
                                      "document.createElement('div'), {style: 'height: 2000px'}))")
        try:
            self.assertGreater(self.navegador.execute_script(
                "return document.documentElement.scrollHeight - innerHeight"), 0)
            desplazado = "return scrollY"
            for tecla in (Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.ARROW_DOWN):
                self.Pulsar(tecla)
            time.sleep(0.3)
            self.assertEqual(self.navegador.execute_script(desplazado), 0, "an arrow scrolled the page")
            self.Pulsar(Keys.ESCAPE)
            self.EsperarA(lambda t: t.fin, 5, "after Escape the page should say the game has ended")
            # The end message scrolls into view; from the top again, and with the focus off
            # the new game button, the keys reach the page itself.
            self.navegador.execute_script("document.activeElement.blur(); scrollTo(0, 0)")
            self.Pulsar(Keys.ARROW_DOWN)
            time.sleep(0.3)
            self.assertEqual(self.navegador.execute_script(desplazado), 0,
                             "an arrow scrolled the page after the game")
            self.Pulsar(Keys.END)
            time.sleep(0.3)
            self.assertGreater(self.navegador.execute_script(desplazado), 0,
                               "the ended game still swallows keys: End did not scroll")
        finally:
            self.navegador.set_window_size(1000, 800)

    def test_a_page_opened_as_a_file_says_it_has_to_be_served(self):
        self.navegador.get("file://" + os.path.abspath(os.path.join(CARPETA, "vorma.html")))
        fallo = self.navegador.find_element(By.ID, "fallo")
        self.Esperar(lambda: fallo, lambda f: f.is_displayed(), 10,
                     "the page should say why the game cannot run", 0.05)
        self.assertIn("has to be served", fallo.text)

    def test_everything_comes_from_the_page_folder(self):
        fuentes = self.navegador.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertIn(self.origen + "/vorma.wasm", fuentes)
        for fuente in fuentes:
            self.assertTrue(fuente.startswith(self.origen + "/"), fuente + " is fetched from outside")

    def test_the_running_game_leaves_the_page_free_for_the_back_forward_cache(self):
        # An unload listener anywhere keeps a page out of it: SDL's runtime adds one.
        ventana = self.navegador.execute_cdp_cmd("Runtime.evaluate", {"expression": "window"})
        escuchas = self.navegador.execute_cdp_cmd(
            "DOMDebugger.getEventListeners", {"objectId": ventana["result"]["objectId"]})
        tipos = {e["type"] for e in escuchas["listeners"]}
        self.assertIn("keydown", tipos, "the page's own arrow key listener should be seen")
        self.assertNotIn("unload", tipos, "the page listens for unload")


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        CARPETA = sys.argv.pop(1)
    unittest.main(verbosity=2)
