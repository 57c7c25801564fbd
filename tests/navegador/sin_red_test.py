"""sin_red_test.py -- the page kept for offline play, in Chromium on a phone's screen: after one
visit it starts and plays with the network off, and a new build replaces the kept one on the
next visit (sin_red.py, played in the other engines too).

    /usr/bin/python3 -m tests.navegador.sin_red_test [FOLDER] [unittest options]
"""

from . import pagina, sin_red

UnaVisita, NuevaObra = sin_red.UnaVisita, sin_red.NuevaObra

if __name__ == "__main__":
    pagina.Principal()
