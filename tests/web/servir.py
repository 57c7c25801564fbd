"""servir.py -- serves a folder over HTTP on 127.0.0.1 only, on a port of its own, in a thread."""

import functools
import http.server
import threading


class Manejador(http.server.SimpleHTTPRequestHandler):
    """Answers with the types a browser insists on for WebAssembly and modules, and quietly."""
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
                      ".css": "text/css", ".svg": "image/svg+xml", ".json": "application/json",
                      ".webmanifest": "application/manifest+json", ".png": "image/png"}

    def log_message(self, *args):
        pass


def Servir(carpeta, manejador=Manejador):
    """The running server and its origin, http://127.0.0.1:PORT; end it with shutdown()."""
    servidor = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(manejador, directory=carpeta))
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    return servidor, "http://127.0.0.1:%d" % servidor.server_address[1]
