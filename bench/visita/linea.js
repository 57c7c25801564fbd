// linea.js -- sets the caption the game would set, then has the page's files kept
"use strict";
document.title = "Vorma -- Puntos: 0";
setTimeout(function () { navigator.serviceWorker.register("guardar.js"); });
