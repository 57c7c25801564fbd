// vista.h -- one look at the board as the window showed it, a letter a cell

#ifndef VORMA_VISTA_H
#define VORMA_VISTA_H

#include "lectura.h"

#include <string>
#include <utility>
#include <vector>

// The board's cells as the window shows them, in the letters of lectura.h; ' ' not looked at.
struct Vista {
    std::vector<std::string> filas;
    bool Valida() const {
        return static_cast<int>(filas.size()) == Filas;
    }
    int Contar(char clase) const;
    std::vector<std::pair<int, int>> Donde(char clase) const; // (column, row)
    std::string Texto() const;
};

// Follows the head from one look to the next: the white cell that was not white before, or the
// only white cell there is; where no frame has passed, where it was.
std::pair<int, int> SeguirCabeza(const Vista& anterior, const Vista& v, std::pair<int, int> cabeza);

#endif
