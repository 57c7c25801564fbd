// avance_test.cpp -- the serpent's advance, the walls and the body

#include "casos.h"
#include "tablero.h"

#include <gtest/gtest.h>

namespace {

// Each rule its own suite, so that a filter by its name runs its cases alone.
using Avance = Tablero;
using Cuerpo = Tablero;

struct Borde {
    const char* nombre;
    int x, y, direccion;
    bool vive;
    int nuevaX, nuevaY;
};

const Borde bordes[] = {
    {"right_to_last_column", 600, 240, Derecha, true, 620, 240},
    {"right_off_the_board", 620, 240, Derecha, false, 0, 0},
    {"down_to_last_row", 300, 440, Abajo, true, 300, 460},
    {"down_off_the_board", 300, 460, Abajo, false, 0, 0},
    {"left_to_first_column", 20, 240, Izquierda, true, 0, 240},
    {"left_off_the_board", 0, 240, Izquierda, false, 0, 0},
    {"up_to_first_row", 300, 20, Arriba, true, 300, 0},
    {"up_off_the_board", 300, 0, Arriba, false, 0, 0},
    {"right_off_the_bottom_right_corner", 620, 460, Derecha, false, 0, 0},
    {"up_off_the_top_left_corner", 0, 0, Arriba, false, 0, 0},
};

void PrintTo(const Borde& b, std::ostream* os) {
    *os << b.nombre;
}

class Muro : public Tablero, public ::testing::WithParamInterface<Borde> {};

TEST_P(Muro, MovesOneCellOrStartsANewGame) {
    const Borde& b = GetParam();
    PonerTablero({{b.x, b.y}}, b.direccion);
    Avanzar();
    if (b.vive) {
        EXPECT_EQ(LeerSerpiente(), (Celdas{{b.nuevaX, b.nuevaY}}));
        EXPECT_EQ(Direccion, b.direccion);
        EXPECT_EQ(Tiradas(), 0);
    } else {
        ExpectNuevaPartida();
    }
    // The tail's place before the move is kept even when the move killed.
    EXPECT_EQ(Ultimo.x, b.x);
    EXPECT_EQ(Ultimo.y, b.y);
    EXPECT_EQ(Ultimo.w, 0);
    EXPECT_EQ(Ultimo.h, 0);
}

INSTANTIATE_TEST_SUITE_P(Bordes, Muro, ::testing::ValuesIn(bordes), NombreDelCaso());

TEST_F(Avance, ShiftsTheBodyTowardsTheTailAndRemembersTheOldTail) {
    PonerTablero({{300, 100}, {280, 100}, {260, 100}, {260, 120}}, Arriba);
    Avanzar();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{300, 80}, {300, 100}, {280, 100}, {260, 100}}));
    EXPECT_EQ(Ultimo.x, 260);
    EXPECT_EQ(Ultimo.y, 120);
    for (const Cuadro& c : Serpiente) {
        EXPECT_EQ(c.w, 20);
        EXPECT_EQ(c.h, 20);
    }
    EXPECT_EQ(Tiradas(), 0);
}

struct Caso {
    const char* nombre;
    Celdas antes;
    int direccion;
    bool vive;
    Celdas despues;
};

// Without a heading nothing moves and Ultimo is not written, but the body test still runs: a
// serpent that grew while standing still can have a cell under its head, its neck included.
TEST_F(Cuerpo, StandingStillTestsTheBodyFromTheNeckOn) {
    const Caso casos[] = {
        {"body beside the head", {{300, 100}, {280, 100}}, Quieta, true, {{300, 100}, {280, 100}}},
        {"neck under the head", {{320, 240}, {320, 240}}, Quieta, false, {{320, 240}}},
        {"last cell under the head", {{320, 240}, {0, 0}, {320, 240}}, Quieta, false, {{320, 240}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srand(Semilla);
        PonerTablero(c.antes, c.direccion);
        Ultimo.x = 40;
        Ultimo.y = 60;
        Avanzar();
        EXPECT_EQ(LeerSerpiente(), c.despues);
        EXPECT_EQ(Tiradas(), c.vive ? 0 : 2);
        EXPECT_EQ(Ultimo.x, 40);
        EXPECT_EQ(Ultimo.y, 60);
    }
}

// Heading right, two presses in one frame (up, then left) turn the head straight back: into
// the cell that only a third cell still covers after the shift.
TEST_F(Cuerpo, TurningStraightBackKillsOnlyASerpentOfThreeOrMore) {
    const Caso casos[] = {
        {"one cell", {{300, 100}}, Izquierda, true, {{280, 100}}},
        {"two cells", {{300, 100}, {280, 100}}, Izquierda, true, {{280, 100}, {300, 100}}},
        {"three cells", {{300, 100}, {280, 100}, {260, 100}}, Izquierda, false, {{320, 240}}},
        {"four cells",
         {{300, 100}, {280, 100}, {260, 100}, {240, 100}},
         Izquierda,
         false,
         {{320, 240}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srand(Semilla);
        PonerTablero(c.antes, c.direccion);
        Avanzar();
        EXPECT_EQ(LeerSerpiente(), c.despues);
        EXPECT_EQ(Tiradas(), c.vive ? 0 : 2);
    }
}

// Right, up, left, down around a 2 x 2 block: the head re-enters the cell it held four moves
// before, which only a fifth cell still covers.
TEST_F(Cuerpo, CirclingABlockKillsFromFiveCellsOn) {
    const int rumbo[] = {Derecha, Arriba, Izquierda, Abajo};
    {
        SCOPED_TRACE("four cells");
        PonerTablero({{280, 100}, {280, 80}, {300, 80}, {300, 100}}, Abajo);
        for (int paso = 0; paso < 400; paso++) {
            Direccion = rumbo[paso % 4];
            Avanzar();
            ASSERT_EQ(LongitudSerpiente, 3) << "died on move " << paso;
        }
        EXPECT_EQ(Tiradas(), 0);
    }
    {
        SCOPED_TRACE("five cells");
        srand(Semilla);
        PonerTablero({{280, 100}, {260, 100}, {240, 100}, {220, 100}, {200, 100}}, Derecha);
        for (int d : {Derecha, Arriba, Izquierda}) {
            Direccion = d;
            Avanzar();
            ASSERT_EQ(LongitudSerpiente, 4);
        }
        Direccion = Abajo;
        Avanzar();
        ExpectNuevaPartida();
    }
}

// Two cells share the head's new place: the first hit restarts the game and the loop ends,
// so only one new game is drawn.
TEST_F(Cuerpo, ADeathOnTheBodyStartsOneNewGame) {
    PonerTablero({{300, 100}, {300, 120}, {320, 120}, {320, 100}, {320, 100}, {340, 100}}, Derecha);
    Avanzar();
    ExpectNuevaPartida();
}

} // namespace
