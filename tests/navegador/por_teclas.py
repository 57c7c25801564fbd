"""por_teclas.py -- the game by keys on a desktop, its end, and the page opened as a file: the cases
every engine plays, in Chromium by navegador_test.py and in the others by motores_test.py."""

import os

from . import pagina, reloj
from .lectura import COLUMNAS, ESPERA, ESQUINA, FILAS, INICIO, Cifras, Fila
from .vista import Carrera, Nueva, Primero

# Whether an element is shown, and its text.
VISIBLE = """
const e = document.getElementById(arguments[0]);
return [e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible', e.textContent];
"""


# A key held down, as the browser repeats it: a keydown marked as a repeat, on the page's keys.
REPETIDA = """
document.dispatchEvent(new KeyboardEvent('keydown', {
  key: arguments[0], code: arguments[0], keyCode: arguments[1], which: arguments[1], repeat: true,
  bubbles: true, cancelable: true}));
"""


class PorTeclas(pagina.Pagina):
    def test_the_first_board_is_one_still_cell_in_the_middle_and_one_apple(self):
        t = self.inicio
        self.assertEqual((t.ancho, t.alto), (640, 480), "the canvas should be 640 x 480")
        caja = self.Caja("canvas")
        self.assertEqual([caja["ancho"], caja["alto"]], [640, 480],
                         "the canvas should show at its own size")
        self.assertNotEqual(t.Contar("n"), COLUMNAS * FILAS, "the board is all black: what the "
                            "game draws does not reach the page (was it built against another SDL?)")
        self.Empezada(t)
        manzanas = t.Donde("v")
        self.assertEqual(len(manzanas), 1, "one apple:" + str(t))
        self.assertLess(manzanas[0][0], COLUMNAS - 1, "never in the last column:" + str(t))
        self.assertLess(manzanas[0][1], FILAS - 1, "never in the last row:" + str(t))
        self.assertEqual(t.Contar("n"), COLUMNAS * FILAS - t.Contar("b") - 1, "the rest black:" + str(t))
        visible, ayuda = self.Guion(VISIBLE, "ayuda")
        self.assertTrue(visible)
        self.assertIn("Arrow keys", ayuda)
        self.assertIn("Escape", ayuda)
        # Twelve frames without a key: nothing moves.
        self.Grabar()
        self.EsperarA(lambda t: len(self.Fotogramas()) >= 12, 10, "the game should go on drawing")
        self.assertEqual({f["blancas"] for f in self.Fotogramas()}, {Fila(INICIO[0])},
                         "the serpent moved before any key")
        self.assertEqual(self.Mirar().filas, t.filas, "the board changed before any key")

    def Correr(self, fotogramas):
        """The frames recorded, from the last still one, once the serpent has gone FOTOGRAMAS
        frames on."""
        return self.Esperar(self.Fotogramas,
                            lambda f: len(f) >= Primero([x["blancas"] for x in f]) + fotogramas, 20,
                            "the serpent should run right into the wall", 0.2)

    def Recta(self, mensaje, hechos):
        """Checks the middle row of HECHOS, the recorded frames from the last still one on, against
        what the rules make of each frame before it."""
        self.assertEqual(hechos[0]["blancas"], Fila(INICIO[0]), "the game starts in the middle")
        self.assertEqual([(f["blancas"], Cifras(f["titulo"])) for f in hechos[1:]], Carrera(hechos),
                         mensaje)
        return hechos[-1]["titulo"]

    def SeQuedaQuieta(self):
        """Records the frames from now on, and waits for two still ones before any key."""
        self.Grabar()
        self.Esperar(self.Fotogramas, lambda f: len(f) >= 2, 10, "the game should go on drawing",
                     0.05)

    def Ritmo(self):
        self.SeQuedaQuieta()
        self.Pulsar("ArrowRight")
        # Looked at seldom and lightly: reading the whole board would take the page's time
        # from the game.
        fotogramas = self.Correr(COLUMNAS - INICIO[0] + 2)
        primero = Primero([f["blancas"] for f in fotogramas])
        tras = self.Recta("one cell to the right in every frame (one longer where it ate), then a new "
                          "game at the wall, standing",
                          fotogramas[primero - 1:primero + COLUMNAS - INICIO[0] + 2])
        # Load only ever makes a frame end later, so no frame may be short, and the fastest
        # of them shows the pace itself. Each end of a period is read on the page's clock, to
        # within a step either way: a coarse clock can show 85 ms as 84.
        tiempos = [f["t"] for f in fotogramas[primero:primero + COLUMNAS - INICIO[0]]]
        periodos = [b - a for a, b in zip(tiempos, tiempos[1:])]
        redondos = [round(p, 1) for p in periodos]
        self.assertGreater(min(periodos), ESPERA - max(0.5, 2 * self.PasoDelReloj()),
                           "a frame took less than the 85 ms wait: %s" % redondos)
        self.assertLessEqual(min(periodos), ESPERA + 10, "even the fastest of 15 frames took more "
                             "than the 85 ms wait and its small work: %s" % redondos)
        return tras

    def test_one_cell_per_frame_at_the_pace_until_the_wall_starts_a_new_game(self):
        self.Ritmo()

    def test_the_same_when_each_new_game_eats_the_apple_drawn_under_its_head(self):
        self.Forzado(reloj.HORA_RECTA, self.Ritmo)

    def Reves(self):
        self.SeQuedaQuieta()
        self.Pulsar("ArrowRight")
        self.EsperarA(lambda t: self.Cabeza(t) != INICIO, 5, "the serpent should move right")
        self.Pulsar("ArrowLeft")
        # Every frame is kept: a left turn taken at any of them would show as a step back.
        fotogramas = self.Correr(COLUMNAS - INICIO[0] + 1)
        primero = Primero([f["blancas"] for f in fotogramas])
        return self.Recta("left was taken while running right, or the serpent stopped, or the wall "
                          "started no new game",
                          fotogramas[primero - 1:primero + COLUMNAS - INICIO[0] + 1])

    def test_a_reversal_is_refused(self):
        self.Reves()

    def test_a_reversal_is_refused_when_each_new_game_eats_the_apple_drawn_under_its_head(self):
        self.Forzado(reloj.HORA_RECTA, self.Reves)

    def test_a_key_held_down_is_one_press(self):
        # Up, then left: the browser's repeats of a still held up arrow would turn it up again.
        self.Grabar(True)
        self.Esperar(self.Fotogramas, lambda f: len(f) >= 2, 10, "the game should go on drawing",
                     0.05)
        self.Pulsar("ArrowUp")
        self.Esperar(self.Recorrido, lambda c: c and c[-1][1] < INICIO[1], 5,
                     "the serpent should move up", 0.05)
        self.Pulsar("ArrowLeft")
        self.Esperar(self.Recorrido, lambda c: len(c) >= 2 and c[-1][0] < c[-2][0], 5,
                     "the serpent should turn left", 0.05)
        desde = len(self.Fotogramas()) - 1
        self.Guion(REPETIDA, "ArrowUp", 38)
        self.Esperar(self.Fotogramas, lambda f: len(f) >= desde + 5, 10,
                     "the game should go on drawing", 0.05)
        camino = self.Recorrido(desde)
        self.assertEqual({fila for _, fila in camino}, {camino[0][1]},
                         "a held up arrow's repeated keydown turned the serpent: %s" % camino)

    def test_steering_onto_the_apple_scores_ten_and_grows_the_serpent(self):
        t, meta = self.Perseguir(self.Pulsar, 30)
        self.Comido(t, meta, "keys")


class Fin(pagina.Pagina):
    def test_escape_ends_the_game_and_the_page_says_so(self):
        self.Pulsar("ArrowRight")
        self.EsperarA(lambda t: self.Cabeza(t) != INICIO, 5, "the serpent should move right")
        self.Pulsar("Escape")
        self.EsperarA(lambda t: t.fin, 5, "after Escape the page should say the game has ended")
        self.assertIn("The game has ended", self.Guion(VISIBLE, "fin")[1])
        self.assertFalse(self.Guion(VISIBLE, "ayuda")[0])
        quieto = self.Mirar()
        self.AnotarPulsadas()
        self.Pulsar("ArrowDown")
        self.Atendidas(1)
        self.assertEqual(self.Mirar().filas, quieto.filas, "the ended game still moves")
        self.assertEqual(self.Guion("return document.activeElement.id"), "otra",
                         "the new game button should have the focus")
        self.motor.Clic(*self.CentroDe("otra"))
        t = self.EsperarA(lambda t: not t.fin and Nueva(t.Donde("b"), t.titulo, ESQUINA), 20,
                          "the new game button should start a new game")
        self.Empezada(t, "after New game")

    def test_a_page_opened_as_a_file_plays(self):
        # The page fetches nothing to start: its one script holds the game's WebAssembly.
        self.motor.Ir("file://" + os.path.abspath(os.path.join(self.Carpeta(), "vorma.html"))
                      + "#hora=%d" % reloj.HORA_LIBRE)
        t = self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                          "the page opened as a file should play in %s" % self.MOTOR.NOMBRE)
        self.Empezada(t, "from a file")

    def test_everything_comes_from_the_page_folder(self):
        # The page itself among them: its script and style are written into it.
        fuentes = self.Guion(
            "return [location.origin + location.pathname].concat("
            "performance.getEntriesByType('resource').map(e => e.name))")
        self.assertIn(self.origen + "/vorma.html", fuentes)
        for fuente in fuentes:
            self.assertTrue(fuente.startswith(self.origen + "/"), fuente + " is fetched from outside")
