// guardar.js -- keeps these pages' files and answers from them, as the game's own worker does
"use strict";
var Nombre = "comparadas";
self.addEventListener("install", function (e) {
  e.waitUntil(caches.open(Nombre).then(function (c) {
    return c.addAll(["linea.html", "linea.js", "lienzo.html", "lienzo.js", "vorma.js"]);
  }));
  if (e.addRoutes)
    e.waitUntil(e.addRoutes({condition: {requestMethod: "GET"}, source: {cacheName: Nombre}}));
});
self.addEventListener("fetch", function (e) {
  e.respondWith(caches.match(e.request).then(function (r) { return r || fetch(e.request); }));
});
