"""ajuste_test.py -- the board fits every screen: phones held either way, a tablet and a laptop,
the whole board inside the window, 4:3, sharp, nothing covering it and nothing that scrolls;
and the score is in sight beside or above it, following the game.

    /usr/bin/python3 -m tests.navegador.ajuste_test [FOLDER] [unittest options]
"""


from . import dispositivo, esperar, guiones, lectura, pagina, pantallas, reloj, vista
from .dispositivo import Movil


# The game's colours as the canvas reader's letters.
LETRAS = {(0, 0, 0): "n", (255, 255, 255): "b", (0, 255, 0): "v"}

MEDIDAS = """
const d = document.documentElement;
return {anchoPagina: d.scrollWidth, altoPagina: d.scrollHeight,
        ayuda: document.getElementById('ayuda').textContent};
"""

# Where the score is, what shows at the two ends and the middle of its text, and whether its box
# cuts the text off.
MARCADOR = """
const m = document.getElementById('marcador');
const texto = document.createRange();
texto.selectNodeContents(m);
const r = texto.getBoundingClientRect();
const y = r.top + r.height / 2;
return {x: r.left, y: r.top, ancho: r.width, alto: r.height, texto: m.textContent,
        letra: parseFloat(getComputedStyle(m).fontSize),
        cortado: m.scrollWidth > m.clientWidth || m.scrollHeight > m.clientHeight,
        encima: [r.left + 1, r.left + r.width / 2, r.right - 1].map(x => {
          const e = document.elementFromPoint(x, y); return e ? e.id || e.tagName : 'nothing'; })};
"""

# Sets the caption as the game does, and reads the score, the board and the pad as soon as the
# page has taken it in.
CRECER = """
const listo = arguments[arguments.length - 1];
const caja = id => { const r = document.getElementById(id).getBoundingClientRect();
                     return [r.left, r.top, r.width, r.height]; };
const antes = {canvas: caja('canvas'), cruz: caja('cruz')};
document.title = 'Vorma -- Puntos: ' + arguments[0];
queueMicrotask(() => listo({antes: antes, despues: {canvas: caja('canvas'), cruz: caja('cruz')},
                           texto: document.getElementById('marcador').textContent}));
"""

# The most a game can score: every cell but the head's an apple eaten, ten points each.
MAYOR = (lectura.COLUMNAS * lectura.FILAS - 1) * 10

# name: (width, height, device pixels to a CSS pixel, by touch)
PANTALLAS = {
    "a small phone": pantallas.TELEFONO_PEQUENO,
    "a phone": pantallas.TELEFONO,
    "a phone held sideways": pantallas.TELEFONO_TUMBADO,
    "a tablet": pantallas.TABLETA,
    "a laptop": pantallas.PORTATIL,
}


class Ajuste(Movil):
    def Probar(self, nombre, ancho, alto, escala, tactil):
        self.motor.EmularPantalla(ancho, alto, escala, tactil)
        self.Empezar()
        en = "on %s (%d x %d)" % (nombre, ancho, alto)
        m = self.navegador.execute_script(MEDIDAS)
        caja = self.Caja("canvas")
        izquierda, arriba = caja["x"], caja["y"]
        derecha, abajo = izquierda + caja["ancho"], arriba + caja["alto"]
        fuera = [pared for pared, afuera in (("left", izquierda < 0), ("right", derecha > ancho),
                                              ("top", arriba < 0), ("bottom", abajo > alto)) if afuera]
        if fuera:
            self.fail("%s the board does not fit the screen: its %s %s off the screen (the board "
                      "spans x %g to %g and y %g to %g)"
                      % (en, " and ".join(fuera), "walls are" if len(fuera) > 1 else "wall is",
                         izquierda, derecha, arriba, abajo))
        # Within what layout rounds a size to, 1/64 of a pixel.
        self.assertAlmostEqual(caja["ancho"] * 3, caja["alto"] * 4, delta=0.1,
                               msg="%s the board is not 4:3: it is shown at %g x %g"
                               % (en, caja["ancho"], caja["alto"]))
        if ancho >= 640 + 8 and alto >= 480 + 80:
            self.assertGreaterEqual(caja["ancho"], 640, "%s there is room for the whole 640 x 480 "
                                    "board, but it is shown at %g x %g"
                                    % (en, caja["ancho"], caja["alto"]))
        self.assertLessEqual(m["anchoPagina"], ancho, "%s the page is %d wide, wider than the "
                             "screen, so it scrolls sideways" % (en, m["anchoPagina"]))
        self.assertLessEqual(m["altoPagina"], alto, "%s the page is %d high, taller than the "
                             "screen, so it scrolls" % (en, m["altoPagina"]))
        encima = self.Guion(guiones.ENCIMA)
        self.assertEqual(encima, ["canvas"] * 5, "%s part of the board is hidden (its corners and "
                         "middle show %s)" % (en, encima))
        if tactil:
            self.assertIn("Swipe", m["ayuda"],
                          "%s the help should speak of swipes: %r" % (en, m["ayuda"]))
            self.Cruz(en, caja, ancho, alto)
        else:
            self.assertIn("Arrow keys", m["ayuda"],
                          "%s the help should speak of keys: %r" % (en, m["ayuda"]))
        self.Nitido(en, caja)

    def Cruz(self, en, tablero, ancho, alto):
        for boton in ("arriba", "abajo", "izquierda", "derecha"):
            caja = self.Caja(boton)
            self.assertGreaterEqual(min(caja["ancho"], caja["alto"]), 48, "%s the pad's buttons are "
                                    "too small to tap: %g x %g" % (en, caja["ancho"], caja["alto"]))
        cruz = self.Caja("cruz")
        if ancho > alto:
            self.assertGreaterEqual(cruz["x"], tablero["x"] + tablero["ancho"],
                                    "%s the pad should be beside the board: pad %s, board %s"
                                    % (en, cruz, tablero))
        else:
            self.assertGreaterEqual(cruz["y"], tablero["y"] + tablero["alto"],
                                    "%s the pad should be under the board: pad %s, board %s"
                                    % (en, cruz, tablero))
        fuera = cruz["x"] + cruz["ancho"] > ancho or cruz["y"] + cruz["alto"] > alto
        self.assertFalse(fuera, "%s the pad is off the screen: %s" % (en, cruz))

    def Nitido(self, en, caja):
        """The board on the screen: the canvas's cells, in their own colours and nothing between."""
        t = self.Mirar()
        self.Empezada(t, en)
        imagen = dispositivo.FotoDelTablero(self.motor, caja)
        ajenos = [c for n, c in imagen.getcolors(1 << 24) if c not in LETRAS]
        if ajenos:
            self.fail("%s the board is blurred: the screen shows %d colours that are not the "
                      "game's, such as %s" % (en, len(ajenos), ajenos[:3]))
        ancho, alto = imagen.size
        visto = ["".join(LETRAS.get(imagen.getpixel((int((c + 0.5) * ancho / lectura.COLUMNAS),
                                                     int((f + 0.5) * alto / lectura.FILAS))), "?")
                         for c in range(lectura.COLUMNAS)) for f in range(lectura.FILAS)]
        if visto != self.Guion(guiones.LETRAS_LIENZO):
            self.fail("%s the screen does not show the board the game drew" % en)
        # The serpent's cell, as the screen shows it: a square.
        caja = imagen.point(lambda v: 255 if v == 255 else 0).convert("L").point(
            lambda v: 255 if v == 255 else 0).getbbox()
        lados = (caja[2] - caja[0], caja[3] - caja[1])
        self.assertLessEqual(abs(lados[0] - lados[1]), 1, "%s a cell is not square on the "
                             "screen: %d x %d pixels" % (en, lados[0], lados[1]))

    def Marcador(self, nombre, ancho, alto, escala, tactil, hora=None, forzada=False):
        """The score in sight on a screen, from a page at HORA (whose first game eats its apple at
        once where FORZADA); the caption of the game the wall starts."""
        self.motor.EmularPantalla(ancho, alto, escala, tactil)
        inicio = self.Empezar(hora)
        en = "on %s (%d x %d)" % (nombre, ancho, alto)
        self.Empezada(inicio, en)
        m = self.navegador.execute_script(MARCADOR)
        self.assertEqual(lectura.Cifras(m["texto"]), lectura.Cifras(inicio.titulo), "%s the score "
                         "should be in sight from the start, reading the game's %s, but it reads %r"
                         % (en, inicio.titulo, m["texto"]))
        fuera = m["x"] < 0 or m["y"] < 0 or m["x"] + m["ancho"] > ancho or m["y"] + m["alto"] > alto
        self.assertFalse(fuera, "%s the score is off the screen: %s" % (en, m))
        self.assertFalse(m["cortado"], "%s the score's text is cut off: %s" % (en, m))
        self.assertEqual(m["encima"], ["marcador"] * 3, "%s part of the score is hidden (its ends "
                         "and middle show %s)" % (en, m["encima"]))
        self.assertGreaterEqual(m["letra"], 20, "%s the score is too small to read at a glance: "
                                "%g px" % (en, m["letra"]))
        tablero = self.Caja("canvas")
        encima = m["y"] + m["alto"] <= tablero["y"]
        al_lado = m["x"] >= tablero["x"] + tablero["ancho"] or m["x"] + m["ancho"] <= tablero["x"]
        self.assertTrue(encima or al_lado, "%s the score should be above the board or beside it: "
                        "score %s, board %s" % (en, m, tablero))
        crecido = self.navegador.execute_async_script(CRECER, MAYOR)
        self.assertEqual(lectura.Cifras(crecido["texto"]), MAYOR, "%s a score of %d should show in "
                         "the frame the game sets it, but the score reads %r"
                         % (en, MAYOR, crecido["texto"]))
        self.assertEqual(crecido["despues"], crecido["antes"], "%s the board or the pad moved when "
                         "the score grew to %d: %s" % (en, MAYOR, crecido))
        if self.navegador.execute_script(MARCADOR)["cortado"]:
            self.fail("%s a score of %d is cut off" % (en, MAYOR))
        # From the next frame on, the game's own caption again.
        (self.Forzar if forzada else self.Empezar)(hora)
        self.navegador.execute_script(guiones.GRABAR_MARCADOR)
        t, meta = pagina.Pagina.Perseguir(self, self.Pulsar, 45)
        self.assertEqual(t.titulo, lectura.TITULO % meta, "%s the serpent should eat the apple:%s"
                         % (en, t))
        # Straight on, the serpent meets a wall within a row's length of cells.
        nueva = self.EsperarNueva("%s after the apple the serpent should run into the wall" % en)
        fotogramas = self.navegador.execute_script(guiones.MARCADOR_GRABADO)
        leidos = [(lectura.Cifras(titulo), lectura.Cifras(texto)) for titulo, texto, _ in fotogramas]
        comida = next((i for i, (juego, _) in enumerate(leidos) if juego == meta), len(leidos))
        # The wall's frame is the new game's first, known by the rule: the game that starts may
        # eat its apple at once and score what the ended one had.
        muro = next((i for i, (titulo, _, blancas) in enumerate(fotogramas)
                     if i > comida and vista.Nueva(blancas, titulo)), len(leidos))
        if muro == len(leidos):
            self.fail("%s no frame after the apple shows the new game the wall starts: %s"
                      % (en, [(juego, b) for (juego, _), (_, _, b) in zip(leidos, fotogramas)][-3:]))
        tras = lectura.Cifras(nueva.titulo)
        self.assertEqual(leidos[muro][0], tras, "%s the new game seen after the wall should be the "
                         "one its frame starts" % en)
        for puntos, desde, cuando in ((meta, comida, "after an apple is eaten"),
                                      (tras, muro, "after the wall")):
            vistos = {visto for juego, visto in leidos[desde:] if juego == puntos}
            self.assertEqual(vistos, {puntos}, "%s the score should read %d %s, in the frame the "
                             "game scores it, but it reads %s"
                             % (en, puntos, cuando, sorted(vistos, key=str)))
        tarde = [(juego, visto) for juego, visto in leidos if juego != visto]
        self.assertEqual(tarde, [], "%s the score in sight lags the game's (game, shown): %s"
                         % (en, tarde[:5]))
        return nueva.titulo

    def test_the_score_is_in_sight_and_follows_the_game_on_every_screen(self):
        for nombre, pantalla in PANTALLAS.items():
            with self.subTest(nombre):
                self.Marcador(nombre, *pantalla)

    def test_the_score_follows_a_game_whose_new_games_eat_the_apple_drawn_under_the_head(self):
        self.Forzado(reloj.HORA_COMIDA, lambda: self.Marcador(
            "a phone", *PANTALLAS["a phone"], hora=reloj.HORA_COMIDA, forzada=True))

    def test_the_wall_is_found_by_the_new_game_where_that_game_scores_what_the_ended_one_had(self):
        self.assertEqual(self.Marcador("a phone", *PANTALLAS["a phone"], hora=reloj.HORA_IGUAL),
                         lectura.TITULO % 10, "at the hour forced, the game the wall started should "
                         "have eaten the apple drawn under its head, scoring the 10 of the game before")

    def test_the_board_fits_every_screen(self):
        for nombre, pantalla in PANTALLAS.items():
            with self.subTest(nombre):
                self.Probar(nombre, *pantalla)

    def test_a_phone_turned_sideways_fits_the_board_again(self):
        alto = pantallas.TELEFONO_TUMBADO[1]

        def Cajas():
            return self.Caja("canvas"), self.Caja("cruz")

        def Ajustadas(cajas):
            tablero, cruz = cajas
            return (tablero["y"] + tablero["alto"] <= alto
                    and cruz["x"] >= tablero["x"] + tablero["ancho"])

        self.motor.EmularPantalla(*pantallas.TELEFONO_TUMBADO)
        # The boxes move with the screen before the page has heard of the turn and fitted the
        # board: what is checked is what they settle at.
        try:
            esperar.Esperar(Cajas, Ajustadas, 5, "", 0.05)
        except TimeoutError:
            pass
        caja, cruz = Cajas()
        if caja["y"] + caja["alto"] > alto:
            self.fail("on a phone turned sideways the board's bottom wall is off the screen (the "
                      "board spans y %g to %g, the screen is %d high)"
                      % (caja["y"], caja["y"] + caja["alto"], alto))
        self.assertGreaterEqual(cruz["x"], caja["x"] + caja["ancho"],
                                "the pad should move beside the board of a phone turned sideways")


if __name__ == "__main__":
    pagina.Principal()
