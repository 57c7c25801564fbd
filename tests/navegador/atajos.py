"""atajos.py -- while the game runs, only the keys it reads (the arrows and Escape) are kept from the
browser: its shortcuts (find, zoom) with Ctrl held, and every other key, stay its own. Played in
every engine by motores_test.py.
"""

from . import pagina
from .lectura import INICIO

# Every key-down from now on, as it reaches a listener on the window after the page's own: its
# key, whether Ctrl was held, and whether the page kept it from the browser.
PREVENIDAS = """
window.VormaPrevenidas = [];
addEventListener('keydown', e => VormaPrevenidas.push([e.key, e.ctrlKey, e.defaultPrevented]));
"""

# Find, zoom in, zoom out and zoom back, each pressed with Ctrl.
ATAJOS = ("f", "=", "-", "0")


class Atajos(pagina.Pagina):
    def test_only_the_arrows_are_kept_from_the_browser_and_its_shortcuts_are_its_own(self):
        self.Guion(PREVENIDAS)
        self.Pulsar("ArrowDown")
        for tecla in ATAJOS:
            self.motor.ConControl(tecla)
        leidas = self.Esperar(
            lambda: [p for p in self.Guion("return VormaPrevenidas") if p[0] != "Control"],
            lambda p: len(p) >= 1 + len(ATAJOS), 5, "the page should see every key pressed", 0.02)
        self.assertEqual(leidas, [["ArrowDown", False, True]] + [[t, True, False] for t in ATAJOS],
                         "each key as [key, Ctrl held, kept from the browser]")
        self.EsperarA(lambda t: self.Cabeza(t)[1] > INICIO[1], 5, "the arrow should steer the game")
