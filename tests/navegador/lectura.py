"""lectura.py -- the board's facts as the game's own source gives them, as tests/comun/lectura.h
gives them to the C++ readers: a cell's side, the board's size from model/modelo.h, the start
cell, the caption, the frame's wait, each arrow's step; and the middle row and score as a
recording gives them."""

import os
import re

LADO = 20  # a cell's side as the player sees it, as in tests/comun/lectura.h


def Tamano():
    """The board's size in cells, from the window's size in the game's own header."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "model",
                           "modelo.h")) as f:
        texto = f.read()
    ancho = int(re.search(r"ResolucionX = (\d+);", texto).group(1))
    alto = int(re.search(r"ResolucionY = (\d+);", texto).group(1))
    return ancho // LADO, alto // LADO


COLUMNAS, FILAS = Tamano()
INICIO = (COLUMNAS // 2, FILAS // 2)  # every game's serpent starts as one cell in the middle
# Where the rule keeps a game's last cell until the serpent first moves: the second cell of a
# page's first game that eats its apple at once.
ESQUINA = (0, 0)
# The game's wait after every frame, in milliseconds, and its caption, as the cases expect them
# (app/interfaz.h's DELAY and model/estado.cpp's format): stated, not read from the game, so that
# a game that changed them fails, as the recorder's cases (tests/grabadora/programa_test.cpp)
# and the rules' (tests/reglas/inicio_test.cpp) state them too.
ESPERA = 85
TITULO = "Vorma -- Puntos: %d"

# Which way each arrow moves the head, in cells.
PASOS = {"ArrowUp": (0, -1), "ArrowDown": (0, 1), "ArrowLeft": (-1, 0), "ArrowRight": (1, 0)}


def Fila(*columnas):
    """The middle row as the frame recorder gives it, white at COLUMNAS."""
    return "".join("b" if c in columnas else "." for c in range(COLUMNAS))


def Blancas(fila):
    """The white cells of a middle row the frame recorder gave, as cells of the board."""
    return [(c, INICIO[1]) for c, letra in enumerate(fila) if letra == "b"]


def Cifras(texto):
    """The score a caption or the score in sight ends with."""
    hallado = re.search(r"(\d+)\s*$", texto)
    return int(hallado.group(1)) if hallado else None


def Vecinas(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1
