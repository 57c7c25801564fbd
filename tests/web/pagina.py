"""pagina.py -- the page, its board and its browser as every browser suite reads them: the board's
facts, one canvas reader and the readings built on it, and the suite base that serves a build
and plays it in one engine (motores/).

    python3 tests/web/NAME_test.py [FOLDER] [unittest options]

FOLDER holds vorma.html, vorma.js and vorma.wasm (build-web by default); it is served on
127.0.0.1 only.
"""

import atexit
import os
import re
import sys
import time
import unittest

import esperar
import servir
from motores import chromium

LADO = 20  # a cell's side as the player sees it, as in tests/lectura.h


def Tamano():
    """The board's size in cells, from the window's size in the game's own header."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "model",
                           "juego.h")) as f:
        texto = f.read()
    ancho = int(re.search(r"ResolucionX = (\d+);", texto).group(1))
    alto = int(re.search(r"ResolucionY = (\d+);", texto).group(1))
    return ancho // LADO, alto // LADO


COLUMNAS, FILAS = Tamano()
INICIO = (16, 12)
ESPERA = 85  # the game's wait after every frame, in milliseconds
TITULO = "Vorma -- Puntos: %d"

# The one canvas reader: the cells of the rows asked for, each as one letter, as the C++ readers
# give it (tests/lectura.h): 'n' black, 'b' white, 'v' green, '?' anything else. A cell is read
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
    const Letra = (x, y) => {
      const i = 4 * (y * lienzo.width + x);
      return letras[d[i] + ',' + d[i + 1] + ',' + d[i + 2] + ',' + d[i + 3]] || '?';
    };
    let fila = '';
    for (let c = 0; c < %(columnas)d; c++) {
      let letra = Letra(c * %(lado)d + %(mitad)d, %(mitad)d);
      for (let y = 0; entera && y < %(lado)d && letra !== '?'; y++)
        for (let x = c * %(lado)d; x < (c + 1) * %(lado)d; x++)
          if (Letra(x, y) !== letra) { letra = '?'; break; }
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
# one frame: when it ended and which cells of the middle row were white, and, with all, the
# white cells of the whole board.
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
  grabados.push({t: puesto, blancas: (todo ? filas[%(fila)d] : filas[0]).replace(/[^b]/g, '.'),
                 cabezas: todo ? blancas : null});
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

# What covers each corner of the board, a pixel inside it, and its middle.
# The caption and the score in sight at the end of every frame, read after the page's own
# observer of the caption has run.
GRABAR_MARCADOR = """
window.VormaMarcador = [];
new MutationObserver(() => VormaMarcador.push(
  [document.title, document.getElementById('marcador').textContent])).observe(
  document.querySelector('title'), {childList: true, characterData: true, subtree: true});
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


def Trazo(desde, flecha, largo=60, pasos=6):
    """The points of a swipe from DESDE the way the arrow points, LARGO CSS pixels long."""
    dx, dy = PASOS[flecha]
    return [(desde[0] + dx * largo * i / pasos, desde[1] + dy * largo * i / pasos)
            for i in range(pasos + 1)]


def Fila(columna):
    return "." * columna + "b" + "." * (COLUMNAS - 1 - columna)


def Cifras(texto):
    """The score a caption or the score in sight ends with."""
    hallado = re.search(r"(\d+)\s*$", texto)
    return int(hallado.group(1)) if hallado else None


def HaciaLaDerecha(c, f):
    """Whether a cell is on the way right from the middle to the wall."""
    return f == INICIO[1] and c > INICIO[0]


def TrasElMuro():
    """The middle row once the wall has started a new game: its lone cell, or, once in 713 games,
    that cell and the one its apple, drawn under the new head and eaten at once, adds where the
    last cell stood."""
    return Fila(16), Fila(16)[:31] + "b"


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


Abiertos = {}  # the shared browsers, by engine and touch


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
        for nombre in ("vorma.html", "vorma.js", "vorma.wasm"):
            if not os.path.isfile(os.path.join(cls.Carpeta(), nombre)):
                raise AssertionError("%s is missing: build the web version first (bash scripts/web)"
                                     % os.path.join(cls.Carpeta(), nombre))
        cls.motor = cls.Abrir()
        manejador = type("Previos", (Previos,), {"motor": cls.motor})
        cls.servidor, cls.origen = servir.Servir(cls.Carpeta(), manejador)
        # The driver of Chromium, for what only DevTools can do.
        cls.navegador = getattr(cls.motor, "navegador", None)

    @classmethod
    def Abrir(cls):
        if not cls.COMPARTIDO:
            return cls.MOTOR.Motor(cls.TACTIL)
        clave = (cls.MOTOR.NOMBRE, cls.TACTIL)
        if clave not in Abiertos:
            Abiertos[clave] = cls.MOTOR.Motor(cls.TACTIL)
            atexit.register(Abiertos[clave].Cerrar)
        return Abiertos[clave]

    @classmethod
    def tearDownClass(cls):
        if not cls.COMPARTIDO:
            cls.motor.Cerrar()
        cls.servidor.shutdown()
        cls.servidor.server_close()

    def Cargar(self, url):
        # By way of a blank page, so that nothing of the last game can be read as this one.
        self.motor.Ir("about:blank")
        self.motor.Ir(url)

    # The apple lands under the head at start once in 713 games, and is eaten at once; such a
    # game is loaded again a second later, with a new seed.
    def setUp(self):
        if self.PANTALLA:
            self.motor.Pantalla(*self.PANTALLA)
        self.Empezar()

    def Empezar(self):
        for _ in range(3):
            self.Cargar(self.origen + "/vorma.html")
            self.inicio = self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                                        "the page never showed the game's caption")
            if self.inicio.titulo == TITULO % 0:
                return
            time.sleep(1.1)
        self.fail("three games in a row began with the apple under the head")

    def Despejar(self, en_el_camino=HaciaLaDerecha):
        """An apple on the serpent's way (by default right to the wall, one game in 50) would be
        eaten and grow the serpent; such a game is loaded again, a second later for a new
        seed. The apple is the one on the board now, which may be a later game's."""
        for intento in range(4):
            if not any(en_el_camino(c, f) for c, f in self.Mirar().Donde("v")):
                return
            if intento == 3:
                self.fail("four games in a row began with the apple on the way to the wall")
            time.sleep(1.1)
            self.Empezar()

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
        """Reads until what is read satisfies the condition, or fails when time runs out."""
        try:
            return esperar.Esperar(leer, condicion, segundos, mensaje, pausa)
        except TimeoutError as e:
            self.fail(str(e))

    def EsperarA(self, condicion, segundos, mensaje):
        return self.Esperar(self.Mirar, condicion, segundos, mensaje, 0.01)

    def Pulsar(self, tecla):
        self.motor.Tecla(tecla)

    def PasoDelReloj(self):
        return self.Guion(PASO_DEL_RELOJ)

    def Grabar(self, todo=False):
        self.Guion(GRABAR_FOTOGRAMAS, todo)

    def Fotogramas(self):
        return self.Guion("return VormaFotogramas")

    def Cabezas(self):
        return [f["cabezas"] for f in self.Fotogramas()]

    def Pasos(self):
        """The middle row as it changed from frame to frame, after the first move."""
        filas = [f["blancas"] for f in self.Fotogramas()]
        pasos = [f for i, f in enumerate(filas) if i == 0 or f != filas[i - 1]]
        return pasos[1:] if pasos and pasos[0] == Fila(INICIO[0]) else pasos

    def Caja(self, id):
        return self.Guion(CAJA, id)

    def Centro(self, id):
        caja = self.Caja(id)
        return caja["x"] + caja["ancho"] / 2, caja["y"] + caja["alto"] / 2

    def Deslizar(self, desde, flecha):
        self.motor.Arrastrar(Trazo(desde, flecha))

    def Cabeza(self, t):
        blancas = t.Donde("b")
        return blancas[0] if len(blancas) == 1 else None

    def Comer(self, apretar, segundos):
        """Steers the lone head onto the apple with APRETAR(flecha) for at most SEGUNDOS;
        the board at the end."""
        anterior, rumbo, desde = INICIO, None, time.monotonic()
        limite = time.monotonic() + segundos
        t = self.inicio
        while t.titulo == TITULO % 0 and time.monotonic() < limite:
            cabeza, manzanas = self.Cabeza(t), t.Donde("v")
            if cabeza and len(manzanas) == 1:
                if cabeza != anterior:
                    anterior, desde = cabeza, time.monotonic()
                if cabeza == INICIO and t.Contar("b") == 1 and rumbo and time.monotonic() - desde > 0.3:
                    rumbo = None  # a wall has started a new game
                quiero = Rumbo(cabeza, manzanas[0], rumbo)
                if quiero and (quiero != rumbo or time.monotonic() - desde > 0.45):
                    apretar(quiero)
                    rumbo, desde = quiero, time.monotonic()
            time.sleep(0.005)
            t = self.Mirar()
        return t


def Principal():
    """Runs the suite of the file that calls it, on the folder named first on the command line."""
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        Pagina.carpeta = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
