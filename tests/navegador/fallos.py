"""fallos.py -- a browser that cannot run the game, or a game that fails, shows the page's failure
message, told to screen readers, and never a blank page; a browser that refuses to compile the
game's module at once compiles it while the page waits, and plays. Each browser is stood for by a
script run before the page's own, chosen by the page's address (?fallo=NAME); played in every
engine by motores_test.py.
"""

from . import esperar, pagina, reloj
from .lectura import INICIO

# Run before the page's own scripts in every engine: a page loaded as vorma.html?fallo=NAME
# stands for the browser NAME names.
NAVEGADORES = """
(function () {
  const fallo = /[?&]fallo=(\\w+)/.exec(location.search);
  const W = window.WebAssembly;
  if (!fallo || !W)
    return;
  const Modulo = W.Module, Instancia = W.Instance;
  const Limite = function () {
    return new RangeError('WebAssembly.Module(): Buffer size is over the 4 KB limit of the main ' +
                          'thread; use WebAssembly.compile or WebAssembly.instantiate');
  };
  const Vedado = () => new W.CompileError('WebAssembly.Module(): Wasm code generation disallowed ' +
                                          'by embedder');
  const pequenos = new WeakSet();
  ({
    // Chromium before 115, some Android WebViews: no module over 4 KB compiled, nor instantiated,
    // at once on the main thread.
    rango() {
      W.Module = function (bytes) {
        if (bytes.byteLength > 4096)
          throw Limite();
        const m = new Modulo(bytes);
        pequenos.add(m);
        return m;
      };
      W.Module.prototype = Modulo.prototype;
      W.Instance = function (m, importados) {
        if (!pequenos.has(m))
          throw Limite();
        return new Instancia(m, importados);
      };
    },
    // A security policy without 'wasm-unsafe-eval', as Safari 15 gives it: every compile refused.
    vedado() {
      W.Module = function () { throw Vedado(); };
      W.compile = W.instantiate = W.compileStreaming = W.instantiateStreaming =
        () => Promise.reject(Vedado());
    },
    // A browser without WebAssembly.
    sin() {
      delete window.WebAssembly;
    },
    // The canvas refused a context: the game's start fails.
    lienzo() {
      HTMLCanvasElement.prototype.getContext = function () { return null; };
    },
    // The canvas throws in the frame after the first key: an error in a running game.
    error() {
      let roto = false;
      addEventListener('keydown', () => { roto = true; }, true);
      const Relleno = CanvasRenderingContext2D.prototype.fillRect;
      CanvasRenderingContext2D.prototype.fillRect = function () {
        if (roto)
          throw new Error('the canvas broke under the game');
        return Relleno.apply(this, arguments);
      };
    },
  })[fallo[1]]();
})();
"""

# The failure message, once shown: its text, its role, whether it is in sight, and whether the
# page says instead that the game has ended.
FALLO = """
const f = document.getElementById('fallo');
if (!f || f.hidden)
  return null;
const r = f.getBoundingClientRect();
const e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
return {texto: f.textContent, rol: f.getAttribute('role'), visible: getComputedStyle(f).visibility,
        visto: r.width > 0 && r.height > 0 && !!e && (e === f || f.contains(e)),
        fin: !document.getElementById('fin').hidden};
"""

# What the page shows instead: its title and whether its body is in sight at all.
PAGINA = "return [document.title, getComputedStyle(document.body).visibility]"


class Fallos(pagina.Pagina):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.motor.Antes(NAVEGADORES)

    # Each case loads the page it needs.
    def setUp(self):
        if self.PANTALLA:
            self.motor.EmularPantalla(*self.PANTALLA)

    def Como(self, fallo):
        """Loads the page as the browser FALLO stands for (NAVEGADORES), its clock at HORA_LIBRE."""
        self.Cargar(self.origen + "/vorma.html?fallo=%s#hora=%d" % (fallo, reloj.HORA_LIBRE))

    def Dice(self, fallo, *palabras):
        """Fails unless the page, as the browser FALLO stands for, shows its failure message, in
        sight, told to screen readers, with each of PALABRAS."""
        try:
            f = esperar.Esperar(lambda: self.Guion(FALLO), bool, 20, "no failure message", 0.05)
        except TimeoutError:
            self.fail("%s: the page shows no failure message: %s" % (fallo, self.Guion(PAGINA)))
        self.assertEqual(f["rol"], "alert", "%s: screen readers are not told of the failure" % fallo)
        self.assertTrue(f["visible"] == "visible" and f["visto"],
                        "%s: the failure message is not in sight: %s" % (fallo, f))
        self.assertFalse(f["fin"], "%s: the page says the game has ended: %s" % (fallo, f))
        for palabra in palabras:
            self.assertIn(palabra, f["texto"], "%s: the failure message should say" % fallo)

    def test_a_compile_at_once_refused_compiles_while_the_page_waits_and_plays(self):
        self.Como("rango")
        t = self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                          "refused a compile at once, the page never showed the game's caption")
        self.Empezada(t, "compiled while the page waited")
        self.inicio = t
        self.Pulsar("ArrowDown")
        self.EsperarA(lambda t: self.Cabeza(t)[1] > INICIO[1], 5,
                      "compiled while the page waited, the game should steer")

    def test_webassembly_refused_or_absent_is_named_as_what_the_browser_lacks(self):
        for fallo in ("vedado", "sin"):
            with self.subTest(fallo):
                self.Como(fallo)
                self.Dice(fallo, "WebAssembly")

    def test_an_error_thrown_in_a_running_game_is_told_with_the_error(self):
        self.Como("error")
        self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                      "the page never showed the game's caption")
        self.Pulsar("ArrowDown")
        self.Dice("error", "the canvas broke under the game")

    def test_the_games_start_failing_is_a_failure_not_its_end(self):
        self.Como("lienzo")
        self.Dice("lienzo", "status 1")
