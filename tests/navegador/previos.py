"""previos.py -- the suite's server: the build served with the scripts an engine's driver cannot
run before the page's own put first in the page, and a blank page of the same origin."""

import os

from . import servir


class Previos(servir.Manejador):
    """Serves the folder with the scripts an engine's driver cannot run before the page's own
    put first in the page, as one file of the same origin, which its policy lets run; and a
    blank page of the same origin to hold the page in a frame."""
    motor = None
    ARCHIVO = "/vorma-previo.js"
    MARCO = "/vorma-marco.html"

    def do_GET(self):
        guiones = self.motor.Previos() if self.motor else []
        if self.path == self.MARCO:
            self.Responder(b"<!doctype html><title>Vorma</title><body style='margin: 0'>",
                           "text/html")
        elif guiones and self.path.split("?")[0] == self.ARCHIVO:
            self.Responder("\n".join(guiones).encode(), "text/javascript")
        elif guiones and self.path.split("?")[0] == "/vorma.html":
            with open(os.path.join(self.directory, "vorma.html"), "rb") as f:
                html = f.read().replace(b"<head>", b'<head>\n<script src="%s"></script>'
                                        % self.ARCHIVO.encode(), 1)
            self.Responder(html, "text/html")
        else:
            super().do_GET()

    def Responder(self, cuerpo, tipo):
        self.send_response(200)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(cuerpo)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(cuerpo)


def Servir(carpeta, motor):
    """The folder served for the engine's browser MOTOR (Previos), and its origin."""
    return servir.Servir(carpeta, type("Previos", (Previos,), {"motor": motor}))
