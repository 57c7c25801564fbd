// estado.cpp -- defines the game state and keeps the caption text in step with the score

#include "modelo.h"

#include <cstdio>

static_assert(sizeof(Cuadro) == sizeof(SDL_Rect), "a cell must be handed to SDL as an SDL_Rect");

// Defined in this order so that Manzana is built before Serpiente, and Serpiente's storage is
// released after everything registered at run time, SDL's shut-down included.
int LongitudSerpiente;
int Direccion;
int Control;
SDL_Rect Ultimo;
int Puntos;
char Titulo[255];
Cuadro Manzana;
std::vector<Cuadro> Serpiente;

// The page reads the score from this caption (web/pagina.js, "Puntos: N"), and
// tests/navegador/titulo_test.py holds its reading to this format.
void EscribirTitulo() {
    snprintf(Titulo, sizeof Titulo, "Vorma -- Puntos: %d", Puntos);
}
