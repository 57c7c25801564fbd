#!/usr/bin/env python3
"""comando.py -- how long the test command takes, stage by stage: runs `bash scripts/test` (or
`rapida`) a few times, each in a fresh clone of the last commit, and prints, for each stage, when it
started and how long it took in each run, and the whole, as a Markdown table.

    taskset -c 0,1 python3 bench/comando.py [--runs N] [--busy N] [--rapida] [--new-caches] [--keep]

The cores are the ones it is started on (taskset), which the command and its stages inherit;
--busy N adds N busy loops on the same cores, as a loaded machine would have. The clones are
made in a temporary folder (--keep keeps them); what outlives a clone (the compiler cache,
the other architectures' roots) is reused as a developer's next clone would; --new-caches
starts them empty, in the temporary folder, as on a new system.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def Tiempos(clon):
    """Each stage's (name, started, took, CPU, result) from the table the command leaves."""
    with open(os.path.join(clon, "build-etapas", "tiempos.tsv")) as f:
        return [tuple(linea.rstrip("\n").split("\t")) for linea in f if linea.strip()]


def Ocupar(cuantos):
    """Busy loops on this process's cores, which they inherit."""
    return [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(cuantos)]


def main():
    opciones = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    opciones.add_argument("--runs", type=int, default=1)
    opciones.add_argument("--busy", type=int, default=0)
    opciones.add_argument("--rapida", action="store_true")
    opciones.add_argument("--new-caches", action="store_true")
    opciones.add_argument("--keep", action="store_true")
    args = opciones.parse_args()

    base = tempfile.mkdtemp(prefix="vorma-comando-")
    nucleos = len(os.sched_getaffinity(0))
    entorno = dict(os.environ)
    if args.new_caches:
        entorno["XDG_CACHE_HOME"] = os.path.join(base, "cache")
    print(f"{nucleos} cores, {args.busy} busy loops beside, clones in {base}", flush=True)
    ocupados = Ocupar(args.busy)
    corridas, fallos = [], 0
    try:
        for n in range(args.runs):
            clon = os.path.join(base, f"vorma{n + 1}")
            subprocess.run(["git", "clone", "-q", RAIZ, clon], check=True)
            inicio = time.time()
            registro = os.path.join(base, f"run{n + 1}.log")
            with open(registro, "w") as registro_abierto:
                orden = ["bash", "scripts/test"] + (["rapida"] if args.rapida else [])
                estado = subprocess.run(orden, cwd=clon, env=entorno, stdout=registro_abierto,
                                        stderr=subprocess.STDOUT)
            pasada = estado.returncode == 0
            fallos += not pasada
            print(f"run {n + 1}: {'passed' if pasada else 'FAILED'} in "
                  f"{time.time() - inicio:.0f} s (its output: {registro})", flush=True)
            corridas.append(Tiempos(clon))
    finally:
        for p in ocupados:
            p.kill()
            p.wait()

    nombres = [fila[0] for fila in corridas[0]]
    print()
    print("| stage | " + " | ".join(f"run {n + 1}: started, took, CPU"
                                   for n in range(len(corridas))) + " |")
    print("|---|" + "---|" * len(corridas))
    for nombre in nombres:
        celdas = []
        for filas in corridas:
            fila = next((f for f in filas if f[0] == nombre), None)
            celdas.append(f"{fila[1]}, {fila[2]}, {fila[3]} s" + ("" if fila[4] == "passed" else
                                                                 f" ({fila[4]})") if fila else "-")
        print(f"| {nombre} | " + " | ".join(celdas) + " |")
    print(f"\n{args.runs - fallos} of {args.runs} runs passed on {nucleos} cores with "
          f"{args.busy} busy loops")
    if not args.keep:
        shutil.rmtree(base, ignore_errors=True)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
