"""piloto.py -- the steering: the arrow that takes a lone head towards the apple, the real games'
Flecha (tests/extremo/piloto.cpp) in the browser suites' language; tests/comun/flechas.inc, which
both play (piloto_test.py here), holds the two alike."""

OPUESTOS = {"ArrowRight": "ArrowLeft", "ArrowLeft": "ArrowRight", "ArrowUp": "ArrowDown",
            "ArrowDown": "ArrowUp"}


def Flecha(cabeza, manzana, rumbo):
    """The arrow that takes a lone head towards the apple, RUMBO the arrow pressed last (None for
    none): across first, then up or down, and aside where the apple lies straight behind; None on
    the apple."""
    (c, f), (mc, mf) = cabeza, manzana
    quiero = None
    if mc != c:
        quiero = "ArrowRight" if mc > c else "ArrowLeft"
    elif mf != f:
        quiero = "ArrowDown" if mf > f else "ArrowUp"
    if rumbo and quiero == OPUESTOS[rumbo]:  # overshot: step aside first
        if rumbo in ("ArrowLeft", "ArrowRight"):
            quiero = "ArrowUp" if f > 0 else "ArrowDown"
        else:
            quiero = "ArrowLeft" if c > 0 else "ArrowRight"
    return quiero
