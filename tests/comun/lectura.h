// lectura.h -- how a board is read back from pixels: its size in cells, and one letter a cell

#ifndef VORMA_LECTURA_H
#define VORMA_LECTURA_H

#include "modelo.h"

// A cell's side as the player sees it: the readers' own, not the game's Cuadro read back, so
// that a game whose cells are the wrong size is read as the wrong board. The board's size in
// cells follows from the window's.
constexpr int LadoCelda = 20;
constexpr int Columnas = ResolucionX / LadoCelda;
constexpr int Filas = ResolucionY / LadoCelda;
// Where a new game's serpent stands, one cell in the middle of the board: (column, row).
constexpr int ColumnaInicial = Columnas / 2, FilaInicial = Filas / 2;

// A pixel as one letter: 'n' black, 'b' white (the serpent), 'v' green (the apple), '?' any
// other colour. The browser suite's page reader uses the same letters.
inline char ClaseDeColor(unsigned r, unsigned g, unsigned b) {
    if (r == 0 && g == 0 && b == 0)
        return 'n';
    if (r == 255 && g == 255 && b == 255)
        return 'b';
    if (r == 0 && g == 255 && b == 0)
        return 'v';
    return '?';
}

// A cell read pixel by pixel, starting from 0: the letter of all its pixels, or '?' once two of
// them differ.
inline char Juntar(char celda, char pixel) {
    return celda == 0 || celda == pixel ? pixel : '?';
}

#endif
