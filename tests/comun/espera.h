// espera.h -- waits until a condition holds, or gives up at the deadline

#ifndef VORMA_ESPERA_H
#define VORMA_ESPERA_H

#include <chrono>
#include <thread>

// Whether the condition held before the deadline; it is tried once more at the deadline, so a
// slow machine that overshoots the last pause still gets its answer. The caller says what
// failed.
template <class Condicion>
bool EsperarHasta(Condicion condicion, int milisegundos, int pausa = 10) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    while (!condicion()) {
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
    }
    return true;
}

#endif
