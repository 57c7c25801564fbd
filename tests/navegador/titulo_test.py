"""titulo_test.py -- the caption the game writes and the page reads, with no browser: web/pagina.js
finds the score in every caption model/estado.cpp's format makes, so that a changed caption
cannot leave the score in sight behind.

    /usr/bin/python3 -m tests.navegador.titulo_test [FOLDER]   (FOLDER, as every suite takes it, unread)
"""

import os
import re
import unittest

from .pagina import Principal

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def Leer(ruta):
    with open(os.path.join(RAIZ, ruta)) as f:
        return f.read()


class Titulo(unittest.TestCase):
    def test_the_page_reads_the_score_from_every_caption_the_game_writes(self):
        formato = re.search(r'snprintf\(Titulo, sizeof Titulo, "([^"]*)"',
                            Leer("model/estado.cpp")).group(1)
        # The page's reading, a JavaScript regular expression that Python reads alike.
        lectura = re.search(r"var cuenta = /(.*)/\.exec\(document\.title\)",
                            Leer("web/pagina.js")).group(1)
        for puntos in (0, 10, 7670):
            hallado = re.search(lectura, formato % puntos)
            self.assertTrue(hallado and hallado.group(1) == str(puntos),
                            "web/pagina.js's /%s/ should read %d from the caption %r"
                            % (lectura, puntos, formato % puntos))


if __name__ == "__main__":
    Principal()
