"""pagina.py -- the suite base: a build served and played in one engine (motores/), the board
looked at, waited on and steered, and the entry every suite runs by.

    /usr/bin/python3 -m tests.navegador.NAME_test [FOLDER] [unittest options]

FOLDER holds vorma.html (build-web by default); it is served on
127.0.0.1 only.
"""

import atexit
import os
import sys
import time
import unittest

from . import esperar, servir
from . import gestos
from .gestos import Centro
from .guiones import (ANOTAR_PULSADAS, CAJA, REPINTAR, GRABAR_FOTOGRAMAS, LEER_TABLERO,
                      PASO_DEL_RELOJ)
from .lectura import ESQUINA, INICIO, PASOS, TITULO, Cifras
from .motores import chromium
from .piloto import Flecha
from .previos import Servir
from .reloj import HORA_LIBRE, RELOJ
from .vista import Crecida, Nueva, Seguir, Vista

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
        t = Vista(self.Guion(LEER_TABLERO))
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

    def Repintada(self, cuantos=3):
        """Waits until the browser has drawn the page CUANTOS times more (REPINTAR)."""
        self.motor.GuionAsincrono(REPINTAR, cuantos)

    def AnotarPulsadas(self):
        self.Guion(ANOTAR_PULSADAS)

    def Atendidas(self, teclas):
        """Waits until the page has seen TECLAS more key-downs since AnotarPulsadas, then until the
        browser has drawn it a few times more: what a key would do is done by then."""
        self.Esperar(lambda: self.Guion("return VormaPulsadas"), lambda p: len(p) >= teclas, 5,
                     "the page should see the keys pressed", 0.02)
        self.Repintada()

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
        gestos.Deslizar(self.motor.Arrastrar, desde, flecha)

    def Tocar(self, punto):
        self.motor.Arrastrar([punto])

    def Cabeza(self, t, antes=None):
        """The head on board T, the one before it being ANTES (the first board by default)."""
        antes = antes or self.inicio
        return Seguir(INICIO, antes.Donde("b"), t.Donde("b"), t.titulo)

    def Perseguir(self, apretar, segundos):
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
                quiero = Flecha(cabeza, manzanas[0], rumbo)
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
