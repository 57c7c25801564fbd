#!/usr/bin/env python3
# fechar.py -- makes the tree between releases into release VERSION of DAY: NEWS.md's
# "Unreleased" entry dated, and its items written, under that version and day, into every
# other place that names a release (project(), both changelogs, the metainfo, the manual page,
# the packagers' recipes). Run by scripts/release VERSION, which commits what it writes.
# Usage: scripts/lib/fechar.py VERSION DAY   (DAY as 2027-01-31)
import datetime
import re
import sys
import textwrap
from xml.sax.saxutils import escape

SIN_FECHAR = "## Unreleased"


def leer(ruta):
    with open(ruta, encoding="utf-8") as f:
        return f.read()


def escribir(ruta, texto):
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(texto)


def cambiar(ruta, patron, nuevo):
    """ruta with patron's first match replaced; failing where it does not match."""
    texto = leer(ruta)
    cambiado, n = re.subn(patron, nuevo, texto, count=1, flags=re.M)
    if n != 1:
        sys.exit(f"fechar: {ruta} has no '{patron}'")
    escribir(ruta, cambiado)


def novedades():
    """NEWS.md's undated entry, as plain items: its markup left out, one line each."""
    texto = leer("NEWS.md")
    if SIN_FECHAR + "\n" not in texto:
        sys.exit(f"fechar: NEWS.md has no '{SIN_FECHAR}' entry to date")
    entrada = texto.split(SIN_FECHAR + "\n", 1)[1].split("\n## ", 1)[0]
    items = [" ".join(i.split()) for i in re.split(r"^- ", entrada, flags=re.M)[1:]]
    if not items:
        sys.exit("fechar: NEWS.md's Unreleased entry has no items")
    llano = [re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", i).replace("**", "").replace("`", "")
             for i in items]
    return llano


def main():
    version, dia = sys.argv[1], datetime.date.fromisoformat(sys.argv[2])
    if not re.fullmatch(r"[0-9]+\.[0-9]+\.[0-9]+", version):
        sys.exit(f"fechar: '{version}' is not MAJOR.MINOR.PATCH")
    items = novedades()
    contacto = "@VORMA_CONTACTO@"

    cambiar("NEWS.md", r"^## Unreleased$", f"## {version} ({dia.isoformat()})")
    cambiar("CMakeLists.txt", r"^project\(vorma VERSION [0-9.]+", f"project(vorma VERSION {version}")
    cambiar("packaging/vorma.6.in", r'^\.TH VORMA 6 [^ ]+ "vorma [^"]*"',
            f'.TH VORMA 6 {dia.isoformat()} "vorma {version}"')

    def envuelto(sangria, item, ancho=78):
        return textwrap.fill(item, ancho, initial_indent=sangria,
                             subsequent_indent=" " * len(sangria))

    dias = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
    meses = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    dsem, mes = dias[dia.weekday()], meses[dia.month - 1]
    debian = (f"vorma ({version}) unstable; urgency=medium\n\n"
              + "\n".join(envuelto("  * ", i) for i in items)
              + f"\n\n -- {contacto}  {dsem}, {dia.day:02d} {mes} {dia.year} 00:00:00 +0000\n\n")
    escribir("packaging/changelog.in", debian + leer("packaging/changelog.in"))
    rpm = (f"* {dsem} {mes} {dia.day:02d} {dia.year} {contacto} - {version}-1\n"
           + "\n".join(envuelto("- ", i) for i in items) + "\n\n")
    escribir("packaging/rpm-changelog.in", rpm + leer("packaging/rpm-changelog.in"))
    lista = "".join(f"          <li>{escape(i)}</li>\n" for i in items)
    cambiar("packaging/vorma.metainfo.xml.in", r"^  <releases>\n",
            f'  <releases>\n    <release version="{version}" date="{dia.isoformat()}">\n'
            f"      <description>\n        <ul>\n{lista}        </ul>\n      </description>\n"
            f"    </release>\n")

    # The packagers' recipes follow the new version, signed by whoever signed their last entry.
    recipe = leer("packaging/debian/changelog")
    firma = re.search(r"^ -- (.*?)  ", recipe, flags=re.M).group(1)
    escribir("packaging/debian/changelog",
             f"vorma ({version}-1) unstable; urgency=medium\n\n  * New upstream release.\n\n"
             f" -- {firma}  {dsem}, {dia.day:02d} {mes} {dia.year} 00:00:00 +0000\n\n" + recipe)
    spec = leer("packaging/vorma.spec")
    firma = re.search(r"^%changelog\n\* [A-Z][a-z]+ [A-Z][a-z]+ [0-9]+ [0-9]+ (.*) - ", spec,
                      flags=re.M).group(1)
    cambiar("packaging/vorma.spec", r"^Version: .*$", f"Version:        {version}")
    cambiar("packaging/vorma.spec", r"^%changelog\n",
            f"%changelog\n* {dsem} {mes} {dia.day:02d} {dia.year} {firma} - {version}-1\n"
            f"- New upstream release.\n\n")


if __name__ == "__main__":
    main()
