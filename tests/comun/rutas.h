// rutas.h -- where this build put what the tests run

#ifndef VORMA_RUTAS_H
#define VORMA_RUTAS_H

// Written by the build into its own rutas.cpp, the one test file that names the build folder,
// so that the compiler cache knows every other one again in another clone.
extern const char RutaBinario[];
// sdl12-compat's folder, empty when the build found none.
extern const char RutaCompat[];
// The preloads: one that makes the window fail, one that logs the game's calls, one that
// reports the display lost.
extern const char RutaSinVentana[];
extern const char RutaRegistro[];
extern const char RutaSinConexion[];

#endif
