"""dispositivo.py -- what the browser suites for phones, tablets and gamepads share: the emulated
screen and touch of Chromium's DevTools protocol, real touch events, the key events the page
hands the game, each frame's white cells, the board as the screen shows it, and the steering
cases every way of pressing must pass.

    python3 tests/web/NAME_test.py [FOLDER] [unittest options]
"""

import base64
import io
import sys
import time
import unittest

from PIL import Image
from selenium.webdriver.common.keys import Keys

import navegador_test as base

INICIO = base.INICIO
FLECHAS = {Keys.ARROW_UP: "ArrowUp", Keys.ARROW_DOWN: "ArrowDown", Keys.ARROW_LEFT: "ArrowLeft",
           Keys.ARROW_RIGHT: "ArrowRight"}
CODIGOS = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40}
# Which way each arrow moves the head, in cells.
PASOS = {"ArrowUp": (0, -1), "ArrowDown": (0, 1), "ArrowLeft": (-1, 0), "ArrowRight": (1, 0)}
NOMBRES = {"ArrowUp": "up", "ArrowDown": "down", "ArrowLeft": "left", "ArrowRight": "right"}

# Every key event that reaches the document, from before the page's own script runs.
ANOTAR_TECLAS = """
window.VormaTeclas = [];
for (const tipo of ['keydown', 'keyup'])
  document.addEventListener(tipo, function (e) {
    VormaTeclas.push(tipo + ' ' + e.key + ' ' + e.keyCode);
  }, true);
"""

# The white cells of each frame, read at the middle of every cell as soon as the frame is drawn
# (the game sets the caption in every frame; see navegador_test.py).
GRABAR_CABEZAS = """
const lienzo = document.getElementById('canvas');
const ctx = lienzo.getContext('2d');
const grabados = window.VormaCabezas = [];
new MutationObserver(function () {
  const d = ctx.getImageData(0, 0, lienzo.width, lienzo.height).data;
  const blancas = [];
  for (let f = 0; f < %(filas)d; f++)
    for (let c = 0; c < %(columnas)d; c++) {
      const i = 4 * ((f * %(lado)d + %(mitad)d) * lienzo.width + c * %(lado)d + %(mitad)d);
      if (d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255)
        blancas.push([c, f]);
    }
  grabados.push(blancas);
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
""" % {"filas": base.FILAS, "columnas": base.COLUMNAS, "lado": base.LADO, "mitad": base.LADO // 2}

CAJA = """
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return {x: r.left, y: r.top, ancho: r.width, alto: r.height};
"""


def Emular(navegador, ancho, alto, escala, tactil):
    """A screen of ANCHO x ALTO CSS pixels, ESCALA device pixels to one, by touch or not."""
    navegador.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": ancho, "height": alto, "deviceScaleFactor": escala, "mobile": tactil})
    navegador.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                              {"enabled": tactil, "maxTouchPoints": 5})


def Centro(caja):
    return caja["x"] + caja["ancho"] / 2, caja["y"] + caja["alto"] / 2


def Tocar(navegador, punto):
    Arrastrar(navegador, [punto])


def Arrastrar(navegador, puntos):
    """One finger down on the first point, through the others, and up."""
    def Toque(tipo, punto):
        navegador.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": tipo, "touchPoints": [{"x": punto[0], "y": punto[1]}] if punto else []})
    Toque("touchStart", puntos[0])
    for punto in puntos[1:]:
        Toque("touchMove", punto)
    Toque("touchEnd", None)


def Deslizar(navegador, desde, flecha, largo=60, pasos=6):
    dx, dy = PASOS[flecha]
    Arrastrar(navegador, [(desde[0] + dx * largo * i / pasos, desde[1] + dy * largo * i / pasos)
                          for i in range(pasos + 1)])


def Pantalla(navegador, caja):
    """The board as the screen shows it: the screenshot's pixels under the canvas's box, but for
    a CSS pixel at each edge, which may show the frame around it."""
    png = navegador.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
    imagen = Image.open(io.BytesIO(base64.b64decode(png))).convert("RGB")
    escala = navegador.execute_script("return devicePixelRatio")
    return imagen.crop(tuple(round(v * escala) for v in (
        caja["x"] + 1, caja["y"] + 1, caja["x"] + caja["ancho"] - 1, caja["y"] + caja["alto"] - 1)))


class Movil(base.Pagina):
    """The game on an emulated screen; every key event the page hands the game is noted."""
    PANTALLA = (390, 844, 3, True)
    # A failure says what a player would see, and the messages carry the values themselves.
    longMessage = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.navegador.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": ANOTAR_TECLAS})

    def setUp(self):
        Emular(self.navegador, *self.PANTALLA)
        super().setUp()

    def Caja(self, id):
        return self.navegador.execute_script(CAJA, id)

    def Teclas(self):
        return self.navegador.execute_script("return VormaTeclas")

    def Cabezas(self):
        return self.navegador.execute_script("return VormaCabezas")

    def Grabar(self):
        self.navegador.execute_script(GRABAR_CABEZAS)

    def Comer(self, apretar, segundos=45):
        return super().Comer(lambda tecla: apretar(FLECHAS[tecla]), segundos)


class Maneras:
    """The steering cases, for every way of pressing an arrow: a subclass gives Apretar(flecha),
    one press, and Como(flecha), the press as a failure message names it (all of them when
    flecha is None). Each press must reach the game as one key-down and one key-up of that
    arrow; the game's own rules decide the rest."""

    def ApretarUna(self, flecha):
        antes = len(self.Teclas())
        self.Apretar(flecha)
        esperadas = [tipo % (flecha, CODIGOS[flecha]) for tipo in ("keydown %s %d", "keyup %s %d")]
        teclas = self.Esperar(lambda: self.Teclas()[antes:], lambda t: len(t) >= 2, 5,
                              "%s should reach the game as a press of the %s arrow key"
                              % (self.Como(flecha), NOMBRES[flecha]), 0.02)
        time.sleep(0.05)
        teclas = self.Teclas()[antes:]
        self.assertEqual(teclas, esperadas, "%s should reach the game as one press of the %s arrow "
                         "key, but the page gave it %s" % (self.Como(flecha), NOMBRES[flecha], teclas))

    def Rumbo(self, cabezas, desde):
        """Where the lone head went in the frames after the one numbered DESDE."""
        solas = [c[0] for c in cabezas[desde:] if len(c) == 1]
        return [tuple(c) for c in solas]

    def test_a_press_starts_a_still_serpent_one_cell_a_frame_to_the_right(self):
        self.Grabar()
        time.sleep(0.3)
        self.ApretarUna("ArrowRight")
        cabezas = self.Esperar(lambda: self.Rumbo(self.Cabezas(), 0),
                               lambda r: len([c for c in r if c != INICIO]) >= 15 and r[-1] == INICIO
                               or len(r) > 80, 20, "the serpent should run right into the wall", 0.2)
        primero = next((i for i, c in enumerate(cabezas) if c != INICIO), len(cabezas))
        esperadas = [(c, INICIO[1]) for c in range(17, 32)] + [INICIO]
        hechas = cabezas[primero:primero + 16]
        if hechas and hechas[0] != esperadas[0]:
            self.fail("after %s the serpent should move right, but it went to %s instead of %s"
                      % (self.Como("ArrowRight"), hechas[0], esperadas[0]))
        self.assertEqual(hechas, esperadas, "after %s the serpent should move right one cell in every "
                         "frame, then start a new game at the wall, but its head went %s"
                         % (self.Como("ArrowRight"), hechas))

    def test_up_turns_it_and_down_then_is_refused(self):
        self.Grabar()
        self.ApretarUna("ArrowRight")
        self.Esperar(lambda: self.Rumbo(self.Cabezas(), 0), lambda r: r and r[-1][0] >= 17, 5,
                     "the serpent should move right", 0.05)
        self.ApretarUna("ArrowUp")
        arriba = self.Esperar(lambda: self.Rumbo(self.Cabezas(), 0), lambda r: r and r[-1][1] < 12,
                              5, "after %s the serpent should turn up" % self.Como("ArrowUp"), 0.02)
        desde = len(self.Cabezas())
        self.ApretarUna("ArrowDown")
        llegada = len(self.Cabezas())
        # Up to the top wall, where a new game starts.
        camino = self.Esperar(lambda: self.Rumbo(self.Cabezas(), desde - 1),
                              lambda r: INICIO in r or len(r) > 30, 10,
                              "the serpent should go on up to the wall", 0.1)
        columna = arriba[-1][0]
        hasta = camino.index(INICIO) if INICIO in camino else len(camino)
        for a, b in zip(camino[:hasta], camino[1:hasta]):
            if b[1] > a[1]:
                self.fail("%s while the serpent went up turned it straight back: it went from %s to %s"
                          % (self.Como("ArrowDown"), a, b))
            self.assertEqual((b[0], b[1]), (columna, a[1] - 1), "the serpent should go on up one cell "
                             "a frame after %s: %s" % (self.Como("ArrowDown"), camino))
        self.assertIn(INICIO, camino, "the serpent should reach the top wall and start a new game")
        # Judged only if the press came while the serpent still went up.
        self.assertNotEqual(self.Rumbo(self.Cabezas(), llegada)[:1], [INICIO], "%s reached the "
                            "page only once the serpent was at the wall" % self.Como("ArrowDown"))

    def test_steering_onto_the_apple_scores_ten(self):
        t = self.Comer(self.Apretar)
        self.assertEqual(t.titulo, "Vorma -- Puntos: 10",
                         "steering onto the apple by %s should score 10:" % self.Como(None) + str(t))

def Principal():
    """Runs the suite of the file that calls it, on the folder named first on the command line."""
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        base.CARPETA = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
