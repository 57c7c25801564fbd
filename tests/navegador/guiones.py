"""guiones.py -- the JavaScript programs the suites and the bench run in the page: the one canvas
reader and the looks built on it, the frame and score recorders, the clock's step, the browser's
draws, the keys seen, and the boxes of the page's parts."""

from .lectura import COLUMNAS, FILAS, INICIO, LADO

# The one canvas reader: the cells of the rows asked for, each as one letter, as the C++ readers
# give it (tests/comun/lectura.h): 'n' black, 'b' white, 'v' green, '?' anything else. A cell is read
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
    // Each pixel as one number too: a whole cell is compared word by word, which keeps a look
    // short enough to leave the page's time to the game.
    const palabras = new Uint32Array(d.buffer, d.byteOffset, d.length / 4);
    const Letra = (x, y) => {
      const i = 4 * (y * lienzo.width + x);
      return letras[d[i] + ',' + d[i + 1] + ',' + d[i + 2] + ',' + d[i + 3]] || '?';
    };
    let fila = '';
    for (let c = 0; c < %(columnas)d; c++) {
      let letra = Letra(c * %(lado)d + %(mitad)d, %(mitad)d);
      const mitad = palabras[%(mitad)d * lienzo.width + c * %(lado)d + %(mitad)d];
      for (let y = 0; entera && y < %(lado)d && letra !== '?'; y++)
        for (let x = c * %(lado)d; x < (c + 1) * %(lado)d; x++)
          if (palabras[y * lienzo.width + x] !== mitad) { letra = '?'; break; }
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
# one frame: when it ended, its caption, the middle row's letters and which of its cells were
# white, and, with all, the white cells of the whole board.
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
  const fila = todo ? filas[%(fila)d] : filas[0];
  grabados.push({t: puesto, fila: fila, blancas: fila.replace(/[^b]/g, '.'),
                 cabezas: todo ? blancas : null, titulo: document.title});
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

# Answers once the browser has drawn the page ARGUMENTS[0] times more: by then a key, a touch or a
# gamepad's read has done all it would, so a check that nothing happened looks after it.
CUADROS = """
const listo = arguments[arguments.length - 1];
let quedan = arguments[0];
const Otro = () => (--quedan > 0 ? requestAnimationFrame(Otro) : listo(true));
requestAnimationFrame(Otro);
"""

# Every key-down that reaches the window from now on, for a check that waits until the page has
# seen its keys.
ANOTAR_PULSADAS = """
window.VormaPulsadas = [];
window.addEventListener('keydown', e => VormaPulsadas.push(e.key), true);
"""

# What covers each corner of the board, a pixel inside it, and its middle.
# The caption, the score in sight and the board's white cells at the end of every frame, read
# after the page's own observer of the caption has run: a new game is known by its cells.
GRABAR_MARCADOR = LECTOR + """
window.VormaMarcador = [];
new MutationObserver(function () {
  const blancas = [];
  VormaCeldas(Todas, false).forEach(
    (fila, f) => [...fila].forEach((l, c) => { if (l === 'b') blancas.push([c, f]); }));
  VormaMarcador.push([document.title, document.getElementById('marcador').textContent, blancas]);
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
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
