"""navegador_test.py -- plays the web build in a real headless Chromium, with real key events, on
a desktop's screen: the game by keys, its end and the page opened as a file (por_teclas.py, played
in the other engines too), what only Chromium's driver can look at, and the game started and
steered where the browser has no Uint8Array.fromHex (SinFromHex: its WebAssembly read back from
hex by web/binario.js's own loop).

    /usr/bin/python3 -m tests.navegador.navegador_test [FOLDER] [unittest options]
"""

from . import por_teclas, pagina, pantallas
from .lectura import INICIO

# The game by keys and its end, as por_teclas.py plays them in every engine.
PorTeclas, Fin = por_teclas.PorTeclas, por_teclas.Fin


# What only Chromium's driver and DevTools can do: size the window itself, list the listeners.
class SoloChromium(pagina.Pagina):
    def test_arrow_keys_never_scroll_and_other_keys_are_free_once_the_game_ends(self):
        # A window lower than the page, so that the page could scroll: the board fits any
        # window, so the page is made longer.
        self.navegador.set_window_size(900, 400)
        self.navegador.execute_script("document.body.append(Object.assign("
                                      "document.createElement('div'), {style: 'height: 2000px'}))")
        try:
            self.assertGreater(self.navegador.execute_script(
                "return document.documentElement.scrollHeight - innerHeight"), 0)
            desplazado = "return scrollY"
            self.AnotarPulsadas()
            for tecla in ("ArrowDown", "ArrowUp", "ArrowDown"):
                self.Pulsar(tecla)
            self.Atendidas(3)
            self.assertEqual(self.navegador.execute_script(desplazado), 0, "an arrow scrolled the page")
            self.Pulsar("Escape")
            self.EsperarA(lambda t: t.fin, 5, "after Escape the page should say the game has ended")
            # The end message scrolls into view; from the top again, and with the focus off
            # the new game button, the keys reach the page itself.
            self.navegador.execute_script("document.activeElement.blur(); scrollTo(0, 0)")
            self.AnotarPulsadas()
            self.Pulsar("ArrowDown")
            self.Atendidas(1)
            self.assertEqual(self.navegador.execute_script(desplazado), 0,
                             "an arrow scrolled the page after the game")
            self.Pulsar("End")
            self.Esperar(lambda: self.navegador.execute_script(desplazado), lambda y: y > 0, 5,
                         "the ended game still swallows keys: End did not scroll, scrollY is", 0.02)
        finally:
            self.navegador.set_window_size(*pantallas.ESCRITORIO[:2])

    def test_the_running_game_leaves_the_page_free_for_the_back_forward_cache(self):
        # An unload listener anywhere keeps a page out of it, as Emscripten's own SDL adds one.
        ventana = self.navegador.execute_cdp_cmd("Runtime.evaluate", {"expression": "window"})
        escuchas = self.navegador.execute_cdp_cmd(
            "DOMDebugger.getEventListeners", {"objectId": ventana["result"]["objectId"]})
        tipos = {e["type"] for e in escuchas["listeners"]}
        self.assertIn("keydown", tipos, "the page's own arrow key listener should be seen")
        self.assertNotIn("unload", tipos, "the page listens for unload")


# A browser without Uint8Array.fromHex reads the game's WebAssembly back from hex by itself.
class SinFromHex(pagina.Pagina):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.motor.Antes("delete Uint8Array.fromHex;")

    def test_the_game_starts_and_steers_where_the_browser_cannot_read_hex(self):
        self.assertFalse(self.Guion("return 'fromHex' in Uint8Array"),
                         "the page should run without Uint8Array.fromHex")
        self.Empezada(self.inicio, "without Uint8Array.fromHex")
        self.Pulsar("ArrowDown")
        self.EsperarA(lambda t: self.Cabeza(t)[1] > INICIO[1], 5,
                      "without Uint8Array.fromHex the game should still steer")


if __name__ == "__main__":
    pagina.Principal()
