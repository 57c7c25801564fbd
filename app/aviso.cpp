// aviso.cpp -- a start-up failure told as one line on standard output

#include "interfaz.h"

#include <cstdio>

void Avisar(const char* formato, const char* error) {
    printf(formato, error);
}
