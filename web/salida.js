// salida.js -- run by Emscripten's runtime before it reads Module: main's first wait is no exit
// Emscripten ends every return from main with a throw, even the first, where main has only gone
// to wait for its next frame: in Chromium with DevTools attached, as the bench runs it, that
// throw took 6 of the first frame's 40 ms on a phone's CPU. An exit needs no throw here, onExit
// tells of it; anything else is a failure, and goes on.
Module["quit"] = function (estado, lanzado) {
  if (!lanzado || lanzado.name !== "ExitStatus")
    throw lanzado;
};
