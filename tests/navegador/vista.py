"""vista.py -- one look at the board read back from the page (Vista, as tests/extremo/vista.h is
for a real game), and the rules' readings of it: a game just begun (Nueva), a serpent just fed
(Crecida), the head from look to look (Seguir), a straight run frame by frame (Carrera)."""

from .lectura import COLUMNAS, INICIO, Cifras, Fila, Vecinas


def Nueva(blancas, titulo, cola=None):
    """Whether a board's white cells and caption are a game just begun, by what makes one: the
    head on the start cell, standing alone, the score 0; or its apple drawn under that head and
    eaten in its first frame (docs/tests.md#the-games-chance): the score 10 and a second cell
    where the ended game's last cell stood before its fatal move (COLA, ESQUINA for a page's first
    game). A reading that cannot know COLA takes any second cell off the head's side: a serpent
    that grows as it moves grows there."""
    blancas = sorted(tuple(c) for c in blancas)
    puntos = Cifras(titulo)
    if puntos == 0:
        return blancas == [INICIO]
    if puntos != 10 or len(blancas) != 2 or INICIO not in blancas:
        return False
    otra = blancas[1 - blancas.index(INICIO)]
    return otra == tuple(cola) if cola is not None else not Vecinas(otra, INICIO)


def Crecida(t, puntos):
    """Whether the board T shows a serpent just fed up to PUNTOS: a cell for every ten points and
    the head, and one new apple; or, as the rule allows, that new apple under the head, which it
    then hides, beside the cell behind it."""
    celdas, manzanas = t.Contar("b"), t.Donde("v")
    if len(manzanas) != 1:
        return False
    if celdas == puntos // 10 + 1:
        return True
    return celdas == puntos // 10 and any(Vecinas(manzanas[0], c) for c in t.Donde("b"))


def Seguir(cabeza, antes, ahora, titulo):
    """Where the head is on a board (its white cells AHORA and caption), from where it was on the
    one read before it (ANTES): the lone cell; the start cell of a game just begun; else, of the
    cells that were not white before, the farthest from the head (a look may miss a frame); else
    where it was."""
    ahora = [tuple(c) for c in ahora]
    if len(ahora) == 1:
        return ahora[0]
    if Nueva(ahora, titulo):
        return INICIO
    vistas = {tuple(c) for c in antes}
    nuevas = [c for c in ahora if c not in vistas]
    if nuevas:
        return max(nuevas, key=lambda c: abs(c[0] - cabeza[0]) + abs(c[1] - cabeza[1]))
    return cabeza


def Carrera(fotogramas):
    """What the frames after the first of FOTOGRAMAS (frames of the middle row, the first one
    still, its serpent's head on the start cell) must show for a serpent sent right, each from
    the frame before by the rules: the head one cell on and the serpent as long as its score
    says, a cell longer where the head reached the apple; past the last column a new game
    (Nueva), standing. Each as (the middle row's white cells, the score)."""
    cabeza, puntos, quieta = INICIO[0], Cifras(fotogramas[0]["titulo"]), False
    esperados = []
    for antes, ahora in zip(fotogramas, fotogramas[1:]):
        largo = puntos // 10 + 1
        if quieta:
            pass
        elif cabeza + 1 < COLUMNAS:
            cabeza += 1
            if antes["fila"][cabeza] == "v":
                puntos += 10
                largo += 1
            fila = Fila(*range(max(cabeza - largo + 1, INICIO[0]), cabeza + 1))
        else:
            # Its apple under the head or not, as the game drew it: the caption tells.
            puntos = 10 if Cifras(ahora["titulo"]) == 10 else 0
            fila = Fila(INICIO[0], cabeza - largo + 1) if puntos else Fila(INICIO[0])
            cabeza, quieta = INICIO[0], True
        esperados.append((fila, puntos))
    return esperados


def Primero(filas):
    """The first frame in which the serpent has left the middle."""
    return next((i for i, f in enumerate(filas) if f != Fila(INICIO[0])), len(filas))


class Vista:
    """One look at the page: the board's letters, its caption, the canvas's size, the failure
    the page shows and whether it shows the end."""

    def __init__(self, leido):
        self.filas = leido["filas"]
        self.titulo = leido["titulo"]
        self.ancho, self.alto = leido["ancho"], leido["alto"]
        self.fallo = leido["fallo"]
        self.fin = leido["fin"]

    def Donde(self, letra):
        return [(c, f) for f, fila in enumerate(self.filas) for c, l in enumerate(fila) if l == letra]

    def Contar(self, letra):
        return sum(fila.count(letra) for fila in self.filas)

    def __str__(self):
        return "\n  title %r\n  " % self.titulo + "\n  ".join(self.filas)
