// estado_inicial_test.cpp -- the game state as it stands before the first game starts

#include "modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

// Its own program, so that no other test has started a game before it looks. The caption's
// size and the heading codes are fixed where they are declared.
TEST(EstadoInicial, IsZeroedWithOnlyTheAppleConstructed) {
    EXPECT_TRUE(Serpiente.empty());
    EXPECT_EQ(LongitudSerpiente, 0);
    EXPECT_EQ(Direccion, Quieta);
    EXPECT_EQ(Control, 0);
    EXPECT_EQ(Puntos, 0);
    EXPECT_EQ(Ultimo.x, 0);
    EXPECT_EQ(Ultimo.y, 0);
    EXPECT_EQ(Ultimo.w, 0);
    EXPECT_EQ(Ultimo.h, 0);
    EXPECT_EQ(Manzana.x, 0);
    EXPECT_EQ(Manzana.y, 0);
    EXPECT_EQ(Manzana.w, 20);
    EXPECT_EQ(Manzana.h, 20);
    EXPECT_EQ(std::strlen(Titulo), 0u);
}

// Built over storage that holds something else, so that the construction itself must give
// every field.
TEST(Cuadro, IsReadAsTheRectangleOfOneCellAtTheOrigin) {
    alignas(Cuadro) unsigned char sitio[sizeof(Cuadro)];
    std::memset(sitio, 0x5a, sizeof sitio);
    const Cuadro& c = *new (sitio) Cuadro;
    const SDL_Rect& r = c;
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.w, 20);
    EXPECT_EQ(r.h, 20);
    EXPECT_EQ(Colision(c, SDL_Rect{19, 19, 1, 1}), 1);
    EXPECT_EQ(Colision(c, SDL_Rect{20, 0, 1, 1}), 0);
}
