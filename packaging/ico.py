#!/usr/bin/env python3
"""ico.py -- the game's icon for Windows: one .ico holding the PNG icons given, each as it is."""
import struct
import sys


def Lado(png):
    # The width, from the PNG's header chunk; an icon's entry gives 256 as 0.
    ancho = struct.unpack(">I", png[16:20])[0]
    return 0 if ancho >= 256 else ancho


def Ico(pngs):
    cabecera = struct.pack("<HHH", 0, 1, len(pngs))
    entradas = b""
    desde = len(cabecera) + 16 * len(pngs)
    for png in pngs:
        entradas += struct.pack("<BBBBHHII", Lado(png), Lado(png), 0, 0, 1, 32, len(png), desde)
        desde += len(png)
    return cabecera + entradas + b"".join(pngs)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: ico.py OUT.ico IN.png...")
    pngs = []
    for ruta in sys.argv[2:]:
        with open(ruta, "rb") as f:
            pngs.append(f.read())
    with open(sys.argv[1], "wb") as f:
        f.write(Ico(pngs))
