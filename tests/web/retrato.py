#!/usr/bin/env python3
"""retrato.py -- the page on a phone's screen (390 x 844, by touch), after a few swipes, saved
as a PNG: the README's picture of the game in a browser.

    python3 tests/web/retrato.py [FOLDER] [PICTURE]

FOLDER is a web build (build-web by default); PICTURE is docs/vorma-movil.png by default.
"""

import base64
import shutil
import sys
import time

import dispositivo
import pagina
from motores import chromium
from servir import Servir


def Retrato(carpeta, destino):
    servidor, origen = Servir(carpeta)
    navegador, perfil = chromium.Navegador()
    try:
        dispositivo.Emular(navegador, 390, 844, 2, True)
        navegador.get(origen + "/vorma.html")
        time.sleep(2)
        centro = dispositivo.Centro(navegador.execute_script(pagina.CAJA, "canvas"))
        for flecha, pausa in (("ArrowRight", 0.5), ("ArrowUp", 0.35), ("ArrowLeft", 0.1)):
            dispositivo.Deslizar(navegador, centro, flecha)
            time.sleep(pausa)
        png = navegador.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        with open(destino, "wb") as f:
            f.write(base64.b64decode(png))
    finally:
        navegador.quit()
        servidor.shutdown()
        shutil.rmtree(perfil, ignore_errors=True)


if __name__ == "__main__":
    Retrato(sys.argv[1] if len(sys.argv) > 1 else "build-web",
            sys.argv[2] if len(sys.argv) > 2 else "docs/vorma-movil.png")
