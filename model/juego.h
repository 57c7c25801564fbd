// juego.h -- the game's state and rules: cells, the eight globals and the phases that change them

#ifndef VORMA_JUEGO_H
#define VORMA_JUEGO_H

#include <SDL_video.h>

#include <vector>

// One square cell of the board; laid out exactly as SDL_Rect, so SDL and Colision take it as one.
// The default cell is the only place where the cell size is given.
struct Cuadro : SDL_Rect {
    Cuadro() {
        x = 0;
        y = 0;
        w = 20;
        h = 20;
    }
};

// Heading codes: standing still, then the four headings clockwise from up. The codes are part
// of the game's state; no rule works out an opposite from them, the keyboard names each one.
enum { Quieta = 0, Arriba = 1, Derecha = 2, Abajo = 3, Izquierda = 4 };

// The window is the board; both the video mode and the rules are sized by these.
constexpr int ResolucionX = 640;
constexpr int ResolucionY = 480;

extern int LongitudSerpiente; // index of the last cell, not the cell count
extern int Direccion;         // one of the heading codes above
extern int Control;           // set while a newly placed apple lies on the body
extern SDL_Rect Ultimo;       // where the last cell stood before the latest body shift
extern int Puntos;
extern char Titulo[255];
extern Cuadro Manzana;
extern std::vector<Cuadro> Serpiente; // head first

void EscribirTitulo();
int Colision(SDL_Rect a, SDL_Rect b);
void ColocarManzana();
void Iniciar();
void Avanzar();
void Comer();

#endif
