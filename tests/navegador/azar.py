"""azar.py -- the game's draws as its web build makes them, to find the hours the suites give the
page's clock (reloj.HORA_LIBRE, HORA_RECTA, HORA_COMIDA, HORA_IGUAL): Emscripten's libc is musl,
whose rand() is a 64-bit LCG that srand(s) starts at s - 1, and the game seeds it with time(NULL),
the second, once per page: every later game of the page draws on from there.

    /usr/bin/python3 -m tests.navegador.azar     (finds the hours again, from the hour given or 1766000000)
"""

import sys

from .lectura import COLUMNAS, FILAS, INICIO

MULTIPLICADOR = 6364136223846793005
MASCARA = (1 << 64) - 1
# The apple never lands in the last column or row.
CANDIDATAS = (COLUMNAS - 1, FILAS - 1)
# How many apples of a page an hour that forces nothing keeps off the start cell: more than any
# case draws (a case eats an apple or two and meets a few walls).
APARTADAS = 100


def Rand(hora):
    """musl's rand() after srand(hora)."""
    estado = (hora - 1) & MASCARA
    while True:
        estado = (MULTIPLICADOR * estado + 1) & MASCARA
        yield estado >> 33


def Colocada(sorteo, cuerpo=()):
    """The game's apple: x drawn first, then y, drawn again while it lies on the body behind the
    head, as after an apple is eaten."""
    while True:
        manzana = (next(sorteo) % CANDIDATAS[0], next(sorteo) % CANDIDATAS[1])
        if manzana not in cuerpo:
            return manzana


def Recta(hora):
    """Whether the first game eats its apple at once (its second cell in the corner), draws the
    next one below the middle row and left of the middle, off every way the straight runs take
    (right along the middle row, up from right of the middle), and the game a wall then starts
    draws its apple under its head."""
    sorteo = Rand(hora)
    if Colocada(sorteo) != INICIO:
        return False
    siguiente = Colocada(sorteo, {(0, 0)})
    return siguiente[1] > INICIO[1] and siguiente[0] < INICIO[0] and Colocada(sorteo) == INICIO


def Comida(hora):
    """Whether the first game eats its apple at once, draws the next one off the middle row and
    column by three cells and more, and away from the side walls, for the steering to eat; the
    one after that is off that apple's row and column, the way on to a wall; and the game the
    wall starts draws its apple under its head."""
    sorteo = Rand(hora)
    if Colocada(sorteo) != INICIO:
        return False
    comida = Colocada(sorteo, {(0, 0)})
    if comida[0] in (0, INICIO[0], CANDIDATAS[0] - 1) or abs(comida[1] - INICIO[1]) < 3:
        return False
    despues = Colocada(sorteo)
    return despues[0] != comida[0] and despues[1] != comida[1] and Colocada(sorteo) == INICIO


def Apartada(comida):
    """Whether an apple the steering eats lies off the middle row and column by three cells and
    more, and away from the side walls: the head goes across along the middle row, then up or
    down onto it, and meets no wall on the way."""
    return comida[0] not in (0, INICIO[0], CANDIDATAS[0] - 1) and abs(comida[1] - INICIO[1]) >= 3


def Detras(comida):
    """The cell behind a head that came up or down onto the apple COMIDA from the middle row."""
    return (comida[0], comida[1] + (1 if comida[1] < INICIO[1] else -1))


def Libre(hora):
    """Whether no one of the page's first APARTADAS apples falls on the start cell, its first one
    is one the steering eats (Apartada), and the one after that is off that apple's row and
    column, so that a serpent sent on from it meets a wall first: the hour that forces nothing."""
    sorteo = Rand(hora)
    primera = [(next(sorteo) % CANDIDATAS[0], next(sorteo) % CANDIDATAS[1])
               for _ in range(APARTADAS)]
    if INICIO in primera or not Apartada(primera[0]):
        return False
    sorteo = Rand(hora)
    comida = Colocada(sorteo)
    despues = Colocada(sorteo, {Detras(comida)})
    return despues[0] != comida[0] and despues[1] != comida[1]


def Igual(hora):
    """Whether the first game's apple is one the steering eats (Apartada), the one after that is
    off its row and column, the way on to a wall, and the game the wall starts draws its apple
    under its head: that game's score is 10 as the ended one's was."""
    sorteo = Rand(hora)
    comida = Colocada(sorteo)
    if comida == INICIO or not Apartada(comida):
        return False
    despues = Colocada(sorteo, {Detras(comida)})
    return despues[0] != comida[0] and despues[1] != comida[1] and Colocada(sorteo) == INICIO


def Buscar(condicion, desde):
    return next(hora for hora in range(desde, 1 << 31) if condicion(hora))


if __name__ == "__main__":
    desde = int(sys.argv[1]) if len(sys.argv) > 1 else 1766000000
    for nombre, condicion in (("HORA_LIBRE", Libre), ("HORA_RECTA", Recta), ("HORA_COMIDA", Comida),
                              ("HORA_IGUAL", Igual)):
        print("%s = %d" % (nombre, Buscar(condicion, desde)))
