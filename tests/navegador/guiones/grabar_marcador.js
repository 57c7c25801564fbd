// grabar_marcador.js -- the caption, the score in sight and the board's white cells at the end
// of every frame, in window.VormaMarcador, read after the page's own observer of the caption
// has run: a new game is known by its cells. After lector.js.
window.VormaMarcador = [];
new MutationObserver(function () {
  const blancas = [];
  VormaCeldas(Todas, false).forEach(
    (fila, f) => [...fila].forEach((l, c) => { if (l === 'b') blancas.push([c, f]); }));
  VormaMarcador.push([document.title, document.getElementById('marcador').textContent, blancas]);
}).observe(document.querySelector('title'), {childList: true, characterData: true, subtree: true});
