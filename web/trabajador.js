// trabajador.js -- keeps the page's own files in the browser, under the name of their build, so
// that the game starts and plays with the network off
"use strict";

// Made by the build from what the files hold, so a new build is a new worker to the browser.
var Obra = "@VORMA_OBRA@";
var Guardados = [@VORMA_GUARDADOS@];
// Named by the folder too: two copies of the game on one site keep their files apart.
var Prefijo = "vorma " + self.registration.scope + " ";

// Every file fetched before the set is made, and the set taken away again if it cannot be
// filled: an update cut off on the way leaves only the old build's set, which goes on playing
// offline, and the next visit tries the new one again.
function Guardar() {
  return Promise.all(Guardados.map(function (f) {
    // From the server itself: the browser's own cache could hand back an older build's file.
    return fetch(new Request(f, {cache: "reload"})).then(function (respuesta) {
      if (!respuesta.ok)
        throw new TypeError(f + " came back " + respuesta.status);
      return respuesta;
    });
  })).then(function (respuestas) {
    return caches.open(Prefijo + Obra).then(function (guardado) {
      return Promise.all(respuestas.map(function (respuesta, i) {
        return guardado.put(Guardados[i], respuesta);
      }));
    });
  }).catch(function (fallo) {
    return caches.delete(Prefijo + Obra).then(function () {
      return self.clients.matchAll({includeUncontrolled: true, type: "window"});
    }).then(function (paginas) {
      // The pages are told why, for whoever looks at them.
      paginas.forEach(function (p) { p.postMessage({vorma: "sin guardar", fallo: String(fallo)}); });
      throw fallo;
    });
  });
}

self.addEventListener("install", function (e) {
  e.waitUntil(Guardar());
  // Where the browser can, it answers from the kept files itself, as the fetch handler below
  // would, without starting this worker for every file of a visit.
  if (e.addRoutes)
    e.waitUntil(Promise.resolve().then(function () {
      return e.addRoutes({condition: {requestMethod: "GET"}, source: {cacheName: Prefijo + Obra}});
    }).catch(function (fallo) {
      console.warn("Vorma's worker answers every file itself here: " + fallo);
    }));
});

// A first build takes over at once; a later one when the page running the older build says it
// has all it needs of it (see pagina.js).
self.addEventListener("message", function (e) {
  if (e.data === "relevo")
    self.skipWaiting();
});

self.addEventListener("activate", function (e) {
  e.waitUntil(caches.keys().then(function (nombres) {
    return Promise.all(nombres.filter(function (n) {
      return n.indexOf(Prefijo) === 0 && n !== Prefijo + Obra;
    }).map(function (n) { return caches.delete(n); }));
  }));
});

self.addEventListener("fetch", function (e) {
  if (e.request.method !== "GET")
    return;
  // Looked up, never opened: opening makes the set anew, and an old build's worker still
  // answering a page after the new one took its set away would leave it behind, empty.
  e.respondWith(caches.match(e.request, {cacheName: Prefijo + Obra}).then(function (guardada) {
    return guardada || fetch(e.request);
  }));
});
