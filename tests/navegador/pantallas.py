"""pantallas.py -- the screens the suites and the bench play the page on: width and height in CSS
pixels, device pixels to one, and whether by touch."""

TELEFONO = (390, 844, 3, True)
TELEFONO_PEQUENO = (320, 568, 2, True)
TELEFONO_TUMBADO = (844, 390, 3, True)
TABLETA = (768, 1024, 2, True)
PORTATIL = (1366, 768, 1, False)
# The size every engine's window opens at.
ESCRITORIO = (1000, 800, 1, False)
