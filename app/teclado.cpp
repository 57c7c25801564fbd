// teclado.cpp -- drains SDL's event queue: arrows steer the serpent, Escape or closing ends

#include "interfaz.h"

#include "modelo.h"

// The reversal rule: an arrow that would turn the serpent straight back is refused. Each guard
// reads the heading as earlier events of this drain left it, so two presses in one frame can
// still turn it back on itself.
static void Teclear(SDLKey tecla, bool& fin) {
    switch (tecla) {
    case SDLK_ESCAPE:
        fin = true;
        break;
    case SDLK_UP:
        if (Direccion != Abajo)
            Direccion = Arriba;
        break;
    case SDLK_DOWN:
        if (Direccion != Arriba)
            Direccion = Abajo;
        break;
    case SDLK_LEFT:
        if (Direccion != Derecha)
            Direccion = Izquierda;
        break;
    case SDLK_RIGHT:
        if (Direccion != Izquierda)
            Direccion = Derecha;
        break;
    default:
        break;
    }
}

// Raising the end flag does not stop the drain: the rest of the queue is still handled.
void LeerEventos(SDL_Event& evento, bool& fin) {
    while (SDL_PollEvent(&evento)) {
        if (evento.type == SDL_KEYDOWN)
            Teclear(evento.key.keysym.sym, fin);
        else if (evento.type == SDL_QUIT)
            fin = true;
    }
}
