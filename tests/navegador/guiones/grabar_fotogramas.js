// grabar_fotogramas.js -- keeps every frame from now on, in window.VormaFotogramas; after
// lector.js. The game sets the caption in each frame, and the observer runs as soon as that
// frame's work is done, before the page can do anything else. So each entry is one frame: when
// it ended, its caption, the middle row's letters and which of its cells were white, and, with
// all (arguments[0]), the white cells of the whole board.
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
  const filas = VormaCeldas(todo ? Todas : [INICIO[1]], false);
  const blancas = [];
  filas.forEach((fila, f) => [...fila].forEach((l, c) => { if (l === 'b') blancas.push([c, f]); }));
  const fila = todo ? filas[INICIO[1]] : filas[0];
  grabados.push({t: puesto, fila: fila, blancas: fila.replace(/[^b]/g, '.'),
                 cabezas: todo ? blancas : null, titulo: document.title});
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
