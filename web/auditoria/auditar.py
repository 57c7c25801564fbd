#!/usr/bin/env python3
"""auditar.py -- Lighthouse's four scores for the web build, on its mobile and desktop presets,
with the page served gzipped on 127.0.0.1 as a host would serve it.

    python3 web/auditoria/auditar.py [FOLDER] [REPORTS]

FOLDER is a web build (build-web by default); each preset's whole report is kept in REPORTS
(FOLDER/auditoria by default). Lighthouse comes from this folder's node_modules (npm ci), the
browser from CHROME_PATH, or chromium on PATH. Fails unless every score is 1.
"""

import email.utils
import gzip
import json
import os
import shutil
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "..", "tests", "web"))
import servir  # noqa: E402

CATEGORIAS = ("performance", "accessibility", "best-practices", "seo")
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}
# Lighthouse starts its own Chromium; on a machine without the network it must not call out.
BANDERAS = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic",
            "--disable-default-apps", "--disable-domain-reliability"]
LIMITE = 180  # seconds for one preset's run


class Comprimido(servir.Manejador):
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


def Servir(carpeta):
    """Serves the folder on a free port of 127.0.0.1 until the returned server is shut down."""
    return servir.Servir(carpeta, Comprimido)[0]


def Auditar(url, preset, informe):
    """One Lighthouse run; its report, as JSON, is written to the file informe."""
    banderas = BANDERAS + (["--no-sandbox"] if os.geteuid() == 0 else [])
    entorno = dict(os.environ)
    entorno.setdefault("CHROME_PATH", shutil.which("chromium") or "/usr/bin/chromium")
    orden = [os.path.join(AQUI, "node_modules", ".bin", "lighthouse"), url, "--quiet",
             "--output=json", "--output-path=" + informe, "--chrome-flags=" + " ".join(banderas),
             "--only-categories=" + ",".join(CATEGORIAS)] + PRESETS[preset]
    subprocess.run(orden, env=entorno, check=True, timeout=LIMITE)
    with open(informe) as f:
        return json.load(f)


def Fallidas(informe, categoria):
    """The audits that cost a category points: title and score."""
    auditorias = informe["audits"]
    return [(auditorias[r["id"]]["title"], auditorias[r["id"]]["score"])
            for r in informe["categories"][categoria]["auditRefs"]
            if r["weight"] > 0 and auditorias[r["id"]]["score"] not in (None, 1)]


def main():
    carpeta = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    informes = sys.argv[2] if len(sys.argv) > 2 else os.path.join(carpeta, "auditoria")
    if not os.path.isfile(os.path.join(carpeta, "vorma.html")):
        sys.exit("%s has no vorma.html: build the web version first (bash scripts/web)" % carpeta)
    os.makedirs(informes, exist_ok=True)
    servidor = Servir(carpeta)
    url = "http://127.0.0.1:%d/vorma.html" % servidor.server_address[1]
    faltas = []
    try:
        print("| preset | " + " | ".join(CATEGORIAS) + " |")
        print("|---" * (len(CATEGORIAS) + 1) + "|")
        for preset in PRESETS:
            informe = Auditar(url, preset, os.path.join(informes, preset + ".json"))
            notas = [informe["categories"][c]["score"] for c in CATEGORIAS]
            print("| %s | %s |" % (preset, " | ".join("--" if n is None else "%.2f" % n
                                                     for n in notas)), flush=True)
            for c, n in zip(CATEGORIAS, notas):
                if n != 1:
                    faltas.append("%s, %s: scored %s" % (preset, c, n))
                faltas += ["%s, %s: %s (%s)" % (preset, c, titulo, nota)
                           for titulo, nota in Fallidas(informe, c)]
            if informe.get("runtimeError"):
                faltas.append("%s: %s" % (preset, informe["runtimeError"]["message"]))
    finally:
        servidor.shutdown()
        servidor.server_close()
    if faltas:
        sys.exit("Lighthouse found:\n  " + "\n  ".join(faltas))


if __name__ == "__main__":
    main()
