"""instalable_test.py -- the page can be installed: its manifest parses and says what installers
ask for, and every icon it and the page name is served, drawn as the desktop icon is.

    /usr/bin/python3 -m tests.navegador.instalable_test [FOLDER] [unittest options]
"""

import io
import json
import os
import urllib.parse
import urllib.request

from PIL import Image

from . import pagina, pantallas
from .dispositivo import Movil

ICONO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons",
                     "vorma-48.png")

ENLACES = """
const enlaces = 'link[rel~="icon"], link[rel="apple-touch-icon"], link[rel="manifest"]';
return [...document.querySelectorAll(enlaces)].map(l => [l.rel, l.href]);
"""


class Instalable(Movil):
    PANTALLA = pantallas.PORTATIL

    def Traer(self, direccion):
        with urllib.request.urlopen(direccion, timeout=10) as respuesta:
            return respuesta.read()

    def test_the_manifest_names_the_game_its_icons_and_a_standalone_black_window(self):
        enlaces = dict(self.navegador.execute_script(ENLACES))
        self.assertIn("manifest", enlaces, "the page names no manifest")
        manifiesto = json.loads(self.Traer(enlaces["manifest"]))
        self.assertEqual((manifiesto["name"], manifiesto["short_name"]), ("Vorma", "Vorma"))
        self.assertEqual(manifiesto["display"], "standalone")
        self.assertEqual((manifiesto["background_color"], manifiesto["theme_color"]),
                         ("#000000", "#000000"))
        inicio = urllib.parse.urljoin(enlaces["manifest"], manifiesto["start_url"])
        self.assertEqual(inicio, self.origen + "/vorma.html", "the installed game should open the page")
        tamanos = set()
        with open(ICONO, "rb") as f:
            escritorio = Image.open(f).convert("RGB")
            escritorio.load()
        for icono in manifiesto["icons"]:
            datos = self.Traer(urllib.parse.urljoin(enlaces["manifest"], icono["src"]))
            if icono["type"] != "image/png":
                continue
            imagen = Image.open(io.BytesIO(datos)).convert("RGB")
            self.assertEqual("%dx%d" % imagen.size, icono["sizes"], icono["src"])
            tamanos.add(icono["sizes"])
            self.assertEqual(list(imagen.resize((48, 48), Image.NEAREST).getdata()),
                             list(escritorio.getdata()),
                             "%s should be the desktop icon at another size" % icono["src"])
        self.assertLessEqual({"192x192", "512x512"}, tamanos, "installers ask for icons of 192 "
                             "and 512 pixels")
        for rel, direccion in enlaces.items():
            self.assertTrue(self.Traer(direccion), "%s %s is empty" % (rel, direccion))
        self.assertIn("icon", enlaces, "the page names no icon, so browsers ask for /favicon.ico")


if __name__ == "__main__":
    pagina.Principal()
