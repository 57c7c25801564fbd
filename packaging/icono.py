#!/usr/bin/env python3
# icono.py -- draws the game's icon: a serpent of white cells and a green apple on black, as
# PNG files at 48, 128 and 256 pixels for the desktop, 192 and 512 for the web page's installers,
# and as SVG. Run it from this folder to remake icons/.
import struct
import zlib

CELDAS = 8  # the icon is a board of 8 x 8 cells
SERPIENTE = [(1, 6), (2, 6), (3, 6), (4, 6), (4, 5), (4, 4), (4, 3), (3, 3), (2, 3), (2, 2)]
MANZANA = (6, 2)


def Color(columna, fila):
    if (columna, fila) == MANZANA:
        return (0, 255, 0)
    if (columna, fila) in SERPIENTE:
        return (255, 255, 255)
    return (0, 0, 0)


def Trozo(tipo, datos):
    return (struct.pack(">I", len(datos)) + tipo + datos
            + struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF))


def Png(lado):
    celda = lado // CELDAS
    filas = b""
    for y in range(lado):
        fila = bytearray([0])
        for x in range(lado):
            fila += bytes(Color(x // celda, y // celda))
        filas += bytes(fila)
    return (b"\x89PNG\r\n\x1a\n"
            + Trozo(b"IHDR", struct.pack(">IIBBBBB", lado, lado, 8, 2, 0, 0, 0))
            + Trozo(b"IDAT", zlib.compress(filas, 9))
            + Trozo(b"IEND", b""))


def Svg():
    partes = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
              'viewBox="0 0 %d %d">' % (CELDAS, CELDAS),
              '<rect width="%d" height="%d" fill="#000000"/>' % (CELDAS, CELDAS)]
    for c, f in SERPIENTE:
        partes.append('<rect x="%d" y="%d" width="1" height="1" fill="#ffffff"/>' % (c, f))
    partes.append('<rect x="%d" y="%d" width="1" height="1" fill="#00ff00"/>' % MANZANA)
    partes.append("</svg>")
    return "\n".join(partes) + "\n"


if __name__ == "__main__":
    for lado in (48, 128, 192, 256, 512):
        with open("icons/vorma-%d.png" % lado, "wb") as f:
            f.write(Png(lado))
    with open("icons/vorma.svg", "w") as f:
        f.write(Svg())
