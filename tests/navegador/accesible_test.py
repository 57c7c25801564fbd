"""accesible_test.py -- the page to a screen reader and a keyboard: the board has a text label,
the score is told once at each change, and every control is a button the keyboard reaches.

    /usr/bin/python3 -m tests.navegador.accesible_test [FOLDER] [unittest options]
"""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from . import guiones, lectura, pagina, reloj
from .dispositivo import INICIO, Movil

# Every text the score's live region is given, from now on.
ANOTAR_PUNTOS = """
const puntos = document.querySelector('[aria-live]');
window.VormaDichos = [];
new MutationObserver(() => VormaDichos.push(puntos.textContent)).observe(
  puntos, {childList: true, characterData: true, subtree: true});
return {vivo: puntos.getAttribute('aria-live'), texto: puntos.textContent};
"""


class Lector(Movil):
    def test_the_board_has_a_label_and_the_score_is_told_only_when_it_changes(self):
        lienzo = self.navegador.find_element(By.ID, "canvas")
        self.assertTrue(lienzo.accessible_name, "the board has no text label")
        self.assertEqual(lienzo.aria_role, "image", "the board should be an image to a screen reader")
        self.Contado()

    def test_the_score_is_told_as_it_changes_when_each_new_game_eats_the_apple_under_its_head(self):
        self.Forzado(reloj.HORA_RECTA, self.Contado)

    def Contado(self):
        """Right to the wall and a new game, then onto the apple: the live region tells the score
        once at each change of the game's, and only then; the new game's caption."""
        puntos = lectura.Cifras(self.inicio.titulo)
        vivo = self.navegador.execute_script(ANOTAR_PUNTOS)
        self.assertEqual(vivo, {"vivo": "polite", "texto": "Score: %d" % puntos},
                         "a polite live region should tell the score: %s" % vivo)
        self.Guion(guiones.GRABAR_MARCADOR)
        self.Deslizar(self.CentroDe("canvas"), "ArrowRight")
        # To the wall and a new game: twenty frames, every one of them setting the caption.
        self.EsperarA(lambda t: self.Cabeza(t)[0] > INICIO[0], 5, "the serpent should move right")
        nueva = self.EsperarNueva("the serpent should run into the wall and a new game start")
        centro = self.CentroDe("canvas")
        t, meta = self.Perseguir(lambda flecha: self.Deslizar(centro, flecha))
        self.assertEqual(t.titulo, lectura.TITULO % meta, "the serpent should eat the apple:" + str(t))
        # Both read at once: the serpent runs on, and may meet a wall between two reads.
        fotogramas, dichos = self.Guion("return [VormaMarcador, VormaDichos]")
        juego = [puntos] + [lectura.Cifras(titulo) for titulo, _, _ in fotogramas]
        cambios = ["Score: %d" % b for a, b in zip(juego, juego[1:]) if a != b]
        self.assertIn("Score: %d" % meta, dichos, "eating should tell the new score: %s" % dichos)
        self.assertEqual(dichos, cambios, "the score should be told once at each change of the "
                         "game's, and only then: told %s, the game's changes %s" % (dichos, cambios))
        return nueva.titulo


class Teclado(Movil):
    def test_tab_reaches_every_pad_button_and_enter_presses_it(self):
        self.assertEqual(self.navegador.execute_script(
            "return [...document.querySelectorAll('#cruz > *')].map(e => e.tagName)"),
            ["BUTTON"] * 4, "every control of the pad should be a button")
        vistos = set()
        for _ in range(4):
            ActionChains(self.navegador).send_keys(Keys.TAB).perform()
            vistos.add(self.navegador.switch_to.active_element.get_attribute("aria-label"))
        self.assertEqual(vistos, {"Up", "Down", "Left", "Right"},
                         "Tab should reach the pad's buttons, not only %s" % vistos)
        self.navegador.find_element(By.ID, "izquierda").send_keys(Keys.ENTER)
        self.EsperarA(lambda t: self.Cabeza(t)[0] < INICIO[0], 5,
                      "Enter on the pad's left button should steer the serpent left")


if __name__ == "__main__":
    pagina.Principal()
