"""mando_test.py -- the game by gamepad: a scripted pad with the standard mapping, set up before
the page loads, steers by its d-pad and its left stick, and may come and go mid-game.

    /usr/bin/python3 -m tests.navegador.mando_test [FOLDER] [unittest options]
"""


from . import pagina, pantallas
from .dispositivo import INICIO, Maneras, Movil, NOMBRES

# The browser's gamepads, as the test sets them: none until a test connects one. Each read of
# them by the page is counted.
MANDOS = """
window.VormaMandos = [null, null, null, null];
window.VormaLecturas = 0;
navigator.getGamepads = function () { VormaLecturas++; return VormaMandos.slice(); };
window.VormaMando = function (indice) {
  const botones = [];
  for (let i = 0; i < 17; i++)
    botones.push({pressed: false, touched: false, value: 0});
  return {id: 'Vorma test pad', index: indice, connected: true, mapping: 'standard', timestamp: 0,
          axes: [0, 0, 0, 0], buttons: botones};
};
"""
CONECTAR = """
VormaMandos[arguments[0]] = VormaMando(arguments[0]);
const e = new Event('gamepadconnected');
e.gamepad = VormaMandos[arguments[0]];
window.dispatchEvent(e);
"""
DESCONECTAR = """
const e = new Event('gamepaddisconnected');
e.gamepad = VormaMandos[arguments[0]];
VormaMandos[arguments[0]] = null;
window.dispatchEvent(e);
"""
BOTON = "VormaMandos[arguments[0]].buttons[arguments[1]].pressed = arguments[2];" \
        "VormaMandos[arguments[0]].buttons[arguments[1]].value = arguments[2] ? 1 : 0;"
PALANCA = "VormaMandos[arguments[0]].axes[0] = arguments[1];" \
          "VormaMandos[arguments[0]].axes[1] = arguments[2];"

BOTONES = {"ArrowUp": 12, "ArrowDown": 13, "ArrowLeft": 14, "ArrowRight": 15}
EMPUJES = {"ArrowUp": (0, -0.9), "ArrowDown": (0, 0.9), "ArrowLeft": (-0.9, 0), "ArrowRight": (0.9, 0)}


class Mando(Movil):
    PANTALLA = pantallas.PORTATIL

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.navegador.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MANDOS})

    # After every load of the page, a game loaded again for a new apple included.
    def Empezar(self, hora=None):
        inicio = super().Empezar(hora)
        self.navegador.execute_script(CONECTAR, 0)
        return inicio

    def Leido(self, veces=3):
        """Waits until the page has read the gamepads VECES times more: what the pad holds now
        has reached the game by then, or never will."""
        desde = self.navegador.execute_script("return VormaLecturas")
        self.Esperar(lambda: self.navegador.execute_script("return VormaLecturas"),
                     lambda n: n >= desde + veces, 5, "the page should go on reading the gamepads",
                     0.01)

    def Soltado(self, antes, cuantas):
        """Waits until the page has handed the game CUANTAS more key events."""
        return self.Esperar(lambda: self.Teclas()[antes:], lambda t: len(t) >= cuantas, 5,
                            "the gamepad should reach the game as arrow keys", 0.01)

    # Empujar(indice, flecha, valor), of each subclass, pushes or lets go one way. Held until
    # the page has read it, so that a loaded machine cannot lose the push.
    def Apretar(self, flecha):
        antes = len(self.Teclas())
        self.Empujar(0, flecha, True)
        self.Soltado(antes, 1)
        self.Empujar(0, flecha, False)
        self.Soltado(antes, 2)


class PorCruceta(Maneras, Mando):
    def Empujar(self, indice, flecha, valor):
        self.navegador.execute_script(BOTON, indice, BOTONES[flecha], valor)

    def Como(self, flecha):
        return "the gamepad's d-pad %s" % NOMBRES[flecha] if flecha else "the gamepad's d-pad"

    def test_a_button_held_is_one_press_and_buttons_that_do_not_steer_do_nothing(self):
        self.Grabar()
        for boton in (0, 1, 9):  # A, B and Start
            self.navegador.execute_script(BOTON, 0, boton, True)
        self.Leido()
        self.assertEqual(self.Teclas(), [],
                         "buttons other than the d-pad pressed a key: %s" % self.Teclas())
        self.Empujar(0, "ArrowRight", True)
        self.Soltado(0, 1)
        # Held through many more reads, it stays one key down.
        self.Leido(10)
        self.assertEqual(self.Teclas(), ["keydown ArrowRight 39"], "holding the d-pad right should "
                         "be one key held down: %s" % self.Teclas())
        self.Empujar(0, "ArrowRight", False)
        self.Soltado(1, 1)
        self.assertEqual(self.Teclas(), ["keydown ArrowRight 39", "keyup ArrowRight 39"],
                         "letting the d-pad go should let the key go: %s" % self.Teclas())

    def test_a_gamepad_that_goes_is_let_go_and_one_that_comes_mid_game_is_taken(self):
        self.navegador.execute_script("window.VormaMarca = 1")
        self.Empujar(0, "ArrowRight", True)
        self.Soltado(0, 1)
        self.navegador.execute_script(DESCONECTAR, 0)
        self.assertEqual(self.Soltado(0, 2), ["keydown ArrowRight 39", "keyup ArrowRight 39"],
                         "a gamepad unplugged with the d-pad held should let the arrow go: %s"
                         % self.Teclas())
        self.EsperarA(lambda t: self.Cabeza(t)[0] > INICIO[0], 5, "the serpent should move right")
        self.navegador.execute_script(CONECTAR, 1)
        self.navegador.execute_script(BOTON, 1, BOTONES["ArrowUp"], True)
        self.Soltado(2, 1)
        self.EsperarA(lambda t: self.Cabeza(t)[1] < INICIO[1], 5,
                      "a gamepad plugged in mid-game should steer the serpent up")
        self.assertEqual(self.navegador.execute_script("return window.VormaMarca"), 1,
                         "the page was loaded again")


class PorPalanca(Maneras, Mando):
    def Empujar(self, indice, flecha, valor):
        x, y = EMPUJES[flecha] if valor else (0, 0)
        self.navegador.execute_script(PALANCA, indice, x, y)

    def Como(self, flecha):
        return "the gamepad's stick pushed %s" % NOMBRES[flecha] if flecha else "the gamepad's stick"

    def test_the_dead_zone_does_nothing_and_a_push_held_is_one_press(self):
        for x, y in ((0.3, 0), (0, -0.4), (0.35, 0.35), (-0.2, 0.1)):
            self.navegador.execute_script(PALANCA, 0, x, y)
            self.Leido()
        self.assertEqual(self.Teclas(), [],
                         "a stick inside its dead zone pressed a key: %s" % self.Teclas())
        for x, y in ((0.6, 0), (0.9, 0.1), (1, -0.2), (0.7, 0)):
            self.navegador.execute_script(PALANCA, 0, x, y)
            self.Leido()
        self.assertEqual(self.Teclas(), ["keydown ArrowRight 39"], "a stick held right should be "
                         "one key held down: %s" % self.Teclas())
        # Round to up, past the corner: right is let go as up is pushed.
        self.navegador.execute_script(PALANCA, 0, 0.6, -0.8)
        self.Soltado(1, 2)
        self.assertEqual(self.Teclas()[1:], ["keyup ArrowRight 39", "keydown ArrowUp 38"],
                         "a stick turned from right to up should let right go and push up: %s"
                         % self.Teclas())


if __name__ == "__main__":
    pagina.Principal()
