"""motores_test.py -- the page in Firefox and WebKit as in Chromium: the game by keys, opened from
a file, offline after one visit and a new build, as the Chromium suites play them (por_teclas.py,
sin_red.py); and in all three engines the score in sight (#marcador, its text ending in the
score's digits), the board's fit on a phone and a desktop, a swipe, and the security policy's
refusals seen. Each engine's cases share one browser of it; a case's class is named with its
engine's, so that -k Firefox runs one engine's.

    /usr/bin/python3 -m tests.navegador.motores_test [FOLDER] [unittest options]
"""

import os
import unittest

from . import atajos, fallos, guiones, lectura, pagina, por_teclas, reloj, sin_red
from .motores import chromium, firefox, webkit
from .lectura import INICIO, TITULO
from .pantallas import ESCRITORIO, PORTATIL, TELEFONO

# The score shown beside the board: its text, its box, and what is seen at its middle.
MARCADOR = """
const m = document.getElementById('marcador');
if (!m)
  return null;
const r = m.getBoundingClientRect();
const e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
return {texto: m.textContent, x: r.left, y: r.top, ancho: r.width, alto: r.height,
        visto: !!e && (e === m || m.contains(e)), anchoVentana: innerWidth, altoVentana: innerHeight};
"""

MEDIDAS = """
const d = document.documentElement;
return {ancho: innerWidth, alto: innerHeight, anchoPagina: d.scrollWidth, altoPagina: d.scrollHeight};
"""

AJENO = """
const s = document.createElement('script');
s.textContent = 'window.VormaAjeno = 1';
document.body.append(s);
"""


class Marcador(pagina.Pagina):
    PANTALLA = ESCRITORIO
    TACTIL = True

    def PuntosEnVista(self, en):
        m = self.Guion(MARCADOR)
        self.assertIsNotNone(m, "%s the page shows no score (no #marcador)" % en)
        self.assertTrue(m["ancho"] > 0 and m["alto"] > 0 and m["visto"], "%s the score is not in "
                        "sight: %s" % (en, m))
        self.assertTrue(0 <= m["x"] and m["x"] + m["ancho"] <= m["anchoVentana"] and 0 <= m["y"]
                        and m["y"] + m["alto"] <= m["altoVentana"],
                        "%s the score is off the screen: %s" % (en, m))
        return m["texto"]

    def Lee(self, puntos, en):
        self.Esperar(lambda: self.PuntosEnVista(en), lambda texto: lectura.Cifras(texto) == puntos, 2,
                     "%s the score in sight should read %d" % (en, puntos), 0.02)

    def test_the_score_is_in_sight_on_a_phone_and_a_desktop(self):
        for nombre, pantalla in (("a phone", TELEFONO), ("a desktop", PORTATIL)):
            with self.subTest(nombre):
                self.motor.EmularPantalla(*pantalla)
                self.Lee(lectura.Cifras(self.Empezar().titulo), "on %s" % nombre)

    def test_the_score_in_the_title_and_in_sight_is_10_after_an_apple_and_0_after_the_wall(self):
        self.Seguido()

    def test_the_score_in_sight_follows_new_games_that_eat_the_apple_drawn_under_the_head(self):
        self.Forzado(reloj.HORA_COMIDA, self.Seguido)

    def Seguido(self):
        """The score in sight from the start, after an apple and after the wall's new game (0, or
        10 where it ate the apple drawn under its head); the new game's caption."""
        self.Lee(lectura.Cifras(self.inicio.titulo), "at the start")
        # Every frame's caption and score in sight are kept: the serpent may meet a wall a frame
        # after the apple, sooner than a look from outside could see the 10.
        self.Guion(guiones.GRABAR_MARCADOR)
        t, meta = self.Perseguir(self.Pulsar, 45)
        self.assertEqual(t.titulo, TITULO % meta, "steering onto the apple by keys:" + str(t))
        # Nothing steers it any more: on to a wall and a new game.
        nueva = self.EsperarNueva("the serpent should reach a wall")
        self.Lee(lectura.Cifras(nueva.titulo), "after the wall")
        cifras = [(lectura.Cifras(titulo), lectura.Cifras(texto))
                  for titulo, texto, _ in self.Guion(guiones.MARCADOR_GRABADO)]
        self.assertIn((meta, meta), cifras, "after an apple the score in sight should read %d" % meta)
        self.assertEqual([c for c in cifras if c[0] != c[1]], [],
                         "the score in sight should be the caption's in every frame")
        return nueva.titulo


class Pantallas(pagina.Pagina):
    PANTALLA = ESCRITORIO
    TACTIL = True

    def Probar(self, nombre, pantalla):
        self.motor.EmularPantalla(*pantalla)
        self.Empezar()
        m = self.Guion(MEDIDAS)
        en = "on %s (%d x %d)" % (nombre, m["ancho"], m["alto"])
        caja = self.Caja("canvas")
        izquierda, arriba = caja["x"], caja["y"]
        derecha, abajo = izquierda + caja["ancho"], arriba + caja["alto"]
        fuera = [pared for pared, afuera in (("left", izquierda < 0), ("right", derecha > m["ancho"]),
                                              ("top", arriba < 0), ("bottom", abajo > m["alto"])) if afuera]
        self.assertEqual(fuera, [], "%s the board's walls off the screen (x %g to %g, y %g to %g)"
                         % (en, izquierda, derecha, arriba, abajo))
        self.assertAlmostEqual(caja["ancho"] * 3, caja["alto"] * 4, delta=0.1,
                               msg="%s the board is not 4:3: %g x %g" % (en, caja["ancho"], caja["alto"]))
        self.assertLessEqual(m["anchoPagina"], m["ancho"], "%s the page scrolls sideways" % en)
        self.assertLessEqual(m["altoPagina"], m["alto"], "%s the page scrolls" % en)
        encima = self.Guion(guiones.ENCIMA)
        self.assertEqual(encima, ["canvas"] * 5, "%s part of the board is hidden (its corners and "
                         "middle show %s)" % (en, encima))
        self.Empezada(self.Mirar(), en)

    def test_the_board_fits_a_phone_and_a_desktop(self):
        for nombre, pantalla in (("a phone", TELEFONO), ("a desktop", PORTATIL)):
            with self.subTest(nombre):
                self.Probar(nombre, pantalla)


class Dedo(pagina.Pagina):
    PANTALLA = TELEFONO
    TACTIL = True

    def test_a_swipe_steers_right_and_then_up(self):
        # Every frame is kept: between two looks the serpent may meet a wall and start again.
        self.Grabar(True)
        centro = self.CentroDe("canvas")
        self.Deslizar(centro, "ArrowRight")
        self.Esperar(self.Recorrido, lambda r: any(c[0] > INICIO[0] for c in r), 5,
                     "a swipe right by %s should steer the serpent right" % self.motor.DEDO, 0.1)
        desde = len(self.Fotogramas())
        self.Deslizar(centro, "ArrowUp")
        # Up from wherever the head then is, in the game it was in or in one a wall started.
        self.Esperar(self.Recorrido,
                     lambda r: any(b[1] < a[1] for a, b in zip(r[desde - 1:], r[desde:])), 5,
                     "a swipe up by %s should steer the serpent up" % self.motor.DEDO, 0.1)


class Politica(pagina.Pagina):
    PANTALLA = ESCRITORIO

    def test_an_inline_script_is_refused_and_the_refusal_is_seen(self):
        self.Guion(AJENO)
        rehusados = self.Esperar(self.motor.Rehusados, bool, 5, "the suite should see the page's "
                                 "policy refuse an inline script", 0.05)
        self.assertEqual(self.Guion("return window.VormaAjeno || 0"), 0, "an inline script ran")
        self.assertEqual(len(rehusados), 1, "one refusal: %s" % rehusados)


# Which case plays in which engine: what the Chromium suites play, in the other two; what is
# new here, in all three.
MATRIZ = (
    (por_teclas.PorTeclas, firefox), (por_teclas.PorTeclas, webkit),
    (por_teclas.Fin, firefox), (por_teclas.Fin, webkit),
    (sin_red.UnaVisita, firefox), (sin_red.UnaVisita, webkit),
    (sin_red.NuevaObra, firefox), (sin_red.NuevaObra, webkit),
    (Marcador, chromium), (Marcador, firefox), (Marcador, webkit),
    (Pantallas, chromium), (Pantallas, firefox), (Pantallas, webkit),
    (Dedo, chromium), (Dedo, firefox), (Dedo, webkit),
    (Politica, chromium), (Politica, firefox), (Politica, webkit),
    (fallos.Fallos, chromium), (fallos.Fallos, firefox), (fallos.Fallos, webkit),
    (atajos.Atajos, chromium), (atajos.Atajos, firefox), (atajos.Atajos, webkit),
)
# The Chromium suites' cases on a desktop's screen: WebKit's phone is a frame in a page of the
# server's, which is gone when the network is.
DE_CHROMIUM = (por_teclas.PorTeclas, por_teclas.Fin, sin_red.UnaVisita, sin_red.NuevaObra)
# Without Puppeteer (scripts/lib/check-web says why) Firefox's cases are left out.
MOTORES = (chromium, webkit) if os.environ.get("VORMA_SIN_FIREFOX") else (chromium, firefox, webkit)


def EnMotor(caso, motor):
    """The case played in the engine's shared browser. unittest sets a class's browser and
    server up once for its cases, so each pair is a class of its own, named for both."""
    class Jugado(caso):
        MOTOR = motor
        COMPARTIDO = True
        PANTALLA = ESCRITORIO if caso in DE_CHROMIUM else caso.PANTALLA
    Jugado.__name__ = Jugado.__qualname__ = caso.__name__ + motor.NOMBRE
    return Jugado


def load_tests(cargador, pruebas, patron):
    return unittest.TestSuite(cargador.loadTestsFromTestCase(EnMotor(caso, motor))
                              for caso, motor in MATRIZ if motor in MOTORES)


if __name__ == "__main__":
    pagina.Principal()
