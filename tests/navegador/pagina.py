"""pagina.py -- the page, its board and its browser as every browser suite reads them: the board's
facts, one canvas reader and the readings built on it, and the suite base that serves a build
and plays it in one engine (motores/).

    /usr/bin/python3 -m tests.navegador.NAME_test [FOLDER] [unittest options]

FOLDER holds vorma.html (build-web by default); it is served on
127.0.0.1 only.
"""

import atexit
import os
import re
import sys
import time
import unittest

from . import esperar
from . import servir
from .motores import chromium

LADO = 20  # a cell's side as the player sees it, as in tests/comun/lectura.h


def Tamano():
    """The board's size in cells, from the window's size in the game's own header."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "model",
                           "modelo.h")) as f:
        texto = f.read()
    ancho = int(re.search(r"ResolucionX = (\d+);", texto).group(1))
    alto = int(re.search(r"ResolucionY = (\d+);", texto).group(1))
    return ancho // LADO, alto // LADO


COLUMNAS, FILAS = Tamano()
INICIO = (COLUMNAS // 2, FILAS // 2)  # every game's serpent starts as one cell in the middle
# Where the rule keeps a game's last cell until the serpent first moves: the second cell of a
# page's first game that eats its apple at once.
ESQUINA = (0, 0)
ESPERA = 85  # the game's wait after every frame, in milliseconds
TITULO = "Vorma -- Puntos: %d"

# Every page a case loads reads its clock at one of these hours, each chosen for the draws it
# gives (azar.py finds them; docs/tests.md says how they are chosen): HORA_LIBRE, for a case that
# asks for none, forces nothing; HORA_RECTA and HORA_COMIDA have the first game and the game a
# wall starts eat the apple drawn under the head; HORA_IGUAL the game the wall starts only.
HORA_LIBRE = 1766000000
HORA_RECTA = 1770695455
HORA_COMIDA = 1767294760
HORA_IGUAL = 1766000889

# Run before the page's own scripts in every engine: a page loaded as vorma.html#hora=N reads its
# clock standing at second N, which the built page never carries.
RELOJ = """
const hora = /^#hora=(\\d+)$/.exec(location.hash);
if (hora) {
  const fija = Number(hora[1]) * 1000;
  Date.now = () => fija;
}
"""

# The one canvas reader: the cells of the rows asked for, each as one letter, as the C++ readers
# give it (tests/comun/lectura.h): 'n' black, 'b' white, 'v' green, '?' anything else. A cell is read
# at its middle pixel, or whole, when a cell of mixed pixels must read '?'. Opaque colours only:
# a transparent cell would show the page behind it, not the game's colour. Made anew by every
# script that reads: one kept on the window from a look taken as a new game's page replaced the
# old one read the old page's board in Firefox for as long as the new one ran.
LECTOR = """
const VormaCeldas = function (filas, entera) {
  const lienzo = document.getElementById('canvas');
  const ctx = lienzo.getContext('2d');
  const letras = {'255,255,255,255': 'b', '0,255,0,255': 'v', '0,0,0,255': 'n'};
  return filas.map(function (f) {
    const d = ctx.getImageData(0, f * %(lado)d, lienzo.width, %(lado)d).data;
    // Each pixel as one number too: a whole cell is compared word by word, which keeps a look
    // short enough to leave the page's time to the game.
    const palabras = new Uint32Array(d.buffer, d.byteOffset, d.length / 4);
    const Letra = (x, y) => {
      const i = 4 * (y * lienzo.width + x);
      return letras[d[i] + ',' + d[i + 1] + ',' + d[i + 2] + ',' + d[i + 3]] || '?';
    };
    let fila = '';
    for (let c = 0; c < %(columnas)d; c++) {
      let letra = Letra(c * %(lado)d + %(mitad)d, %(mitad)d);
      const mitad = palabras[%(mitad)d * lienzo.width + c * %(lado)d + %(mitad)d];
      for (let y = 0; entera && y < %(lado)d && letra !== '?'; y++)
        for (let x = c * %(lado)d; x < (c + 1) * %(lado)d; x++)
          if (palabras[y * lienzo.width + x] !== mitad) { letra = '?'; break; }
      fila += letra;
    }
    return fila;
  });
};
const Todas = [...Array(%(filas)d).keys()];
""" % {"lado": LADO, "columnas": COLUMNAS, "filas": FILAS, "mitad": LADO // 2}

# The board, every pixel of it, and what the page around it says.
LEER_TABLERO = LECTOR + """
const lienzo = document.getElementById('canvas');
const fallo = document.getElementById('fallo');
const fin = document.getElementById('fin');
// A new game loads the page again, and a look may come while its body is still being read.
if (!lienzo || !fallo || !fin)
  return {filas: [], titulo: document.title, ancho: 0, alto: 0, fallo: '', fin: false};
return {filas: VormaCeldas(Todas, true), titulo: document.title, ancho: lienzo.width,
        alto: lienzo.height, fallo: fallo.hidden ? '' : fallo.textContent, fin: !fin.hidden};
"""

# Keeps every frame from now on: the game sets the caption in each frame, and the observer runs
# as soon as that frame's work is done, before the page can do anything else. So each entry is
# one frame: when it ended, its caption, the middle row's letters and which of its cells were
# white, and, with all, the white cells of the whole board.
GRABAR_FOTOGRAMAS = LECTOR + """
const todo = arguments[0];
const grabados = window.VormaFotogramas = [];
// Each frame is timed as the game sets its caption, before its wait begins: an observer that
// runs late can then make no period look short. Its pixels are read once the frame is shown.
const titulo = Object.getOwnPropertyDescriptor(Document.prototype, 'title');
let puesto = 0;
Object.defineProperty(document, 'title', {
  configurable: true,
  get: function () { return titulo.get.call(this); },
  set: function (texto) { puesto = performance.now(); titulo.set.call(this, texto); },
});
new MutationObserver(function () {
  const filas = VormaCeldas(todo ? Todas : [%(fila)d], false);
  const blancas = [];
  filas.forEach((fila, f) => [...fila].forEach((l, c) => { if (l === 'b') blancas.push([c, f]); }));
  const fila = todo ? filas[%(fila)d] : filas[0];
  grabados.push({t: puesto, fila: fila, blancas: fila.replace(/[^b]/g, '.'),
                 cabezas: todo ? blancas : null, titulo: document.title});
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
""" % {"fila": INICIO[1]}

# The letter of the middle of every cell, as the game drew it.
LETRAS_LIENZO = LECTOR + "return VormaCeldas(Todas, false);"

# The smallest step the page's clock moves by: Firefox and WebKit give performance.now() in
# whole milliseconds (Firefox moving each step's edge at random), Chromium in tenths of one.
PASO_DEL_RELOJ = """
const vistos = new Set();
const hasta = performance.now() + 30;
for (let t = performance.now(); t < hasta; t = performance.now()) vistos.add(t);
const orden = [...vistos].sort((a, b) => a - b);
return Math.min(...orden.slice(1).map((t, i) => t - orden[i]));
"""

# Answers once the browser has drawn the page ARGUMENTS[0] times more: by then a key, a touch or a
# gamepad's read has done all it would, so a check that nothing happened looks after it.
CUADROS = """
const listo = arguments[arguments.length - 1];
let quedan = arguments[0];
const Otro = () => (--quedan > 0 ? requestAnimationFrame(Otro) : listo(true));
requestAnimationFrame(Otro);
"""

# Every key-down that reaches the window from now on, for a check that waits until the page has
# seen its keys.
ANOTAR_PULSADAS = """
window.VormaPulsadas = [];
window.addEventListener('keydown', e => VormaPulsadas.push(e.key), true);
"""

# What covers each corner of the board, a pixel inside it, and its middle.
# The caption, the score in sight and the board's white cells at the end of every frame, read
# after the page's own observer of the caption has run: a new game is known by its cells.
GRABAR_MARCADOR = LECTOR + """
window.VormaMarcador = [];
new MutationObserver(function () {
  const blancas = [];
  VormaCeldas(Todas, false).forEach(
    (fila, f) => [...fila].forEach((l, c) => { if (l === 'b') blancas.push([c, f]); }));
  VormaMarcador.push([document.title, document.getElementById('marcador').textContent, blancas]);
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
"""
MARCADOR_GRABADO = "return VormaMarcador"

ENCIMA = """
const r = document.getElementById('canvas').getBoundingClientRect();
return [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + 1, r.bottom - 1],
        [r.right - 1, r.bottom - 1], [r.left + r.width / 2, r.top + r.height / 2]].map(
  p => { const e = document.elementFromPoint(p[0], p[1]); return e ? e.id || e.tagName : 'nothing'; });
"""

CAJA = """
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return {x: r.left, y: r.top, ancho: r.width, alto: r.height};
"""


# Which way each arrow moves the head, in cells.
PASOS = {"ArrowUp": (0, -1), "ArrowDown": (0, 1), "ArrowLeft": (-1, 0), "ArrowRight": (1, 0)}


def Centro(caja):
    """The middle of a box CAJA gives."""
    return caja["x"] + caja["ancho"] / 2, caja["y"] + caja["alto"] / 2


def Trazo(desde, flecha, largo=60, pasos=6):
    """The points of a swipe from DESDE the way the arrow points, LARGO CSS pixels long in PASOS
    moves."""
    dx, dy = PASOS[flecha]
    return [(desde[0] + dx * largo * i / pasos, desde[1] + dy * largo * i / pasos)
            for i in range(pasos + 1)]


def Fila(*columnas):
    """The middle row as the frame recorder gives it, white at COLUMNAS."""
    return "".join("b" if c in columnas else "." for c in range(COLUMNAS))


def Blancas(fila):
    """The white cells of a middle row the frame recorder gave, as cells of the board."""
    return [(c, INICIO[1]) for c, letra in enumerate(fila) if letra == "b"]


def Cifras(texto):
    """The score a caption or the score in sight ends with."""
    hallado = re.search(r"(\d+)\s*$", texto)
    return int(hallado.group(1)) if hallado else None


def Vecinas(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1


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


class Tablero:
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


OPUESTOS = {"ArrowRight": "ArrowLeft", "ArrowLeft": "ArrowRight", "ArrowUp": "ArrowDown",
            "ArrowDown": "ArrowUp"}


def Rumbo(cabeza, manzana, rumbo):
    """The arrow that takes a lone head towards the apple: across first, then up or down."""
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


class Previos(servir.Manejador):
    """Serves the folder with the scripts an engine's driver cannot run before the page's own
    put first in the page, as one file of the same origin, which its policy lets run; and a
    blank page of the same origin to hold the page in a frame."""
    motor = None
    DIRECCION = "/vorma-previo.js"
    MARCO = "/vorma-marco.html"

    def do_GET(self):
        guiones = self.motor.Previos() if self.motor else []
        if self.path == self.MARCO:
            self.Responder(b"<!doctype html><title>Vorma</title><body style='margin: 0'>",
                           "text/html")
        elif guiones and self.path.split("?")[0] == self.DIRECCION:
            self.Responder("\n".join(guiones).encode(), "text/javascript")
        elif guiones and self.path.split("?")[0] == "/vorma.html":
            with open(os.path.join(self.directory, "vorma.html"), "rb") as f:
                html = f.read().replace(b"<head>", b'<head>\n<script src="%s"></script>'
                                        % self.DIRECCION.encode(), 1)
            self.Responder(html, "text/html")
        else:
            super().do_GET()

    def Responder(self, cuerpo, tipo):
        self.send_response(200)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(cuerpo)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(cuerpo)


def Servir(carpeta, motor):
    """The folder served for the engine's browser MOTOR (Previos), and its origin."""
    return servir.Servir(carpeta, type("Previos", (Previos,), {"motor": motor}))


Abiertos = {}  # the shared browsers, by engine and touch


def Motor(motor, tactil):
    """A browser of the engine MOTOR whose pages read the clock a suite gives them (RELOJ)."""
    abierto = motor.Motor(tactil)
    abierto.Antes(RELOJ)
    return abierto


class Pagina(unittest.TestCase):
    """A suite on one build, served on its own port and played in one engine's browser."""
    MOTOR = chromium
    carpeta = "build-web"  # set by Principal from the command line
    # The screen's width and height in CSS pixels, device pixels to one, and whether by touch;
    # None keeps the engine's own desktop window.
    PANTALLA = None
    # Whether the browser is started with a touch screen, for an engine that cannot turn one on
    # later.
    TACTIL = False
    # Whether the suite's classes share one browser of each engine, closed as the suite ends.
    COMPARTIDO = False

    @classmethod
    def Carpeta(cls):
        return cls.carpeta

    @classmethod
    def setUpClass(cls):
        html = os.path.join(cls.Carpeta(), "vorma.html")
        if not os.path.isfile(html):
            raise AssertionError("%s is missing: build the web version first (bash scripts/web)"
                                 % html)
        cls.motor = cls.Abrir()
        cls.servidor, cls.origen = Servir(cls.Carpeta(), cls.motor)
        # The driver of Chromium, for what only DevTools can do.
        cls.navegador = getattr(cls.motor, "navegador", None)

    @classmethod
    def Abrir(cls):
        if not cls.COMPARTIDO:
            return Motor(cls.MOTOR, cls.TACTIL)
        clave = (cls.MOTOR.NOMBRE, cls.TACTIL)
        if clave not in Abiertos:
            Abiertos[clave] = Motor(cls.MOTOR, cls.TACTIL)
            atexit.register(Abiertos[clave].Cerrar)
        return Abiertos[clave]

    @classmethod
    def tearDownClass(cls):
        if not cls.COMPARTIDO:
            cls.motor.Cerrar()
        servir.Parar(cls.servidor)

    def Cargar(self, url):
        # By way of a blank page, so that nothing of the last game can be read as this one.
        self.motor.Ir("about:blank")
        self.motor.Ir(url)

    def setUp(self):
        if self.PANTALLA:
            self.motor.EmularPantalla(*self.PANTALLA)
        self.Empezar()

    def Enlace(self, hora=None):
        """The page's address on the suite's server, its clock at HORA (HORA_LIBRE by default)."""
        return self.origen + "/vorma.html#hora=%d" % (hora or HORA_LIBRE)

    def Empezar(self, hora=None):
        """Loads the game, its clock at HORA (Enlace); the first board is self.inicio, a game
        just begun (Nueva), whatever its apple did."""
        self.Cargar(self.Enlace(hora))
        self.inicio = self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                                    "the page never showed the game's caption")
        return self.inicio

    def Forzar(self, hora):
        """Loads the game with its clock at HORA, whose first game eats the apple drawn under its
        head at once; fails unless it did."""
        t = self.Empezar(hora)
        self.assertTrue(Cifras(t.titulo) == 10 and Nueva(t.Donde("b"), t.titulo, ESQUINA),
                        "with the clock at %d the first game's apple should fall under the head and be "
                        "eaten at once:%s" % (hora, t))

    def Forzado(self, hora, caso):
        """Plays CASO, which returns the caption of the game a wall started, from a page loaded
        at HORA (Forzar); fails unless that game too ate its apple at once, as the hour forces."""
        self.Forzar(hora)
        self.assertEqual(caso(), TITULO % 10, "at the hour forced, the game the wall started "
                         "should have eaten the apple drawn under its head at once")

    def Empezada(self, t, en=""):
        """Fails unless the board is a page's first game, standing, with one apple."""
        if not (Nueva(t.Donde("b"), t.titulo, ESQUINA) and t.Contar("v") == 1):
            self.fail("%sa new game should be one cell in the middle at 0 points (or, its apple "
                      "drawn under the head and eaten at once, that cell and one in the corner at "
                      "10) and one apple:%s" % (en and en + ": ", t))

    def tearDown(self):
        self.assertEqual(self.motor.Rehusados(), [],
                         "the page's security policy refused part of the page")

    def Guion(self, cuerpo, *argumentos):
        return self.motor.Guion(cuerpo, *argumentos)

    def Mirar(self):
        t = Tablero(self.Guion(LEER_TABLERO))
        if t.fallo:
            self.fail("the page stopped the game and says: " + t.fallo)
        return t

    def Esperar(self, leer, condicion, segundos, mensaje, pausa):
        """Reads until what is read satisfies the condition, or fails when time runs out. A read
        whose page was replaced under it (a new game reloads the page) read nothing, and the
        next read looks at the new page."""
        def Leer():
            try:
                return leer()
            except self.MOTOR.PAGINA_IDA as ida:
                return Ida(ida)
        try:
            return esperar.Esperar(Leer, lambda l: not isinstance(l, Ida) and condicion(l),
                                   segundos, mensaje, pausa)
        except TimeoutError as e:
            self.fail(str(e))

    def EsperarA(self, condicion, segundos, mensaje):
        return self.Esperar(self.Mirar, condicion, segundos, mensaje, 0.01)

    def EsperarNueva(self, mensaje, segundos=30):
        """The board once a wall has started a new game (Nueva). Looked at seldom: every look
        takes the page's time from the game, and the new game stands still until a press."""
        return self.Esperar(self.Mirar, lambda t: Nueva(t.Donde("b"), t.titulo), segundos, mensaje,
                            0.25)

    def Pulsar(self, tecla):
        self.motor.Tecla(tecla)

    def Cuadros(self, cuantos=3):
        """Waits until the browser has drawn the page CUANTOS times more (CUADROS)."""
        self.motor.GuionAsincrono(CUADROS, cuantos)

    def AnotarPulsadas(self):
        self.Guion(ANOTAR_PULSADAS)

    def Atendidas(self, teclas):
        """Waits until the page has seen TECLAS more key-downs since AnotarPulsadas, then until the
        browser has drawn it a few times more: what a key would do is done by then."""
        self.Esperar(lambda: self.Guion("return VormaPulsadas"), lambda p: len(p) >= teclas, 5,
                     "the page should see the keys pressed", 0.02)
        self.Cuadros()

    def PasoDelReloj(self):
        return self.Guion(PASO_DEL_RELOJ)

    def Grabar(self, todo=False):
        self.Guion(GRABAR_FOTOGRAMAS, todo)

    def Fotogramas(self):
        return self.Guion("return VormaFotogramas")

    def Recorrido(self, desde=0):
        """Where the head went in each recorded frame after the one numbered DESDE, followed from
        the first board (Seguir): the start cell again where a new game began."""
        cabeza, antes, camino = INICIO, self.inicio.Donde("b"), []
        for f in self.Fotogramas():
            cabeza = Seguir(cabeza, antes, f["cabezas"], f["titulo"])
            antes = f["cabezas"]
            camino.append(cabeza)
        return camino[desde:]

    def Cabezas(self):
        return [f["cabezas"] for f in self.Fotogramas()]

    def Caja(self, id):
        return self.Guion(CAJA, id)

    def CentroDe(self, id):
        return Centro(self.Caja(id))

    def Deslizar(self, desde, flecha):
        self.motor.Arrastrar(Trazo(desde, flecha))

    def Tocar(self, punto):
        self.motor.Arrastrar([punto])

    def Cabeza(self, t, antes=None):
        """The head on board T, the one before it being ANTES (the first board by default)."""
        antes = antes or self.inicio
        return Seguir(INICIO, antes.Donde("b"), t.Donde("b"), t.titulo)

    def Comer(self, apretar, segundos):
        """Steers the head onto the apple with APRETAR(flecha) for at most SEGUNDOS, until the game
        scores 10 more than it did as it began (a wall on the way starts a game steered on in its
        turn); the board at the end, and the score it should show."""
        t = self.Mirar()
        cabeza, antes = INICIO, t.Donde("b")
        rumbo, desde, meta = None, time.monotonic(), Cifras(t.titulo) + 10
        pulsada = 0.0  # when the last arrow was sent
        limite = time.monotonic() + segundos
        while time.monotonic() < limite:
            blancas = t.Donde("b")
            nueva = Nueva(blancas, t.titulo)
            if nueva:
                meta = Cifras(t.titulo) + 10
            elif Cifras(t.titulo) >= meta:
                break
            anterior, cabeza, antes = cabeza, Seguir(cabeza, antes, blancas, t.titulo), blancas
            # A press the game never got (a swipe lost on a loaded machine) shows as the serpent
            # going on its old way long after it: the way it goes is then its heading.
            paso = (cabeza[0] - anterior[0], cabeza[1] - anterior[1])
            visto = next((f for f, p in PASOS.items() if p == paso), None)
            if visto and visto != rumbo and time.monotonic() - pulsada > 0.5:
                rumbo = visto
            manzanas = t.Donde("v")
            if len(manzanas) == 1:
                if cabeza != anterior:
                    desde = time.monotonic()
                if nueva and rumbo and time.monotonic() - desde > 0.3:
                    rumbo = None  # a wall has started a new game, standing until a press
                quiero = Rumbo(cabeza, manzanas[0], rumbo)
                if quiero and (quiero != rumbo or time.monotonic() - desde > 0.45):
                    apretar(quiero)
                    rumbo, desde = quiero, time.monotonic()
                    pulsada = desde
            time.sleep(0.005)
            t = self.Mirar()
        return t, meta

    def Comido(self, t, meta, como):
        """Fails unless the board T, read as the score reached META, shows the apple eaten: the
        score, the serpent a cell longer for each ten, one new apple."""
        self.assertEqual(t.titulo, TITULO % meta, "steering onto the apple by %s should score "
                         "10 more:%s" % (como, t))
        # The look that read the score read that frame's board with it: a later look may come
        # after the serpent, one frame on, has met a wall and started a new game.
        self.assertTrue(Crecida(t, meta),
                        "the serpent should grow a cell and a new apple show after eating:" + str(t))


class Ida:
    """A read that found its page gone, replaced under it."""

    def __init__(self, error):
        self.error = error

    def __str__(self):
        return " the page was replaced as it was read (%s)" % self.error


def Principal():
    """Runs the suite of the file that calls it, on the folder named first on the command line."""
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        Pagina.carpeta = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
