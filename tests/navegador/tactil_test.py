"""tactil_test.py -- the game on a phone, by real touch events: swipes on the board and taps on
the direction pad steer it as the arrow keys do, and a tap alone does nothing.

    /usr/bin/python3 -m tests.navegador.tactil_test [FOLDER] [unittest options]
"""


from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from . import lectura, pagina, vista
from .dispositivo import INICIO, Maneras, Movil, NOMBRES


class PorDeslizamiento(Maneras, Movil):
    def Apretar(self, flecha):
        self.Deslizar(self.CentroDe("canvas"), flecha)

    def Como(self, flecha):
        return "a swipe %s" % NOMBRES[flecha] if flecha else "swipes"

    def test_a_tap_or_a_short_drag_does_not_start_a_still_serpent(self):
        self.Grabar()
        centro = self.CentroDe("canvas")
        self.Tocar(centro)
        self.motor.Arrastrar([centro, (centro[0] + 5, centro[1] + 3)])
        self.Esperar(self.Cabezas, lambda c: len(c) >= 12, 10, "the game should go on drawing", 0.1)
        vistas = {tuple(map(tuple, c)) for c in self.Cabezas()}
        self.assertEqual(vistas, {tuple(self.inicio.Donde("b"))},
                         "a tap on the board moved the serpent: %s" % vistas)
        self.assertEqual(self.Teclas(), [], "a tap on the board pressed a key: %s" % self.Teclas())


class PorCruz(Maneras, Movil):
    BOTONES = {"ArrowUp": "arriba", "ArrowDown": "abajo", "ArrowLeft": "izquierda",
               "ArrowRight": "derecha"}

    def Apretar(self, flecha):
        self.Tocar(self.CentroDe(self.BOTONES[flecha]))

    def Como(self, flecha):
        return "a tap on the pad's %s arrow" % NOMBRES[flecha] if flecha else "the pad"


class Fin(Movil):
    def test_the_help_speaks_of_touch_and_new_game_works_by_touch(self):
        ayuda = self.navegador.find_element(By.ID, "ayuda")
        self.assertIn("Swipe", ayuda.text, "on a phone the help should speak of swipes, not %r"
                      % ayuda.text)
        self.assertNotIn("Arrow keys", ayuda.text, "on a phone the help should not speak of keys: "
                         "%r" % ayuda.text)
        self.assertTrue(self.navegador.find_element(By.ID, "cruz").is_displayed(),
                        "a phone should have the direction pad")
        ActionChains(self.navegador).send_keys(Keys.ESCAPE).perform()
        self.EsperarA(lambda t: t.fin, 5, "after Escape the page should say the game has ended")
        self.assertFalse(self.navegador.find_element(By.ID, "cruz").is_displayed(),
                         "the pad of an ended game should be gone")
        self.Tocar(self.CentroDe("otra"))
        nueva = self.EsperarA(lambda t: not t.fin and vista.Nueva(t.Donde("b"), t.titulo,
                                                                    lectura.ESQUINA), 20,
                              "a tap on New game should start a new game")
        self.Empezada(nueva, "after New game")
        self.Deslizar(self.CentroDe("canvas"), "ArrowLeft")
        self.EsperarA(lambda t: self.Cabeza(t, nueva)[0] < INICIO[0], 5,
                      "a swipe left should steer the new game")

    def test_a_drag_off_the_board_does_not_scroll_the_page(self):
        # Made longer than the screen, so that the page could scroll.
        self.navegador.execute_script("document.body.append(Object.assign("
                                      "document.createElement('div'), {style: 'height: 2000px'}))")
        pie = self.CentroDe("ayuda")
        self.Grabar()
        self.motor.Arrastrar([(pie[0], pie[1] - 40 * i) for i in range(6)])
        # The drag is handed to the page before it returns: a scroll it started shows once the
        # page has drawn again, and a step of the serpent by the game's next frames.
        desde = len(self.Fotogramas())
        self.Repintada()
        self.Esperar(self.Fotogramas, lambda f: len(f) >= desde + 2, 10,
                     "the game should go on drawing", 0.05)
        self.assertEqual(self.navegador.execute_script("return [scrollX, scrollY]"), [0, 0],
                         "a drag on the page scrolled it while the game runs")
        t = self.Mirar()
        self.assertEqual(t.Donde("b"), self.inicio.Donde("b"),
                         "a drag off the board moved the serpent:" + str(t))


if __name__ == "__main__":
    pagina.Principal()
