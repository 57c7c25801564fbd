// piloto_test.cpp -- the end-to-end games' steering, tried on small boards with a clock of its own

#include "casos.h"
#include "piloto.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Reloj = Piloto::Reloj;
using Celda = std::pair<int, int>;

const Reloj::time_point T0 = Reloj::time_point{} + std::chrono::hours(1);

Reloj::time_point Despues(int milisegundos) {
    return T0 + std::chrono::milliseconds(milisegundos);
}

// A board of the given size with white cells and, where given, one green cell.
Vista Puesta(int columnas, int filas, const std::vector<Celda>& blancas,
             std::vector<Celda> manzanas = {}) {
    Vista v;
    v.filas.assign(filas, std::string(columnas, 'n'));
    for (auto [c, f] : blancas)
        v.filas[f][c] = 'b';
    for (auto [c, f] : manzanas)
        v.filas[f][c] = 'v';
    return v;
}

TEST(Piloto, SteersAcrossToTheApplesColumnThenAlongIt) {
    Piloto piloto({2, 2}, T0);
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{2, 2}}, {{4, 0}}), Despues(0)), XK_Right);
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{3, 2}}, {{4, 0}}), Despues(100)), 0u)
        << "already heading there";
    EXPECT_EQ(piloto.Cabeza(), Celda(3, 2));
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{4, 2}}, {{4, 0}}), Despues(200)), XK_Up);
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{4, 1}}, {{4, 0}}), Despues(300)), 0u);
}

TEST(Piloto, PressesNothingUnlessItSeesOneApple) {
    Piloto piloto({2, 2}, T0);
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{2, 2}}), Despues(0)), 0u);
    EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{2, 2}}, {{0, 0}, {4, 3}}), Despues(600)), 0u);
}

// Heading right with the apple now behind the head: a turn straight back would be refused, so
// it steps aside, up where there is room and down on the top row.
TEST(Piloto, StepsAsideRatherThanTurnStraightBack) {
    for (const int fila : {2, 0}) {
        SCOPED_TRACE(fila);
        Piloto piloto({2, fila}, T0);
        ASSERT_EQ(piloto.Paso(Puesta(5, 4, {{2, fila}}, {{4, fila}}), Despues(0)), XK_Right);
        EXPECT_EQ(piloto.Paso(Puesta(5, 4, {{3, fila}}, {{1, fila}}), Despues(100)),
                  fila > 0 ? XK_Up : XK_Down);
    }
}

// A compositor can drop a press: a head that stands still longer than five frames is pressed
// on again, and not before.
TEST(Piloto, PressesAgainWhenTheHeadHasNotMoved) {
    Piloto piloto({2, 2}, T0);
    const Vista quieta = Puesta(5, 4, {{2, 2}}, {{4, 2}});
    ASSERT_EQ(piloto.Paso(quieta, Despues(0)), XK_Right);
    EXPECT_EQ(piloto.Paso(quieta, Despues(400)), 0u);
    EXPECT_EQ(piloto.Paso(quieta, Despues(500)), XK_Right);
    EXPECT_EQ(piloto.Paso(quieta, Despues(900)), 0u);
}

// A lone cell back at the start, away from where the head was, is a new game standing still:
// the heading it had is forgotten, and the first arrow is pressed at once.
TEST(Piloto, ANewGameForgetsTheHeading) {
    Piloto piloto({3, 2}, T0);
    const Celda manzana{6, 0};
    ASSERT_EQ(piloto.Paso(Puesta(7, 4, {{3, 2}}, {manzana}), Despues(0)), XK_Right);
    ASSERT_EQ(piloto.Paso(Puesta(7, 4, {{4, 2}}, {manzana}), Despues(100)), 0u);
    ASSERT_EQ(piloto.Paso(Puesta(7, 4, {{5, 2}}, {manzana}), Despues(200)), 0u);
    EXPECT_EQ(piloto.Paso(Puesta(7, 4, {{3, 2}}, {manzana}), Despues(300)), XK_Right);
    EXPECT_EQ(piloto.Cabeza(), Celda(3, 2));
}

TEST(SeguirCabeza, TakesTheWhiteCellThatWasNotWhiteBefore) {
    const Vista antes = Puesta(5, 4, {{1, 1}, {2, 1}});
    EXPECT_EQ(SeguirCabeza(antes, Puesta(5, 4, {{2, 1}, {3, 1}}), {2, 1}), Celda(3, 1));
    EXPECT_EQ(SeguirCabeza(antes, antes, {2, 1}), Celda(2, 1)) << "no frame has passed";
    EXPECT_EQ(SeguirCabeza(antes, Puesta(5, 4, {{0, 3}}), {2, 1}), Celda(0, 3))
        << "the only white cell is the head";
    EXPECT_EQ(SeguirCabeza(Vista{}, Puesta(5, 4, {{2, 1}, {3, 1}}), {2, 1}), Celda(2, 1))
        << "a first look has nothing to compare with";
}

// The steering's table, which the browser suites' copy of Flecha plays too.
struct FilaFlecha {
    const char* nombre;
    Celda cabeza, manzana;
    std::string rumbo, flecha;
};
const FilaFlecha Flechas[] = {
#include "flechas.inc"
};

unsigned long Tecla(const std::string& nombre) {
    static const std::map<std::string, unsigned long> teclas = {
        {"", 0}, {"Up", XK_Up}, {"Down", XK_Down}, {"Left", XK_Left}, {"Right", XK_Right}};
    return teclas.at(nombre);
}

class TablaFlecha : public ::testing::TestWithParam<FilaFlecha> {};

TEST_P(TablaFlecha, GivesTheArrowTowardsTheApple) {
    const FilaFlecha& f = GetParam();
    EXPECT_EQ(Flecha(f.cabeza, f.manzana, Tecla(f.rumbo)), Tecla(f.flecha));
}

INSTANTIATE_TEST_SUITE_P(Flechas, TablaFlecha, ::testing::ValuesIn(Flechas), NombreDelCaso());

} // namespace
