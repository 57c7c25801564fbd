// lienzo.js -- hands the runtime its canvas, and has the page's files kept once the game runs
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  onRuntimeInitialized: function () {
    setTimeout(function () { navigator.serviceWorker.register("guardar.js"); });
  },
  // As the game's page has it: main's first wait is no exit to throw for.
  quit: function (estado, lanzado) {
    if (!lanzado || lanzado.name !== "ExitStatus")
      throw lanzado;
  }
};
