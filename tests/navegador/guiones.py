"""guiones.py -- the JavaScript programs the suites and the bench run in the page, each read from
its file in guiones/ (where lint reads it as JavaScript): the one canvas reader and the looks
built on it, the frame and score recorders, the clock's step, the browser's draws, the keys seen,
and the boxes of the page's parts."""

import os

from .lectura import COLUMNAS, FILAS, INICIO, LADO

CARPETA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "guiones")


def Guion(nombre):
    """The program guiones/NOMBRE.js: a function's body, as a driver runs it (and as Node reads
    a file, which is how lint checks it), its arguments in `arguments`."""
    with open(os.path.join(CARPETA, nombre + ".js")) as f:
        return f.read()


# The board's facts the reader needs, from lectura.py, the same names in both languages.
HECHOS = "const LADO = %d, COLUMNAS = %d, FILAS = %d, INICIO = [%d, %d];\n" % (
    LADO, COLUMNAS, FILAS, INICIO[0], INICIO[1])
LECTOR = HECHOS + Guion("lector")

LEER_TABLERO = LECTOR + Guion("leer_tablero")
GRABAR_FOTOGRAMAS = LECTOR + Guion("grabar_fotogramas")
LETRAS_LIENZO = LECTOR + Guion("letras_lienzo")
PASO_DEL_RELOJ = Guion("paso_del_reloj")
REPINTAR = Guion("repintar")
ANOTAR_PULSADAS = Guion("anotar_pulsadas")
GRABAR_MARCADOR = LECTOR + Guion("grabar_marcador")
MARCADOR_GRABADO = "return VormaMarcador"
ENCIMA = Guion("encima")
CAJA = Guion("caja")
