"""gestos.py -- a touch's points on the page: the middle of a box, a swipe the way an arrow points,
for the suites and the bench alike."""

from .lectura import PASOS


def Centro(caja):
    """The middle of a box CAJA gives."""
    return caja["x"] + caja["ancho"] / 2, caja["y"] + caja["alto"] / 2


def Trazo(desde, flecha, largo=60, pasos=6):
    """The points of a swipe from DESDE the way the arrow points, LARGO CSS pixels long in PASOS
    moves."""
    dx, dy = PASOS[flecha]
    return [(desde[0] + dx * largo * i / pasos, desde[1] + dy * largo * i / pasos)
            for i in range(pasos + 1)]


def Deslizar(arrastrar, desde, flecha, largo=60, pasos=6):
    """A finger's swipe from DESDE the way the arrow points (Trazo), by ARRASTRAR, an engine's
    drag along points."""
    arrastrar(Trazo(desde, flecha, largo, pasos))
