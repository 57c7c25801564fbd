"""piloto_test.py -- the browser suites' steering (piloto.Flecha), with no browser, on the table
the real games' steering plays too (tests/comun/flechas.inc), so that the two steer alike.

    /usr/bin/python3 -m tests.navegador.piloto_test [FOLDER]   (FOLDER, as every suite takes it, unread)
"""

import os
import re
import unittest

from .pagina import Principal
from .piloto import Flecha

TABLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comun", "flechas.inc")
FILA = re.compile(r'\{"([^"]*)", \{(\d+), (\d+)\}, \{(\d+), (\d+)\}, "(\w*)", "(\w*)"\},')


def Filas():
    with open(TABLA) as f:
        return [FILA.fullmatch(linea) for linea in f.read().splitlines()
                if not linea.startswith("//")]


def Tecla(nombre):
    return "Arrow" + nombre if nombre else None


class Piloto(unittest.TestCase):
    def test_gives_the_arrow_towards_the_apple_as_the_real_games_steering_does(self):
        filas = Filas()
        self.assertTrue(filas and all(filas), "every row of %s should read as a case" % TABLA)
        for fila in filas:
            nombre, c, f, mc, mf, rumbo, flecha = fila.groups()
            with self.subTest(nombre):
                self.assertEqual(Flecha((int(c), int(f)), (int(mc), int(mf)), Tecla(rumbo)),
                                 Tecla(flecha))


if __name__ == "__main__":
    Principal()
