// tablero.h -- lays out serpents and apples for the tests and counts the draws the game took

#ifndef VORMA_TABLERO_H
#define VORMA_TABLERO_H

#include "candidata.h"
#include "modelo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

using Celdas = std::vector<std::pair<int, int>>;

// A game in progress: the given cells (head first), heading and apple, with the score and the
// caption that go with its length.
inline void PonerTablero(const Celdas& celdas, int direccion, int manzanaX = 0, int manzanaY = 0) {
    Serpiente.clear();
    for (auto [x, y] : celdas) {
        Cuadro c;
        c.x = static_cast<Sint16>(x);
        c.y = static_cast<Sint16>(y);
        Serpiente.push_back(c);
    }
    LongitudSerpiente = static_cast<int>(celdas.size()) - 1;
    Puntos = 10 * LongitudSerpiente;
    EscribirTitulo();
    Direccion = direccion;
    Manzana.x = static_cast<Sint16>(manzanaX);
    Manzana.y = static_cast<Sint16>(manzanaY);
}

inline Celdas LeerSerpiente() {
    Celdas celdas;
    for (const Cuadro& c : Serpiente)
        celdas.emplace_back(c.x, c.y);
    return celdas;
}

inline std::pair<int, int> PosicionManzana() {
    return {Manzana.x, Manzana.y};
}

// How many rand() draws were taken since srand(semilla): the next value is looked up in a
// replay of the same sequence.
inline int TiradasDesde(unsigned semilla) {
    const int siguiente = rand();
    srand(semilla);
    int n = 0;
    while (rand() != siguiente)
        n++;
    return n;
}

// A seed whose first placement puts the apple on the start cell of the head.
inline unsigned SemillaConManzanaEnElCentro() {
    for (unsigned s = 1;; s++) {
        srand(s);
        if (SiguienteCandidata() == std::pair<int, int>(320, 240))
            return s;
    }
}

// Every case of the rules starts from a seeded generator, so that a new game shows as two draws
// taken, and with the carry-over state that no game start resets cleared.
class Tablero : public ::testing::Test {
  protected:
    static constexpr unsigned Semilla = 11;
    void SetUp() override {
        srand(Semilla);
        Control = 0;
        Ultimo = SDL_Rect{};
    }
    static int Tiradas() {
        return TiradasDesde(Semilla);
    }
    // A new game, started once since the seed: its two draws, and nothing drawn after them.
    static void ExpectNuevaPartida() {
        EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}}));
        EXPECT_EQ(LongitudSerpiente, 0);
        EXPECT_EQ(Direccion, Quieta);
        EXPECT_EQ(Puntos, 0);
        EXPECT_STREQ(Titulo, "Vorma -- Puntos: 0");
        EXPECT_EQ(Control, 0);
        EXPECT_EQ(Tiradas(), 2);
    }
    static void ExpectManzanaFueraDelCuerpo() {
        EXPECT_EQ(Manzana.x % 20, 0);
        EXPECT_EQ(Manzana.y % 20, 0);
        EXPECT_LE(Manzana.x, 600);
        EXPECT_LE(Manzana.y, 440);
        for (int j = 1; j <= LongitudSerpiente; j++)
            EXPECT_EQ(Colision(Manzana, Serpiente[j]), 0) << "apple on cell " << j;
        EXPECT_EQ(Control, 0);
    }
};

#endif
