// guardar.js -- keeps the one-line page and answers from it, as the game's own worker does
"use strict";
var Nombre = "comparadas";
self.addEventListener("install", function (e) {
  e.waitUntil(caches.open(Nombre).then(function (c) { return c.addAll(["linea.html"]); }));
  if (e.addRoutes)
    e.waitUntil(e.addRoutes({condition: {requestMethod: "GET"}, source: {cacheName: Nombre}}));
});
self.addEventListener("fetch", function (e) {
  e.respondWith(caches.match(e.request).then(function (r) { return r || fetch(e.request); }));
});
