#!/usr/bin/env python3
"""ajuste_test.py -- the board fits every screen: phones held either way, a tablet and a laptop,
the whole board inside the window, 4:3, sharp, nothing covering it and nothing that scrolls.

    python3 tests/web/ajuste_test.py [FOLDER] [unittest options]
"""

import dispositivo
import pagina
from dispositivo import Movil


# The game's colours as the canvas reader's letters.
LETRAS = {(0, 0, 0): "n", (255, 255, 255): "b", (0, 255, 0): "v"}

MEDIDAS = """
const d = document.documentElement;
return {anchoPagina: d.scrollWidth, altoPagina: d.scrollHeight,
        ayuda: document.getElementById('ayuda').textContent};
"""

# name: (width, height, device pixels to a CSS pixel, by touch)
PANTALLAS = {
    "a small phone": (320, 568, 2, True),
    "a phone": (390, 844, 3, True),
    "a phone held sideways": (844, 390, 3, True),
    "a tablet": (768, 1024, 2, True),
    "a laptop": (1366, 768, 1, False),
}


class Ajuste(Movil):
    def Probar(self, nombre, ancho, alto, escala, tactil):
        dispositivo.Emular(self.navegador, ancho, alto, escala, tactil)
        self.Empezar()
        en = "on %s (%d x %d)" % (nombre, ancho, alto)
        m = self.navegador.execute_script(MEDIDAS)
        caja = self.Caja("canvas")
        izquierda, arriba = caja["x"], caja["y"]
        derecha, abajo = izquierda + caja["ancho"], arriba + caja["alto"]
        fuera = [pared for pared, afuera in (("left", izquierda < 0), ("right", derecha > ancho),
                                              ("top", arriba < 0), ("bottom", abajo > alto)) if afuera]
        if fuera:
            self.fail("%s the board does not fit the screen: its %s %s off the screen (the board "
                      "spans x %g to %g and y %g to %g)"
                      % (en, " and ".join(fuera), "walls are" if len(fuera) > 1 else "wall is",
                         izquierda, derecha, arriba, abajo))
        # Within what layout rounds a size to, 1/64 of a pixel.
        self.assertAlmostEqual(caja["ancho"] * 3, caja["alto"] * 4, delta=0.1,
                               msg="%s the board is not 4:3: it is shown at %g x %g"
                               % (en, caja["ancho"], caja["alto"]))
        if ancho >= 640 + 8 and alto >= 480 + 80:
            self.assertGreaterEqual(caja["ancho"], 640, "%s there is room for the whole 640 x 480 "
                                    "board, but it is shown at %g x %g"
                                    % (en, caja["ancho"], caja["alto"]))
        self.assertLessEqual(m["anchoPagina"], ancho, "%s the page is %d wide, wider than the "
                             "screen, so it scrolls sideways" % (en, m["anchoPagina"]))
        self.assertLessEqual(m["altoPagina"], alto, "%s the page is %d high, taller than the "
                             "screen, so it scrolls" % (en, m["altoPagina"]))
        encima = self.Guion(pagina.ENCIMA)
        self.assertEqual(encima, ["canvas"] * 5, "%s part of the board is hidden (its corners and "
                         "middle show %s)" % (en, encima))
        if tactil:
            self.assertIn("Swipe", m["ayuda"],
                          "%s the help should speak of swipes: %r" % (en, m["ayuda"]))
            self.Cruz(en, caja, ancho, alto)
        else:
            self.assertIn("Arrow keys", m["ayuda"],
                          "%s the help should speak of keys: %r" % (en, m["ayuda"]))
        self.Tablero(en, caja)

    def Cruz(self, en, tablero, ancho, alto):
        for boton in ("arriba", "abajo", "izquierda", "derecha"):
            caja = self.Caja(boton)
            self.assertGreaterEqual(min(caja["ancho"], caja["alto"]), 48, "%s the pad's buttons are "
                                    "too small to tap: %g x %g" % (en, caja["ancho"], caja["alto"]))
        cruz = self.Caja("cruz")
        if ancho > alto:
            self.assertGreaterEqual(cruz["x"], tablero["x"] + tablero["ancho"],
                                    "%s the pad should be beside the board: pad %s, board %s"
                                    % (en, cruz, tablero))
        else:
            self.assertGreaterEqual(cruz["y"], tablero["y"] + tablero["alto"],
                                    "%s the pad should be under the board: pad %s, board %s"
                                    % (en, cruz, tablero))
        fuera = cruz["x"] + cruz["ancho"] > ancho or cruz["y"] + cruz["alto"] > alto
        self.assertFalse(fuera, "%s the pad is off the screen: %s" % (en, cruz))

    def Tablero(self, en, caja):
        """The board on the screen: the canvas's cells, in their own colours and nothing between."""
        t = self.Mirar()
        self.assertEqual(t.Donde("b"), [pagina.INICIO], "%s one white cell in the middle:%s" % (en, t))
        self.assertEqual(t.Contar("v"), 1, "%s one apple:%s" % (en, t))
        imagen = dispositivo.Pantalla(self.navegador, caja)
        ajenos = [c for n, c in imagen.getcolors(1 << 24) if c not in LETRAS]
        if ajenos:
            self.fail("%s the board is blurred: the screen shows %d colours that are not the "
                      "game's, such as %s" % (en, len(ajenos), ajenos[:3]))
        ancho, alto = imagen.size
        visto = ["".join(LETRAS.get(imagen.getpixel((int((c + 0.5) * ancho / pagina.COLUMNAS),
                                                     int((f + 0.5) * alto / pagina.FILAS))), "?")
                         for c in range(pagina.COLUMNAS)) for f in range(pagina.FILAS)]
        if visto != self.Guion(pagina.LETRAS_LIENZO):
            self.fail("%s the screen does not show the board the game drew" % en)
        # The serpent's cell, as the screen shows it: a square.
        caja = imagen.point(lambda v: 255 if v == 255 else 0).convert("L").point(
            lambda v: 255 if v == 255 else 0).getbbox()
        lados = (caja[2] - caja[0], caja[3] - caja[1])
        self.assertLessEqual(abs(lados[0] - lados[1]), 1, "%s a cell is not square on the "
                             "screen: %d x %d pixels" % (en, lados[0], lados[1]))

    def test_the_board_fits_every_screen(self):
        for nombre, pantalla in PANTALLAS.items():
            with self.subTest(nombre):
                self.Probar(nombre, *pantalla)

    def test_a_phone_turned_sideways_fits_the_board_again(self):
        caja = self.Caja("canvas")
        dispositivo.Emular(self.navegador, 844, 390, 3, True)
        self.Esperar(lambda: self.Caja("canvas"), lambda c: c != caja, 5,
                     "turning the phone should fit the board again", 0.05)
        caja = self.Caja("canvas")
        if caja["y"] + caja["alto"] > 390:
            self.fail("on a phone turned sideways the board's bottom wall is off the screen (the "
                      "board spans y %g to %g, the screen is 390 high)"
                      % (caja["y"], caja["y"] + caja["alto"]))
        self.assertGreaterEqual(self.Caja("cruz")["x"], caja["x"] + caja["ancho"],
                                "the pad should move beside the board of a phone turned sideways")


if __name__ == "__main__":
    pagina.Principal()
