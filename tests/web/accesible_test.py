#!/usr/bin/env python3
"""accesible_test.py -- the page to a screen reader and a keyboard: the board has a text label,
the score is told once at each change, and every control is a button the keyboard reaches.

    python3 tests/web/accesible_test.py [FOLDER] [unittest options]
"""

import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import dispositivo
import pagina
from dispositivo import INICIO, Movil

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
        self.Despejar()
        vivo = self.navegador.execute_script(ANOTAR_PUNTOS)
        self.assertEqual(vivo, {"vivo": "polite", "texto": "Score: 0"},
                         "a polite live region should tell the score: %s" % vivo)
        dispositivo.Deslizar(self.navegador, dispositivo.Centro(self.Caja("canvas")), "ArrowRight")
        # To the wall and a new game: twenty frames, every one of them setting the caption.
        self.EsperarA(lambda t: t.Donde("b") and t.Donde("b")[0][0] > INICIO[0], 5,
                      "the serpent should move right")
        time.sleep(2)
        dichos0 = self.navegador.execute_script("return VormaDichos")
        self.assertEqual(dichos0, [],
                         "the score was told again while it stayed 0: %s" % dichos0)
        centro = dispositivo.Centro(self.Caja("canvas"))
        t = self.Comer(lambda flecha: dispositivo.Deslizar(self.navegador, centro, flecha))
        self.assertEqual(t.titulo, "Vorma -- Puntos: 10", "the serpent should eat the apple:" + str(t))
        dichos = self.navegador.execute_script("return VormaDichos")
        self.assertEqual(dichos[:1], ["Score: 10"], "eating should tell the new score: %s" % dichos)
        self.assertFalse([a for a, b in zip(dichos, dichos[1:]) if a == b],
                         "the score was told twice: %s" % dichos)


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
        self.EsperarA(lambda t: t.Donde("b") and t.Donde("b")[0][0] < INICIO[0], 5,
                      "Enter on the pad's left button should steer the serpent left")


if __name__ == "__main__":
    pagina.Principal()
