// vuelta.h -- a closed tour of all 768 cells of the board, and the heading from one of its cells
// to the next: the bench's frames and the web build's long game both steer along it

#ifndef VORMA_VUELTA_H
#define VORMA_VUELTA_H

#include "modelo.h"

#include <utility>
#include <vector>

// Along the top row, snaking through columns 1 to 31 of the rows below, and back up column 0,
// as (column, row): a serpent of up to 767 cells can follow it for ever.
inline std::vector<std::pair<int, int>> Vuelta() {
    std::vector<std::pair<int, int>> r;
    for (int c = 0; c < 32; c++)
        r.emplace_back(c, 0);
    for (int f = 1; f < 24; f++)
        for (int i = 0; i < 31; i++)
            r.emplace_back(f % 2 ? 31 - i : 1 + i, f);
    for (int f = 23; f >= 1; f--)
        r.emplace_back(0, f);
    return r;
}

inline int Hacia(std::pair<int, int> de, std::pair<int, int> a) {
    if (a.second < de.second)
        return Arriba;
    if (a.first > de.first)
        return Derecha;
    if (a.second > de.second)
        return Abajo;
    return Izquierda;
}

#endif
