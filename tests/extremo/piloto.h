// piloto.h -- steering by what the window shows: across to the apple's column, then along it

#ifndef VORMA_PILOTO_H
#define VORMA_PILOTO_H

#include "vista.h"

#include <chrono>
#include <utility>

// The arrow (an X keysym) that takes a lone head at CABEZA towards the apple at MANZANA, RUMBO
// the arrow pressed last (0 for none): across to the apple's column first, then along it, and
// aside where the apple lies straight behind; 0 on the apple. The browser suites' steering is
// its copy (tests/navegador/piloto.py), and tests/comun/flechas.inc holds the two alike.
unsigned long Flecha(std::pair<int, int> cabeza, std::pair<int, int> manzana, unsigned long rumbo);

// Only decides: the caller presses the key it gives, so that it can be tried on boards of its
// own with a clock of its own.
class Piloto {
  public:
    using Reloj = std::chrono::steady_clock;
    // Where a new game's head stands: the middle of the board.
    explicit Piloto(std::pair<int, int> inicio = {Columnas / 2, Filas / 2},
                    Reloj::time_point ahora = Reloj::now());
    // One look at the board: follows the head and gives the arrow (an X keysym) that leads to the
    // apple, or 0 where nothing is to be pressed now.
    unsigned long Paso(const Vista& v, Reloj::time_point ahora = Reloj::now());
    std::pair<int, int> Cabeza() const {
        return cabeza;
    }

  private:
    std::pair<int, int> inicio;
    Vista anterior;
    std::pair<int, int> cabeza, quieta;
    Reloj::time_point desde;
    unsigned long rumbo = 0;
};

#endif
