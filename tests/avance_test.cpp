// avance_test.cpp -- the serpent's advance, the walls and the body

#include "tablero.h"

#include <gtest/gtest.h>

namespace {

const unsigned Semilla = 11;

// Every case starts from a seeded generator so that a new game shows as two draws taken.
class Avance : public ::testing::Test {
  protected:
    void SetUp() override {
        srand(Semilla);
        Control = 0;
        Ultimo = SDL_Rect{};
    }
    static int NuevasPartidas() {
        return TiradasDesde(Semilla) / 2;
    }
    static void ExpectNuevaPartida() {
        EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}}));
        EXPECT_EQ(LongitudSerpiente, 0);
        EXPECT_EQ(Direccion, 0);
        EXPECT_EQ(Puntos, 0);
        EXPECT_STREQ(Titulo, "Vorma -- Puntos: 0");
        EXPECT_EQ(NuevasPartidas(), 1);
    }
};

struct Borde {
    const char* nombre;
    int x, y, direccion;
    bool vive;
    int nuevaX, nuevaY;
};

const Borde bordes[] = {
    {"right_to_last_column", 600, 240, 2, true, 620, 240},
    {"right_off_the_board", 620, 240, 2, false, 0, 0},
    {"down_to_last_row", 300, 440, 3, true, 300, 460},
    {"down_off_the_board", 300, 460, 3, false, 0, 0},
    {"left_to_first_column", 20, 240, 4, true, 0, 240},
    {"left_off_the_board", 0, 240, 4, false, 0, 0},
    {"up_to_first_row", 300, 20, 1, true, 300, 0},
    {"up_off_the_board", 300, 0, 1, false, 0, 0},
    {"right_off_the_bottom_right_corner", 620, 460, 2, false, 0, 0},
    {"up_off_the_top_left_corner", 0, 0, 1, false, 0, 0},
};

void PrintTo(const Borde& b, std::ostream* os) {
    *os << b.nombre;
}

class AvanceBorde : public Avance, public ::testing::WithParamInterface<Borde> {};

TEST_P(AvanceBorde, MovesOneCellOrStartsANewGame) {
    const Borde& b = GetParam();
    PonerPartida({{b.x, b.y}}, b.direccion);
    Avanzar();
    if (b.vive) {
        EXPECT_EQ(LeerSerpiente(), (Celdas{{b.nuevaX, b.nuevaY}}));
        EXPECT_EQ(Direccion, b.direccion);
        EXPECT_EQ(NuevasPartidas(), 0);
    } else {
        ExpectNuevaPartida();
    }
    // The tail's place before the move is kept even when the move killed.
    EXPECT_EQ(Ultimo.x, b.x);
    EXPECT_EQ(Ultimo.y, b.y);
    EXPECT_EQ(Ultimo.w, 0);
    EXPECT_EQ(Ultimo.h, 0);
}

INSTANTIATE_TEST_SUITE_P(Bordes, AvanceBorde, ::testing::ValuesIn(bordes),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Avance, ShiftsTheBodyTowardsTheTailAndRemembersTheOldTail) {
    PonerPartida({{300, 100}, {280, 100}, {260, 100}, {260, 120}}, 1);
    Avanzar();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{300, 80}, {300, 100}, {280, 100}, {260, 100}}));
    EXPECT_EQ(Ultimo.x, 260);
    EXPECT_EQ(Ultimo.y, 120);
    for (const Cuadro& c : Serpiente) {
        EXPECT_EQ(c.w, 20);
        EXPECT_EQ(c.h, 20);
    }
    EXPECT_EQ(NuevasPartidas(), 0);
}

TEST_F(Avance, StandsStillWithoutAHeading) {
    PonerPartida({{300, 100}, {280, 100}}, 0);
    Ultimo.x = 40;
    Ultimo.y = 60;
    Avanzar();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{300, 100}, {280, 100}}));
    EXPECT_EQ(Ultimo.x, 40);
    EXPECT_EQ(Ultimo.y, 60);
    EXPECT_EQ(NuevasPartidas(), 0);
}

// A serpent that grew while standing still can have a cell under its head.
TEST_F(Avance, StandingStillOnItsOwnCellStartsANewGame) {
    PonerPartida({{320, 240}, {0, 0}, {320, 240}}, 0);
    Avanzar();
    ExpectNuevaPartida();
}

struct Giro {
    Celdas antes;
    bool vive;
    Celdas despues;
};

// Heading right, two presses in one frame (up, then left) turn the head straight back.
TEST_F(Avance, TurningStraightBackKillsOnlyASerpentOfThreeOrMore) {
    const Giro giros[] = {
        {{{300, 100}}, true, {{280, 100}}},
        {{{300, 100}, {280, 100}}, true, {{280, 100}, {300, 100}}},
        {{{300, 100}, {280, 100}, {260, 100}}, false, {{320, 240}}},
        {{{300, 100}, {280, 100}, {260, 100}, {240, 100}}, false, {{320, 240}}},
    };
    for (const Giro& g : giros) {
        SCOPED_TRACE(g.antes.size());
        srand(Semilla);
        PonerPartida(g.antes, 4);
        Avanzar();
        EXPECT_EQ(LeerSerpiente(), g.despues);
        EXPECT_EQ(NuevasPartidas(), g.vive ? 0 : 1);
    }
}

// Right, up, left, down around a 2 x 2 block: the head re-enters the cell it held four moves
// before, which only a fifth cell still covers.
TEST_F(Avance, CirclingABlockKillsFromFiveCellsOn) {
    const int rumbo[] = {2, 1, 4, 3};
    {
        SCOPED_TRACE("four cells");
        PonerPartida({{280, 100}, {280, 80}, {300, 80}, {300, 100}}, 3);
        for (int paso = 0; paso < 400; paso++) {
            Direccion = rumbo[paso % 4];
            Avanzar();
            ASSERT_EQ(LongitudSerpiente, 3) << "died on move " << paso;
        }
        EXPECT_EQ(NuevasPartidas(), 0);
    }
    {
        SCOPED_TRACE("five cells");
        srand(Semilla);
        PonerPartida({{280, 100}, {260, 100}, {240, 100}, {220, 100}, {200, 100}}, 2);
        for (int d : {2, 1, 4}) {
            Direccion = d;
            Avanzar();
            ASSERT_EQ(LongitudSerpiente, 4);
        }
        Direccion = 3;
        Avanzar();
        ExpectNuevaPartida();
    }
}

// Two cells share the head's new place: the first hit restarts the game and the loop ends,
// so only one new game is drawn.
TEST_F(Avance, ADeathOnTheBodyStartsOneNewGame) {
    PonerPartida({{300, 100}, {300, 120}, {320, 120}, {320, 100}, {320, 100}, {340, 100}}, 2);
    Avanzar();
    ExpectNuevaPartida();
}

} // namespace
