"""dispositivo.py -- what the browser suites for phones, tablets and gamepads share: the emulated
screen and touch of Chromium's DevTools protocol, real touch events, the key events the page
hands the game, each frame's white cells, the board as the screen shows it, and the steering
cases every way of pressing must pass.
"""

import io

from PIL import Image

from . import pagina, pantallas, reloj, vista
from .lectura import COLUMNAS, INICIO

CODIGOS = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40}
NOMBRES = {"ArrowUp": "up", "ArrowDown": "down", "ArrowLeft": "left", "ArrowRight": "right"}

# Every key event that reaches the document, from before the page's own script runs.
ANOTAR_TECLAS = """
window.VormaTeclas = [];
for (const tipo of ['keydown', 'keyup'])
  document.addEventListener(tipo, function (e) {
    VormaTeclas.push(tipo + ' ' + e.key + ' ' + e.keyCode);
  }, true);
"""


def FotoDelTablero(motor, caja):
    """The board as the screen shows it: the engine's picture of the page under the canvas's box,
    but for a CSS pixel at each edge, which may show the frame around it."""
    imagen = Image.open(io.BytesIO(motor.Foto())).convert("RGB")
    escala = motor.Guion("return devicePixelRatio")
    return imagen.crop(tuple(round(v * escala) for v in (
        caja["x"] + 1, caja["y"] + 1, caja["x"] + caja["ancho"] - 1, caja["y"] + caja["alto"] - 1)))


class Movil(pagina.Pagina):
    """The game on an emulated screen; every key event the page hands the game is noted."""
    PANTALLA = pantallas.TELEFONO
    # A failure says what a player would see, and the messages carry the values themselves.
    longMessage = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.navegador.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": ANOTAR_TECLAS})

    def Teclas(self):
        return self.navegador.execute_script("return VormaTeclas")

    def Grabar(self, todo=True):
        super().Grabar(todo)

    def Perseguir(self, apretar, segundos=45):
        return super().Perseguir(apretar, segundos)


class Maneras:
    """The steering cases, for every way of pressing an arrow: a subclass gives Apretar(flecha),
    one press, and Como(flecha), the press as a failure message names it (all of them when
    flecha is None). Each press must reach the game as one key-down and one key-up of that
    arrow; the game's own rules decide the rest."""

    def ApretarUna(self, flecha):
        antes = len(self.Teclas())
        self.Apretar(flecha)
        esperadas = [tipo % (flecha, CODIGOS[flecha]) for tipo in ("keydown %s %d", "keyup %s %d")]
        self.Esperar(lambda: self.Teclas()[antes:], lambda t: len(t) >= 2, 5,
                     "%s should reach the game as a press of the %s arrow key"
                     % (self.Como(flecha), NOMBRES[flecha]), 0.02)
        # Any key more the press gives comes before the page has drawn again.
        self.Repintada()
        teclas = self.Teclas()[antes:]
        self.assertEqual(teclas, esperadas, "%s should reach the game as one press of the %s arrow "
                         "key, but the page gave it %s" % (self.Como(flecha), NOMBRES[flecha], teclas))

    def HaciaLaDerecha(self):
        """Right from the start, one cell a frame, to the wall and a new game."""
        self.Grabar()
        self.Esperar(self.Fotogramas, lambda f: len(f) >= 2, 10, "the game should go on drawing",
                     0.05)
        self.ApretarUna("ArrowRight")
        cabezas = self.Esperar(self.Recorrido,
                               lambda r: len([c for c in r if c != INICIO]) >= 15 and r[-1] == INICIO
                               or len(r) > 80, 20, "the serpent should run right into the wall", 0.2)
        primero = next((i for i, c in enumerate(cabezas) if c != INICIO), len(cabezas))
        esperadas = [(c, INICIO[1]) for c in range(INICIO[0] + 1, COLUMNAS)] + [INICIO]
        hechas = cabezas[primero:primero + len(esperadas)]
        if hechas and hechas[0] != esperadas[0]:
            self.fail("after %s the serpent should move right, but it went to %s instead of %s"
                      % (self.Como("ArrowRight"), hechas[0], esperadas[0]))
        self.assertEqual(hechas, esperadas, "after %s the serpent should move right one cell in every "
                         "frame, then start a new game at the wall, but its head went %s"
                         % (self.Como("ArrowRight"), hechas))
        # The new game by the rule: its second cell, if any, where the last cell stood.
        fotogramas = self.Fotogramas()
        muro = primero + len(esperadas) - 1
        cola = (COLUMNAS - len(fotogramas[muro - 1]["cabezas"]), INICIO[1])
        self.assertTrue(vista.Nueva(fotogramas[muro]["cabezas"], fotogramas[muro]["titulo"], cola),
                        "the wall should start a new game: %s" % fotogramas[muro])
        return fotogramas[muro]["titulo"]

    def test_a_press_starts_a_still_serpent_one_cell_a_frame_to_the_right(self):
        self.HaciaLaDerecha()

    def test_the_same_when_each_new_game_eats_the_apple_drawn_under_its_head(self):
        self.Forzado(reloj.HORA_RECTA, self.HaciaLaDerecha)

    def ArribaYAbajo(self, hora=None):
        # The serpent is a second from the top wall once it turns up; on a loaded machine the
        # press down may reach the page only after it: the game then starts anew, and is
        # played again from a new page.
        for intento in range(3):
            if intento:
                self.Empezar(hora)
            if self.SubirYBajar():
                return self.muro
        self.fail("%s reached the page only once the serpent was at the wall, three times"
                  % self.Como("ArrowDown"))

    def test_up_turns_it_and_down_then_is_refused(self):
        self.ArribaYAbajo()

    def test_up_and_down_the_same_when_each_new_game_eats_the_apple_drawn_under_its_head(self):
        self.Forzado(reloj.HORA_RECTA, lambda: self.ArribaYAbajo(reloj.HORA_RECTA))

    def SubirYBajar(self):
        """Right, up, then down while going up: whether the press down came in time."""
        self.Grabar()
        self.ApretarUna("ArrowRight")
        self.Esperar(self.Recorrido, lambda r: r and r[-1][0] > INICIO[0], 5,
                     "the serpent should move right", 0.05)
        self.ApretarUna("ArrowUp")
        arriba = self.Esperar(self.Recorrido, lambda r: r and r[-1][1] < INICIO[1],
                              5, "after %s the serpent should turn up" % self.Como("ArrowUp"), 0.02)
        desde = len(self.Fotogramas())
        self.ApretarUna("ArrowDown")
        llegada = len(self.Fotogramas())
        # Up to the top wall, where a new game starts.
        camino = self.Esperar(lambda: self.Recorrido(desde - 1),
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
        self.muro = self.Fotogramas()[desde - 1 + hasta]["titulo"]
        return self.Recorrido(llegada)[:1] != [INICIO]

    def test_steering_onto_the_apple_scores_ten(self):
        t, meta = self.Perseguir(self.Apretar)
        self.Comido(t, meta, self.Como(None))
