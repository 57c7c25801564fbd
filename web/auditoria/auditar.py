#!/usr/bin/env python3
"""auditar.py -- Lighthouse's four scores for the web build, on its mobile and desktop presets,
with the page served gzipped on 127.0.0.1 as a host would serve it.

    /usr/bin/python3 -m web.auditoria.auditar [FOLDER] [REPORTS]     (from the repository's root)

FOLDER is a web build (build-web by default); each preset's whole report is kept in REPORTS
(FOLDER/auditoria by default). Lighthouse comes from this folder's node_modules (npm ci), the
browser from CHROME_PATH, or chromium on PATH. Fails unless every score is 1.
"""

import json
import os
import shutil
import subprocess
import sys

from tests.navegador import servir

AQUI = os.path.dirname(os.path.abspath(__file__))
CATEGORIAS = ("performance", "accessibility", "best-practices", "seo")
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}
# Lighthouse starts its own Chromium; on a machine without the network it must not call out.
BANDERAS = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic",
            "--disable-default-apps", "--disable-domain-reliability"]
LIMITE = 180  # seconds for one preset's run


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
    servidor, origen = servir.Servir(carpeta, servir.Comprimido)
    url = origen + "/vorma.html"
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
        servir.Parar(servidor)
    if faltas:
        sys.exit("Lighthouse found:\n  " + "\n  ".join(faltas))


if __name__ == "__main__":
    main()
