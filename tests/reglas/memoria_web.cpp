// memoria_web.cpp -- the web build's linear memory holds a long game that fills the board, its
// serpent's storage and Asyncify's saved stack at their largest, with the page's own settings
// The game's rules follow a closed tour of the board, eating every apple, until no cell is left
// for one and a new game starts; every so many frames the loop waits as main's does, through
// Asyncify. Too little memory aborts the program. It prints how much of the heap it took.

#include "modelo.h"
#include "vuelta.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

int main() {
    const auto r = Vuelta();
    const char* inicio = static_cast<const char*>(sbrk(0));
    srand(1);
    Iniciar();
    // The start cell, the middle of the board, is the tour's cell (16, 12).
    size_t cabeza = 32 + 11 * 31 + 15;
    int mayor = 0;
    for (long fotograma = 1; LongitudSerpiente >= mayor; fotograma++) {
        const size_t siguiente = (cabeza + 1) % r.size();
        Direccion = Hacia(r[cabeza], r[siguiente]);
        Avanzar();
        Comer();
        cabeza = siguiente;
        if (LongitudSerpiente > mayor)
            mayor = LongitudSerpiente;
        if (fotograma % 1000 == 0)
            emscripten_sleep(0);
    }
    // The web build's printf fills "%d" and "%s" alone.
    const int tomado = static_cast<int>(static_cast<const char*>(sbrk(0)) - inicio);
    std::printf("a serpent of %d cells, then a new game; the heap grew by %d bytes\n", mayor + 1,
                tomado);
    // With this seed the serpent fills every cell of the board before no apple can fall.
    return mayor + 1 != (ResolucionX / 20) * (ResolucionY / 20);
}
