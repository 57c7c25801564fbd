// binario.h -- which built game the tests run

#ifndef VORMA_BINARIO_H
#define VORMA_BINARIO_H

#include "rutas.h"

#include <cstdlib>
#include <string>

// The game built here, or VORMA_BINARIO when set: an installed copy, say.
inline std::string Binario() {
    const char* otro = getenv("VORMA_BINARIO");
    return otro ? otro : RutaBinario;
}

#endif
