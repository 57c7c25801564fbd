// ventana.h -- a window on SDL's dummy driver, events to push and the drawn board read back

#ifndef VORMA_VENTANA_H
#define VORMA_VENTANA_H

#include "interfaz.h"
#include "lectura.h"
#include "modelo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The dummy driver needs no display; the game never chooses a driver, the test does.
class VentanaFicticia : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // putenv, which Windows has too, keeps the string itself.
        static char driver[] = "SDL_VIDEODRIVER=dummy";
        putenv(driver);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        superficie = SDL_SetVideoMode(ResolucionX, ResolucionY, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
        ASSERT_NE(superficie, nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() {
        SDL_Quit();
    }
    void SetUp() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    static inline SDL_Surface* superficie = nullptr;
};

inline bool Empujar(const SDL_Event& evento) {
    SDL_Event copia = evento;
    return SDL_PushEvent(&copia) == 0;
}

inline SDL_Event Tecla(SDLKey tecla, Uint8 tipo = SDL_KEYDOWN, SDLMod mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = tipo;
    e.key.type = tipo;
    e.key.state = tipo == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = tecla;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event Evento(Uint8 tipo) {
    SDL_Event e{};
    e.type = tipo;
    return e;
}

// What a cell of the board shows, in the letters of lectura.h.
inline char LeerCelda(SDL_Surface* s, int columna, int fila) {
    char clase = 0;
    SDL_LockSurface(s);
    for (int y = fila * LadoCelda; y < (fila + 1) * LadoCelda; y++)
        for (int x = columna * LadoCelda; x < (columna + 1) * LadoCelda; x++) {
            const Uint8* fila_px = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            Uint32 px = *reinterpret_cast<const Uint32*>(fila_px + x * 4);
            Uint8 r, g, b;
            SDL_GetRGB(px, s->format, &r, &g, &b);
            clase = Juntar(clase, ClaseDeColor(r, g, b));
        }
    SDL_UnlockSurface(s);
    return clase;
}

// The whole board, one string per row.
inline std::vector<std::string> LeerTablero(SDL_Surface* s) {
    std::vector<std::string> filas(Filas, std::string(Columnas, ' '));
    for (int fila = 0; fila < Filas; fila++)
        for (int columna = 0; columna < Columnas; columna++)
            filas[fila][columna] = LeerCelda(s, columna, fila);
    return filas;
}

#endif
