// interfaz.h -- the parts of the game that touch SDL: keyboard, drawing and the display's end

#ifndef VORMA_INTERFAZ_H
#define VORMA_INTERFAZ_H

#include <SDL.h>

void LeerEventos(SDL_Event& evento, bool& fin);
void Dibujar(SDL_Surface* pantalla);
// Before SDL starts: an X display that goes away ends the game at once, with status 1.
void VigilarConexion();

#endif
