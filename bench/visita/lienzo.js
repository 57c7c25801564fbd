// lienzo.js -- hands the runtime its canvas, and has the page's files kept once the game runs
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  onRuntimeInitialized: function () {
    setTimeout(function () { navigator.serviceWorker.register("guardar.js"); });
  }
};
