"""comprimir.py -- a zip of the same bytes wherever it is made, such as the page's archive.

The files a list names, in its order, at the top of the archive, each dated at the given time
and readable by all.

Usage: python3 scripts/lib/comprimir.py ZIP FOLDER LIST SECONDS
"""
import sys
import time
import zipfile


def Comprimir(destino, carpeta, lista, segundos):
    # A zip stores no time zone: the time is UTC's, and no earlier than the format's 1980.
    fecha = time.gmtime(max(segundos, 315532800))[:6]
    with open(lista) as archivo:
        nombres = [linea.strip() for linea in archivo if linea.strip()]
    with zipfile.ZipFile(destino, "w") as zip:
        for nombre in nombres:
            miembro = zipfile.ZipInfo(nombre, fecha)
            miembro.compress_type = zipfile.ZIP_DEFLATED
            miembro.create_system = 3
            miembro.external_attr = 0o100644 << 16
            with open(f"{carpeta}/{nombre}", "rb") as archivo:
                zip.writestr(miembro, archivo.read(), compresslevel=9)


if __name__ == "__main__":
    Comprimir(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]))
