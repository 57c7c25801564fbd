// sin_conexion.cpp -- preloaded into the game: at its first flip, Xlib reports the display lost

#include <SDL.h>
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// What Xlib would call when a display goes away: the game's handlers, kept as it sets them.
// SDL's dummy driver opens no display, so no other caller sets one here.
static XErrorHandler Protocolo = nullptr;
static XIOErrorHandler AlPerderLaConexion = nullptr;

extern "C" XErrorHandler XSetErrorHandler(XErrorHandler manejador) {
    auto real =
        reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(RTLD_NEXT, "XSetErrorHandler"));
    if (!Protocolo)
        Protocolo = manejador;
    return real ? real(manejador) : nullptr;
}

extern "C" XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler manejador) {
    auto real = reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(
        dlsym(RTLD_NEXT, "XSetIOErrorHandler"));
    if (!AlPerderLaConexion)
        AlPerderLaConexion = manejador;
    return real ? real(manejador) : nullptr;
}

// VORMA_PERDIDA names the report: "protocolo", an error on a window the server has already
// destroyed; "conexion", the connection gone. Xlib ends the process itself if a handler returns
// from a lost connection; here a handler that returns ends it with status 4, saying so.
extern "C" int SDL_Flip(SDL_Surface*) {
    const char* perdida = getenv("VORMA_PERDIDA");
    if (perdida && strcmp(perdida, "protocolo") == 0 && Protocolo) {
        XErrorEvent error = {};
        error.error_code = BadWindow;
        Protocolo(nullptr, &error);
    } else if (perdida && strcmp(perdida, "conexion") == 0 && AlPerderLaConexion) {
        AlPerderLaConexion(nullptr);
    } else {
        fputs("the game set no handler for this report\n", stderr);
        _exit(5);
    }
    fputs("the game's handler returned\n", stderr);
    _exit(4);
}
