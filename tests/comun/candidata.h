// candidata.h -- the cell the apple's placement draws next, drawn from the C library as the game
// does

#ifndef VORMA_CANDIDATA_H
#define VORMA_CANDIDATA_H

#include <cstdlib>
#include <utility>

// The cell the placement rule gives for the next two draws.
inline std::pair<int, int> SiguienteCandidata() {
    const int x = 20 * (rand() % 31);
    const int y = 20 * (rand() % 23);
    return {x, y};
}

#endif
