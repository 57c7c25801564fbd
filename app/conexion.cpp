// conexion.cpp -- ends the game at once when the X display it plays on goes away

#include "interfaz.h"

#if !defined(__EMSCRIPTEN__)

#include <X11/Xlib.h>
#include <unistd.h>

// A display that is going away brings a lost connection, or first errors on windows it has
// already destroyed. Xlib's own handlers end the process through exit, whose SDL_Quit then
// waits on that connection for ever under sdl12-compat; so the game ends here, with the
// status Xlib gives. Nothing can be shut down over such a connection anyway.
static int ConexionPerdida(Display*) {
    _exit(1);
}

static int ErrorDePantalla(Display*, XErrorEvent*) {
    _exit(1);
}

// Set before SDL starts: SDL's X11 drivers put handlers of their own in front, which pass on
// to these the errors they do not expect. Xlib keeps one pair for the whole process, and
// never calls them where SDL talks to no X server.
void VigilarConexion() {
    XSetErrorHandler(ErrorDePantalla);
    XSetIOErrorHandler(ConexionPerdida);
}

#else

// A browser has no X display to lose.
void VigilarConexion() {}

#endif
