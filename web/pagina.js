// pagina.js -- the page around the game: fits the board to the screen, turns swipes, the pad and
// gamepads into arrow keys, shows the score and tells it to screen readers, keeps the page for
// offline play
"use strict";

// The game's keyboard handlers are kept so that they can be taken off when it ends: left on,
// they would go on keeping the arrows and Escape from a page whose game no longer reads them.
var Teclado = {
  escuchas: [],
  addEventListener: function (tipo, f) {
    document.addEventListener(tipo, f);
    this.escuchas.push([tipo, f]);
  },
  Soltar: function () {
    this.escuchas.forEach(function (e) { document.removeEventListener(e[0], e[1]); });
    this.escuchas = [];
  }
};

var Lienzo = document.getElementById("canvas");
var Cruz = document.getElementById("cruz");
var Marcador = document.getElementById("marcador");
// A phone or tablet: its help speaks of swipes, and it has the pad.
var Tactil = matchMedia("(pointer: coarse)").matches;

function Mostrar(id, texto) {
  var p = document.getElementById(id);
  if (texto !== undefined)
    p.textContent = texto;
  p.hidden = false;
  Encajar();
}

// The largest board the window has room for, under the score, with the pad beside it (the
// score then above the pad) or under it, whichever leaves it larger. From 640 x 480 up it grows
// by whole times, so every pixel of the game is a square of whole pixels; below, each cell is a
// whole number of the screen's own pixels.
function Ajustar() {
  var juego = document.getElementById("juego");
  var ancho = document.documentElement.clientWidth - 8;
  var pie = document.getElementById("pie").offsetHeight;
  var alto = document.documentElement.clientHeight - pie - 8;
  var marcador = Marcador.offsetHeight + 12;
  var cruz = Cruz.hidden ? null : [Cruz.offsetWidth + 12, Cruz.offsetHeight + 12];
  var debajo = Math.min(ancho / 640, (alto - marcador - (cruz ? cruz[1] : 0)) / 480);
  var alLado = cruz && alto >= marcador + cruz[1] ?
    Math.min((ancho - cruz[0]) / 640, alto / 480) : 0;
  var escala = Math.max(debajo, alLado);
  if (escala >= 1) {
    escala = Math.floor(escala);
  } else {
    var puntos = window.devicePixelRatio || 1;
    escala = Math.max(1, Math.floor(20 * escala * puntos)) / (20 * puntos);
  }
  juego.classList.toggle("al-lado", alLado > debajo);
  juego.style.setProperty("--ancho", 640 * escala + "px");
  juego.style.setProperty("--alto", 480 * escala + "px");
}

// The board is fitted, and the page shown, with the game's first frame: the layout that
// fitting asks for is then the one the browser makes to draw that frame, not one more before
// the game has even started. Until then nothing of the page is shown.
function Encajar() {
  Ajustar();
  document.documentElement.classList.add("ajustada");
}

var Codigos = {ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};

// A press from the screen or a gamepad reaches the game as the event an arrow key gives: SDL
// reads its keyCode.
function Tecla(tipo, flecha) {
  document.dispatchEvent(new KeyboardEvent(tipo, {
    key: flecha, code: flecha, keyCode: Codigos[flecha], which: Codigos[flecha],
    bubbles: true, cancelable: true
  }));
}
function Pulsar(flecha) {
  Tecla("keydown", flecha);
  Tecla("keyup", flecha);
}

// A swipe is one press of the arrow along its longer side, once it has gone Umbral CSS pixels;
// the finger may go on and turn again, each new way one more press. A tap is nothing.
var Umbral = 24;
var Gesto = null;
function Hacia(dx, dy) {
  if (Math.abs(dx) > Math.abs(dy))
    return dx > 0 ? "ArrowRight" : "ArrowLeft";
  return dy > 0 ? "ArrowDown" : "ArrowUp";
}
Lienzo.addEventListener("pointerdown", function (e) {
  if (e.pointerType !== "mouse" && e.isPrimary)
    Gesto = {id: e.pointerId, x: e.clientX, y: e.clientY, flecha: null};
});
Lienzo.addEventListener("pointermove", function (e) {
  if (!Gesto || e.pointerId !== Gesto.id)
    return;
  var dx = e.clientX - Gesto.x, dy = e.clientY - Gesto.y;
  if (Math.max(Math.abs(dx), Math.abs(dy)) < Umbral)
    return;
  var flecha = Hacia(dx, dy);
  if (flecha !== Gesto.flecha)
    Pulsar(flecha);
  Gesto = {id: e.pointerId, x: e.clientX, y: e.clientY, flecha: flecha};
});
["pointerup", "pointercancel"].forEach(function (tipo) {
  Lienzo.addEventListener(tipo, function () { Gesto = null; });
});

// The pad presses as the finger goes down; a click with no pointer behind it is the keyboard
// or a screen reader pressing the button.
Array.prototype.forEach.call(Cruz.querySelectorAll("button"), function (boton) {
  boton.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    Pulsar(boton.dataset.flecha);
  });
  boton.addEventListener("click", function (e) {
    if (e.detail === 0)
      Pulsar(boton.dataset.flecha);
  });
});

// Gamepads with the standard mapping: the d-pad (buttons 12 to 15) and the left stick past
// its dead zone hold arrows down, each way pushed one key down and its release one key up.
// The Gamepad API has no events for buttons, so pads are read at every frame of the browser's
// while one is connected.
var ZonaMuerta = 0.5;
var Botones = {12: "ArrowUp", 13: "ArrowDown", 14: "ArrowLeft", 15: "ArrowRight"};
var Mandos = {};
var Leyendo = false;
function Sostenidas(mando) {
  var sostenidas = {};
  for (var b in Botones)
    if (mando.buttons[b] && mando.buttons[b].pressed)
      sostenidas[Botones[b]] = true;
  var x = mando.axes[0] || 0, y = mando.axes[1] || 0;
  if (Math.max(Math.abs(x), Math.abs(y)) > ZonaMuerta)
    sostenidas[Hacia(x, y)] = true;
  return sostenidas;
}
function Cambiar(antes, ahora) {
  for (var f in antes)
    if (!ahora[f])
      Tecla("keyup", f);
  for (f in ahora)
    if (!antes[f])
      Tecla("keydown", f);
}
function LeerMandos() {
  var leidos = {}, mandos = [];
  // A page framed by another site may be refused the gamepads.
  try {
    mandos = navigator.getGamepads();
  } catch (e) {
    console.warn("Vorma cannot read gamepads here: " + e);
  }
  Array.prototype.forEach.call(mandos, function (mando) {
    if (mando && mando.connected !== false && mando.mapping === "standard")
      leidos[mando.index] = Sostenidas(mando);
  });
  for (var i in Mandos)
    if (!leidos[i])
      Cambiar(Mandos[i], {});
  for (i in leidos)
    Cambiar(Mandos[i] || {}, leidos[i]);
  Mandos = leidos;
  Leyendo = Object.keys(Mandos).length > 0;
  if (Leyendo)
    requestAnimationFrame(LeerMandos);
}
// Called once the game runs: listening for pads sets the browser reading them, which the first
// frame need not wait for. A pad held from before is read then.
function AtenderMandos() {
  if (!navigator.getGamepads)
    return;
  window.addEventListener("gamepadconnected", function () {
    if (!Leyendo)
      LeerMandos();
  });
  LeerMandos();
}

// The score in sight, from the caption the game sets in every frame (model/estado.cpp's
// EscribirTitulo, whose format tests/navegador/titulo_test.py holds this reading to): the
// observer runs as soon as the frame's work is done, so the score is drawn with the frame.
// Screen readers are told it politely, and only when it changes.
new MutationObserver(function () {
  if (!document.documentElement.classList.contains("ajustada"))
    Encajar();
  var cuenta = /Puntos: (\d+)/.exec(document.title);
  if (cuenta && Marcador.textContent !== "Score: " + cuenta[1])
    Marcador.textContent = "Score: " + cuenta[1];
}).observe(document.querySelector("title"), {childList: true, characterData: true, subtree: true});

// The arrows steer, so they never scroll the page, before, during or after a game; with Ctrl,
// Alt or Meta held they are the browser's (back, forward, a word on).
window.addEventListener("keydown", function (e) {
  if (Codigos[e.key] && !e.ctrlKey && !e.altKey && !e.metaKey)
    e.preventDefault();
}, true);
// A long press on the board or the pad is a finger held still, not a call for a menu.
document.getElementById("juego").addEventListener("contextmenu", function (e) {
  if (document.documentElement.classList.contains("jugando"))
    e.preventDefault();
});

function Terminar() {
  Teclado.Soltar();
  document.documentElement.classList.remove("jugando");
  document.getElementById("ayuda").hidden = true;
  Cruz.hidden = true;
}

document.getElementById("otra").addEventListener("click", function () {
  location.reload();
});

// The first failure is the one to tell, and it is told whenever it comes: an error thrown in
// the runtime or the page, before the first frame or after it, is never a page left blank.
function Fallo(texto) {
  if (!document.getElementById("fallo").hidden)
    return;
  Terminar();
  Mostrar("fallo", texto);
}
function Parada(motivo) {
  Fallo("Vorma stopped and cannot go on in this browser (" + motivo + "). Reloading the " +
    "page starts it again.");
}
function SinWasm(motivo) {
  Fallo("Vorma cannot start: this browser does not run WebAssembly, which the game is made of" +
    (motivo ? " (" + motivo + ")." : "."));
}
window.addEventListener("error", function (e) { Parada(e.error || e.message); });
window.addEventListener("unhandledrejection", function (e) { Parada(e.reason); });

// The names the module exports, from its export section (7), each entry a name, a kind and an
// index: the runtime takes its exports as its script runs.
function Exportados(b) {
  var i = 8, nombres = [];
  function Numero() {
    for (var n = 0, d = 0; b[i] & 128; d += 7)
      n |= (b[i++] & 127) << d;
    return n | b[i++] << d;
  }
  while (i < b.length) {
    var id = b[i++], fin = Numero() + i;
    for (var n = id === 7 ? Numero() : 0; n--; i++, Numero()) {
      var largo = Numero();
      nombres.push(String.fromCharCode.apply(null, b.subarray(i, i += largo)));
    }
    i = fin;
  }
  return nombres;
}

// A browser that refuses to compile a module this large at once on its thread (Chromium before
// 115, some WebViews) compiles it while the page waits; the runtime is handed at once exports
// that call the module's once it is there, and starts the game as the module arrives.
function Instanciar(importados, recibir) {
  var exportes = {}, modulo;
  Exportados(Module.wasmBinary).forEach(function (nombre) {
    exportes[nombre] = function () { return modulo[nombre].apply(null, arguments); };
  });
  WebAssembly.instantiate(Module.wasmBinary, importados).then(function (r) {
    modulo = r.instance.exports;
    recibir(r.instance);
  }, Compilado);
  return exportes;
}
// A module refused or failed is told; the runtime, given no exports, then waits for ever.
function Compilado(e) {
  if (e instanceof WebAssembly.CompileError)
    SinWasm(e);
  else
    Parada(e);
  return {};
}
var Arrancado = false;

// After one visit the browser keeps the page's files, so that the game starts with the network
// off. A new build waits until this page has all it needs of the one it runs, then takes over:
// no page mixes the files of two builds.
var Registro = null;
function Relevar() {
  if (Arrancado && Registro && Registro.waiting)
    Registro.waiting.postMessage("relevo");
}
function Guardar() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:")
    return;
  // What the worker tells the page (a build it could not keep) is for whoever looks.
  navigator.serviceWorker.addEventListener("message", function (e) {
    if (e.data && e.data.vorma)
      console.warn("Vorma's worker: " + e.data.vorma + ": " + e.data.fallo);
  });
  navigator.serviceWorker.register("trabajador.js").then(function (registro) {
    Registro = registro;
    registro.addEventListener("updatefound", function () {
      registro.installing.addEventListener("statechange", Relevar);
    });
    Relevar();
  }, function (e) {
    console.warn("Vorma will need the network again next time: " + e);
  });
}

var Module = {
  canvas: Lienzo,
  keyboardListeningElement: Teclado,
  print: function (texto) { console.log(texto); },
  printErr: function (texto) { console.warn(texto); },
  // Status 1 is the game's own start-up failing (no board to draw on).
  onExit: function (estado) {
    if (estado)
      return Parada("its start ended with status " + estado);
    Terminar();
    Mostrar("fin");
    document.getElementById("otra").focus();
  },
  // What the game needs only once it runs waits for its first frame, which runs on from here
  // to its first wait: a visit's first fetches and its first frame go first.
  onRuntimeInitialized: function () {
    Arrancado = true;
    setTimeout(function () {
      Guardar();
      AtenderMandos();
    });
  },
  onAbort: Parada,
  // Compiled at once, as the runtime would, where the browser allows it (see Instanciar).
  instantiateWasm: function (importados, recibir) {
    try {
      var instancia = new WebAssembly.Instance(new WebAssembly.Module(Module.wasmBinary),
        importados);
    } catch (e) {
      return e instanceof RangeError ? Instanciar(importados, recibir) : Compilado(e);
    }
    recibir(instancia);
    return instancia.exports;
  }
};
if (Tactil) {
  Cruz.hidden = false;
  document.getElementById("ayuda").textContent = "Swipe on the board or tap the arrows to " +
    "steer the serpent.";
}
document.documentElement.classList.add("jugando");
window.addEventListener("resize", Ajustar);
if (typeof WebAssembly !== "object")
  SinWasm();
