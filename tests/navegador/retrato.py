"""retrato.py -- the page on a phone's screen (390 x 844, by touch), after a few swipes, saved
as a PNG: the README's picture of the game in a browser.

    /usr/bin/python3 -m tests.navegador.retrato [FOLDER] [PICTURE]

FOLDER is a web build (build-web by default); PICTURE is docs/vorma-movil.png by default.
"""

import sys
import time

from . import esperar, gestos, guiones, pantallas, servir
from .motores import chromium


def Retrato(carpeta, destino):
    servidor, origen = servir.Servir(carpeta)
    motor = chromium.Motor()
    try:
        # Two device pixels to one, as the picture in docs/ has always been taken.
        ancho, alto, _, tactil = pantallas.TELEFONO
        motor.EmularPantalla(ancho, alto, 2, tactil)
        motor.Ir(origen + "/vorma.html")
        esperar.Esperar(lambda: motor.Guion("return document.title"),
                        lambda titulo: titulo.startswith("Vorma --"), 20,
                        "the page never showed the game's caption")
        # The pauses between swipes are the picture's: how far the serpent goes each way.
        centro = gestos.Centro(motor.Guion(guiones.CAJA, "canvas"))
        for flecha, pausa in (("ArrowRight", 0.5), ("ArrowUp", 0.35), ("ArrowLeft", 0.1)):
            gestos.Deslizar(motor.Arrastrar, centro, flecha)
            time.sleep(pausa)
        with open(destino, "wb") as f:
            f.write(motor.Foto())
    finally:
        motor.Cerrar()
        servir.Parar(servidor)


if __name__ == "__main__":
    Retrato(sys.argv[1] if len(sys.argv) > 1 else "build-web",
            sys.argv[2] if len(sys.argv) > 2 else "docs/vorma-movil.png")
