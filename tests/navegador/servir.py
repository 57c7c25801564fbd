"""servir.py -- serves a folder over HTTP on 127.0.0.1 only, on a port of its own, in a thread: as
built, or gzipped where a browser asks, as a host serves it; a file may be refused for a while,
as by a connection that fails, or held back until a case lets it go."""

import email.utils
import functools
import gzip
import http.server
import os
import threading


class Manejador(http.server.SimpleHTTPRequestHandler):
    """Answers with the types a browser insists on for WebAssembly and modules, and quietly."""
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
                      ".css": "text/css", ".svg": "image/svg+xml", ".json": "application/json",
                      ".webmanifest": "application/manifest+json", ".png": "image/png"}

    def log_message(self, *args):
        pass

    def handle(self):
        # A browser may drop a fetch it no longer needs, as the rest of an update that failed.
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_GET(self):
        ruta = self.path.split("?")[0]
        # The paths the server fails (Rehusar), as a connection cut off would.
        if ruta in getattr(self.server, "rehusados", ()):
            self.send_error(503, "refused")
            return
        # The paths held back (Retener), answered once they are let go.
        retenido = getattr(self.server, "retenidos", {}).get(ruta)
        if retenido:
            retenido.wait()
        super().do_GET()


class Comprimido(Manejador):
    """A folder served as a host serves it: text and WebAssembly gzipped to a browser that asks."""

    COMPRIMIBLES = (".html", ".js", ".wasm", ".css", ".svg", ".json", ".webmanifest")

    def send_head(self):
        ruta = self.translate_path(self.path)
        pide = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (pide and os.path.isfile(ruta) and ruta.endswith(self.COMPRIMIBLES)):
            return super().send_head()
        # A browser that kept the file asks whether it changed, as it does of any host.
        cambiado = int(os.stat(ruta).st_mtime)
        try:
            visto = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
            if cambiado <= visto.timestamp():
                self.send_response(304)
                self.end_headers()
                return None
        except (TypeError, ValueError):
            pass
        with open(ruta, "rb") as f:
            cuerpo = gzip.compress(f.read(), 9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(ruta))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(cuerpo)))
        self.send_header("Last-Modified", self.date_time_string(cambiado))
        self.end_headers()
        return _Cuerpo(cuerpo)


class _Cuerpo:
    """What send_head hands to do_GET: a file-like body already in memory."""

    def __init__(self, datos):
        self.datos = datos

    def read(self, *args):
        datos, self.datos = self.datos, b""
        return datos

    def close(self):
        pass


def Servir(carpeta, manejador=Manejador):
    """The running server and its origin, http://127.0.0.1:PORT; end it with Parar."""
    servidor = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(manejador, directory=carpeta))
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    return servidor, "http://127.0.0.1:%d" % servidor.server_address[1]


def Rehusar(servidor, *rutas):
    """Has SERVIDOR fail every request for the paths RUTAS (as /vorma-512.png) with 503; with
    none, serves them all again."""
    servidor.rehusados = set(rutas)


def Retener(servidor, *rutas):
    """Has SERVIDOR hold every request for the paths RUTAS back until the function it returns is
    called, which serves them all, those held and any after."""
    suelta = threading.Event()
    servidor.retenidos = dict.fromkeys(rutas, suelta)

    def Soltar():
        suelta.set()
        servidor.retenidos = {}
    return Soltar


def Parar(servidor):
    servidor.shutdown()
    servidor.server_close()
