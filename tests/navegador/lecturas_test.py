"""lecturas_test.py -- the readings every browser suite judges a board by, on boards laid out for
each of the game's chances: a new game whatever its apple did, and a serpent just fed. No browser.

    /usr/bin/python3 -m tests.navegador.lecturas_test [FOLDER] [unittest options]   (FOLDER unused)
"""

import unittest

from .lectura import COLUMNAS, ESQUINA, FILAS, INICIO, TITULO
from .pagina import Principal
from .vista import Crecida, Nueva, Vista


def Puesto(blancas, manzanas, puntos):
    """A board with white cells at BLANCAS, apples at MANZANAS, the caption for PUNTOS."""
    filas = [["n"] * COLUMNAS for _ in range(FILAS)]
    for letra, celdas in (("b", blancas), ("v", manzanas)):
        for c, f in celdas:
            filas[f][c] = letra
    return Vista({"filas": ["".join(f) for f in filas], "titulo": TITULO % puntos,
                    "ancho": COLUMNAS * 20, "alto": FILAS * 20, "fallo": None, "fin": False})


DERECHA = (INICIO[0] + 1, INICIO[1])


class Lecturas(unittest.TestCase):
    def test_a_new_game_is_known_by_its_start_cell_and_score_whatever_its_apple_did(self):
        casos = [
            ("a lone head on the start cell at 0", [INICIO], 0, None, True),
            ("a lone head elsewhere at 0", [DERECHA], 0, None, False),
            ("two cells at 0", [INICIO, DERECHA], 0, None, False),
            ("its apple eaten at once, the second cell where the last one stood",
             [INICIO, (3, 4)], 10, (3, 4), True),
            ("its apple eaten at once, a page's first game", [INICIO, ESQUINA], 10, ESQUINA, True),
            ("its apple eaten at once, the last cell not known", [INICIO, (3, 4)], 10, None, True),
            ("a second cell elsewhere than the last one stood", [INICIO, (3, 4)], 10, (5, 5), False),
            ("a serpent fed as it moves, its second cell beside the head",
             [INICIO, DERECHA], 10, None, False),
            ("a lone head at 10", [INICIO], 10, None, False),
            ("the start cell at 20", [INICIO, (3, 4)], 20, None, False),
        ]
        for nombre, blancas, puntos, cola, nueva in casos:
            with self.subTest(nombre):
                self.assertEqual(Nueva(blancas, TITULO % puntos, cola), nueva)

    def test_a_fed_serpent_has_a_cell_more_and_one_new_apple_which_may_hide_its_head(self):
        debajo = (INICIO[0], INICIO[1] + 1)
        casos = [
            ("two cells and a new apple", [INICIO, DERECHA], [(3, 4)], 10, True),
            ("the new apple under the head, beside the cell behind it", [INICIO], [debajo], 10,
             True),
            ("one cell and an apple away from it", [INICIO], [(3, 4)], 10, False),
            ("two cells and no apple", [INICIO, DERECHA], [], 10, False),
            ("two cells and two apples", [INICIO, DERECHA], [(3, 4), (5, 6)], 10, False),
            ("three cells at 10", [INICIO, DERECHA, (18, 12)], [(3, 4)], 10, False),
            ("three cells at 20", [INICIO, DERECHA, (18, 12)], [(3, 4)], 20, True),
        ]
        for nombre, blancas, manzanas, puntos, crecida in casos:
            with self.subTest(nombre):
                self.assertEqual(Crecida(Puesto(blancas, manzanas, puntos), puntos), crecida)


if __name__ == "__main__":
    Principal()
