// sin_descarga.js -- run before the runtime: the page takes no "unload" listener, SDL's included.
// SDL's only feeds a main loop this game does not use (each frame waits in SDL_Delay), and
// any unload listener keeps the page out of the browser's back/forward cache.
(function () {
  var anadir = window.addEventListener;
  window.addEventListener = function (tipo, escucha, opciones) {
    if (tipo !== "unload")
      anadir.call(window, tipo, escucha, opciones);
  };
})();
