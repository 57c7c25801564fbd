// comida_test.cpp -- eating the apple, growing and placing the next apple

#include "tablero.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const unsigned Semilla = 5;

class Comida : public ::testing::Test {
  protected:
    void SetUp() override {
        srand(Semilla);
        Control = 0;
        Ultimo = SDL_Rect{};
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

TEST_F(Comida, AnAppleOnANeighbouringCellIsNotEaten) {
    for (auto [mx, my] : Celdas{{340, 240}, {300, 240}, {320, 220}, {320, 260}, {340, 260}}) {
        PonerPartida({{320, 240}, {300, 240}}, 2, mx, my);
        Comer();
        EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {300, 240}}));
        EXPECT_EQ(Puntos, 10);
        EXPECT_STREQ(Titulo, "Vorma -- Puntos: 10");
        EXPECT_EQ(Manzana.x, mx);
        EXPECT_EQ(Manzana.y, my);
    }
    EXPECT_EQ(TiradasDesde(Semilla), 0);
}

TEST_F(Comida, GrowsAtTheTailsOldPlaceAndScores) {
    PonerPartida({{300, 240}}, 2, 320, 240);
    Avanzar();
    Comer();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {300, 240}}));
    EXPECT_EQ(Serpiente[1].w, 20);
    EXPECT_EQ(Serpiente[1].h, 20);
    EXPECT_EQ(LongitudSerpiente, 1);
    EXPECT_EQ(Puntos, 10);
    EXPECT_STREQ(Titulo, "Vorma -- Puntos: 10");
    ExpectManzanaFueraDelCuerpo();
}

TEST_F(Comida, EachAppleAddsACellAndTenPoints) {
    PonerPartida({{100, 100}}, 2);
    for (int n = 1; n <= 5; n++) {
        Manzana.x = static_cast<Sint16>(Serpiente[0].x + 20);
        Manzana.y = Serpiente[0].y;
        Avanzar();
        Comer();
        ASSERT_EQ(LongitudSerpiente, n);
        EXPECT_EQ(Serpiente.size(), static_cast<size_t>(n + 1));
        EXPECT_EQ(Puntos, 10 * n);
        EXPECT_EQ(Titulo, "Vorma -- Puntos: " + std::to_string(10 * n));
    }
    // The tail stayed at the start while the head went on.
    EXPECT_EQ(LeerSerpiente().back(), std::make_pair(100, 100));
    EXPECT_EQ(LeerSerpiente().front(), std::make_pair(200, 100));
}

// Columns 0 to 29 of the candidate region are body: most draws fall on it and are drawn again.
TEST_F(Comida, DrawsAgainUntilTheAppleIsOffTheBody) {
    Celdas celdas{{620, 0}};
    std::set<std::pair<int, int>> cuerpo;
    for (int x = 0; x <= 580; x += 20)
        for (int y = 0; y <= 440; y += 20) {
            celdas.emplace_back(x, y);
            cuerpo.insert({x, y});
        }
    PonerPartida(celdas, 0, 620, 0);
    srand(Semilla);
    int intentos = 0;
    std::pair<int, int> esperada;
    do {
        esperada = SiguienteCandidata();
        intentos++;
    } while (cuerpo.count(esperada));
    ASSERT_GT(intentos, 1) << "the seed must make at least one draw fall on the body";

    srand(Semilla);
    Comer();

    EXPECT_EQ(PosicionManzana(), esperada);
    EXPECT_EQ(TiradasDesde(Semilla), 2 * intentos);
    ExpectManzanaFueraDelCuerpo();
}

// Without a heading nothing wrote Ultimo in this frame: the new cell goes where it points.
TEST_F(Comida, StandingStillGrowsAtTheLastSavedPlace) {
    PonerPartida({{320, 240}}, 0, 320, 240);
    Ultimo.x = 0;
    Ultimo.y = 0;
    Comer();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {0, 0}}));
    EXPECT_EQ(Puntos, 10);
    ExpectManzanaFueraDelCuerpo();
}

// The wall restarts the game, the new apple lands under the new head and is eaten at once;
// the new cell takes the old game's tail place.
TEST_F(Comida, ANewGameCanEatItsFirstAppleInTheFrameItStarts) {
    const unsigned semilla = SemillaConManzanaEnElCentro();
    PonerPartida({{620, 100}, {600, 100}, {580, 100}}, 2, 0, 0);
    srand(semilla);
    Avanzar();
    ASSERT_EQ(LongitudSerpiente, 0);
    ASSERT_EQ(Manzana.x, 320);
    ASSERT_EQ(Manzana.y, 240);
    Comer();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {580, 100}}));
    EXPECT_EQ(Puntos, 10);
    EXPECT_STREQ(Titulo, "Vorma -- Puntos: 10");
    ExpectManzanaFueraDelCuerpo();
}

// Every candidate cell but one is body, with further cells beyond the candidate region: the
// apple must find the one free cell.
TEST_F(Comida, FindsTheLastFreeCandidateCell) {
    Celdas celdas{{620, 460}};
    for (int x = 0; x <= 600; x += 20)
        for (int y = 0; y <= 440; y += 20)
            if (!(x == 600 && y == 440))
                celdas.emplace_back(x, y);
    for (int y = 0; y < 460; y += 20)
        celdas.emplace_back(620, y);
    ASSERT_GT(celdas.size(), 713u);
    PonerPartida(celdas, 0, 620, 460);
    Comer();
    EXPECT_EQ(Manzana.x, 600);
    EXPECT_EQ(Manzana.y, 440);
    EXPECT_EQ(LongitudSerpiente, static_cast<int>(celdas.size()));
    ExpectManzanaFueraDelCuerpo();
}

// No candidate cell is left for the apple: the player has won and a new game starts.
TEST_F(Comida, AFullBoardStartsANewGame) {
    Celdas celdas{{620, 460}};
    for (int x = 0; x <= 600; x += 20)
        for (int y = 0; y <= 440; y += 20)
            celdas.emplace_back(x, y);
    PonerPartida(celdas, 2, 620, 460);
    srand(Semilla);
    Comer();
    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}}));
    EXPECT_EQ(LongitudSerpiente, 0);
    EXPECT_EQ(Direccion, 0);
    EXPECT_EQ(Puntos, 0);
    EXPECT_STREQ(Titulo, "Vorma -- Puntos: 0");
    EXPECT_EQ(Control, 0);
    EXPECT_EQ(TiradasDesde(Semilla), 2);
}

} // namespace
