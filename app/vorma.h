// vorma.h -- the frame phases that touch SDL: reading the keyboard and drawing the board

#ifndef VORMA_VORMA_H
#define VORMA_VORMA_H

#include <SDL.h>

void LeerEventos(SDL_Event& evento, bool& fin);
void Dibujar(SDL_Surface* pantalla);

#endif
