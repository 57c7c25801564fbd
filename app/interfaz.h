// interfaz.h -- what touches SDL or the system: keys, drawing, the display's end, a failed start

#ifndef VORMA_INTERFAZ_H
#define VORMA_INTERFAZ_H

#include <SDL.h>

// The frame's wait, in milliseconds after every flip, whatever the frame cost; the bench's bare
// program and azar's replay pace themselves by it. The cases state it themselves
// (tests/grabadora/programa_test.cpp, tests/navegador/lectura.py), so that a changed wait fails.
constexpr int DELAY = 85;

// The frame's first phase: takes every pending event; an arrow sets Direccion under the
// reversal rule, Escape or a close request raises fin.
void LeerEventos(SDL_Event& evento, bool& fin);
// The frame's fourth phase but for the wait: the board in black, the serpent in white, the
// apple in green over it, the caption from Titulo, then the flip.
void Dibujar(SDL_Surface* superficie);
// Before SDL starts: an X display that goes away ends the game at once, with status 1.
void VigilarConexion();
// Why the game cannot start: the message's format filled with SDL's error, on standard output,
// or, where the system gave the game none, somewhere the player sees it.
void Avisar(const char* formato, const char* error);

#endif
