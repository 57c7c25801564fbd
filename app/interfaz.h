// interfaz.h -- what touches SDL or the system: keys, drawing, the display's end, a failed start

#ifndef VORMA_INTERFAZ_H
#define VORMA_INTERFAZ_H

#include <SDL.h>

void LeerEventos(SDL_Event& evento, bool& fin);
void Dibujar(SDL_Surface* pantalla);
// Before SDL starts: an X display that goes away ends the game at once, with status 1.
void VigilarConexion();
// Why the game cannot start: the message's format filled with SDL's error, on standard output,
// or, where the system gave the game none, somewhere the player sees it.
void Avisar(const char* formato, const char* error);

#endif
