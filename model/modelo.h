// modelo.h -- the game's state and rules: cells, the eight globals and the phases that change them

#ifndef VORMA_MODELO_H
#define VORMA_MODELO_H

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

extern int LongitudSerpiente;         // index of the last cell, not the cell count
extern int Direccion;                 // one of the heading codes above
extern int Control;                   // set while a newly placed apple lies on the body
extern SDL_Rect Ultimo;               // where the last cell stood before the latest body shift
extern int Puntos;                    // the score: 10 for each apple eaten since the game began
extern char Titulo[255];              // the caption, "Vorma -- Puntos: %d" filled with Puntos
extern Cuadro Manzana;                // the apple, one cell
extern std::vector<Cuadro> Serpiente; // head first, LongitudSerpiente + 1 cells

// Rewrites Titulo from Puntos; called wherever the score changes (Iniciar, Comer).
void EscribirTitulo();
// The overlap test: 1 when the two rectangles share a pixel, 0 when they only touch or lie
// apart. Reads nothing else; the advance and eating call it.
int Colision(SDL_Rect a, SDL_Rect b);
// The apple's placement: two draws of rand(), x then y, onto the first 31 columns and 23 rows,
// with no look at the serpent.
void ColocarManzana();
// A new game: one cell standing still in the middle, score 0, an apple placed. Called by main
// before the first frame, and by Avanzar on a death, in the middle of a frame.
void Iniciar();
// The frame's second phase: the body shifts and the head moves by Direccion (not while it is
// Quieta), then the wall and the body tests, either of which calls Iniciar.
void Avanzar();
// The frame's third phase: a head on the apple grows the serpent at its tail, scores 10 and
// places the apple again, off the body behind the head.
void Comer();

#endif
