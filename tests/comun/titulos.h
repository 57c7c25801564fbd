// titulos.h -- the caption for every kind of score, byte for byte as glibc's snprintf writes it

#ifndef VORMA_TITULOS_H
#define VORMA_TITULOS_H

#include <climits>

// Read by the rules' suite on the native build, and by tests/reglas/titulo_web.cpp on the web
// build, whose formatting is its own (web/formato.cpp).
struct CasoDeTitulo {
    int puntos;
    const char* titulo;
};
inline constexpr CasoDeTitulo CasosDeTitulo[] = {
    {0, "Vorma -- Puntos: 0"},
    {7, "Vorma -- Puntos: 7"},
    {10, "Vorma -- Puntos: 10"},
    {30, "Vorma -- Puntos: 30"},
    {7670, "Vorma -- Puntos: 7670"},
    {12340, "Vorma -- Puntos: 12340"},
    {1000000000, "Vorma -- Puntos: 1000000000"},
    {2147483640, "Vorma -- Puntos: 2147483640"},
    {INT_MAX, "Vorma -- Puntos: 2147483647"},
    {-1, "Vorma -- Puntos: -1"},
    {-10, "Vorma -- Puntos: -10"},
    {-1000000000, "Vorma -- Puntos: -1000000000"},
    {INT_MIN + 1, "Vorma -- Puntos: -2147483647"},
    {INT_MIN, "Vorma -- Puntos: -2147483648"},
};

#endif
