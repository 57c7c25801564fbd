// aviso.cpp -- a start-up failure told as one line on standard output

#include "interfaz.h"

#include <cstdio>

void Avisar(const char* mensaje, const char* error) {
    printf("%s%s\n", mensaje, error);
}
