// comida_test.cpp -- eating the apple, growing and placing the next apple

#include "casos.h"
#include "tablero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Each rule its own suite: eating, and the new apple's place off the body.
using Comida = Tablero;
using NuevaManzana = Tablero;

TEST_F(Comida, AnAppleOnANeighbouringCellIsNotEaten) {
    for (auto [mx, my] : Celdas{{340, 240}, {300, 240}, {320, 220}, {320, 260}, {340, 260}}) {
        PonerTablero({{320, 240}, {300, 240}}, Derecha, mx, my);
        Comer();
        EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {300, 240}}));
        EXPECT_EQ(Puntos, 10);
        EXPECT_STREQ(Titulo, "Vorma -- Puntos: 10");
        EXPECT_EQ(Manzana.x, mx);
        EXPECT_EQ(Manzana.y, my);
    }
    EXPECT_EQ(Tiradas(), 0);
}

TEST_F(Comida, GrowsAtTheTailsOldPlaceAndScores) {
    PonerTablero({{300, 240}}, Derecha, 320, 240);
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
    PonerTablero({{100, 100}}, Derecha);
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
TEST_F(NuevaManzana, DrawsAgainUntilTheAppleIsOffTheBody) {
    Celdas celdas{{620, 0}};
    std::set<std::pair<int, int>> cuerpo;
    for (int x = 0; x <= 580; x += 20)
        for (int y = 0; y <= 440; y += 20) {
            celdas.emplace_back(x, y);
            cuerpo.insert({x, y});
        }
    PonerTablero(celdas, Quieta, 620, 0);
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
    EXPECT_EQ(Tiradas(), 2 * intentos);
    ExpectManzanaFueraDelCuerpo();
}

// Without a heading nothing wrote Ultimo in this frame: the new cell goes where it points.
TEST_F(Comida, StandingStillGrowsAtTheLastSavedPlace) {
    PonerTablero({{320, 240}}, Quieta, 320, 240);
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
    PonerTablero({{620, 100}, {600, 100}, {580, 100}}, Derecha, 0, 0);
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

using Celda = std::pair<int, int>;

// The 31 x 23 cells the apple may be placed on, but the ones named.
Celdas Candidatas(std::initializer_list<Celda> sin = {}) {
    Celdas celdas;
    for (int x = 0; x <= 600; x += 20)
        for (int y = 0; y <= 440; y += 20)
            if (std::find(sin.begin(), sin.end(), Celda{x, y}) == sin.end())
                celdas.emplace_back(x, y);
    return celdas;
}

Celdas Concatenar(std::initializer_list<Celdas> partes) {
    Celdas todas;
    for (const Celdas& p : partes)
        todas.insert(todas.end(), p.begin(), p.end());
    return todas;
}

Celdas Fila(int y, int hastaX) {
    Celdas celdas;
    for (int x = 0; x <= hastaX; x += 20)
        celdas.emplace_back(x, y);
    return celdas;
}

Celdas Columna(int x, int hastaY) {
    Celdas celdas;
    for (int y = 0; y <= hastaY; y += 20)
        celdas.emplace_back(x, y);
    return celdas;
}

// Crowded boards, the head first and on the apple it eats; the new cell takes Ultimo's place.
// Either a new game starts with no placement tried, or the apple lands on the one free cell.
struct Abarrotado {
    const char* nombre;
    Celdas celdas;
    Celda ultimo;
    bool nuevaPartida;
    Celda manzana;
};

void PrintTo(const Abarrotado& a, std::ostream* os) {
    *os << a.nombre;
}

const Celda Libre{300, 200};

std::vector<Abarrotado> Abarrotados() {
    return {
        {"exactly_713_body_cells_cover_every_candidate",
         Concatenar({{{620, 460}}, Candidatas({{0, 0}})}),
         {0, 0},
         true,
         {}},
        {"cell_1_alone_blocks_the_last_candidate",
         Concatenar({{{620, 460}, Libre}, Candidatas({Libre})}),
         {620, 440},
         true,
         {}},
        {"the_new_last_cell_alone_blocks_the_last_candidate",
         Concatenar({{{620, 460}}, Candidatas({Libre}), Columna(620, 440)}),
         Libre,
         true,
         {}},
        {"one_free_candidate_with_body_in_the_last_row_and_column",
         Concatenar({{{620, 460}}, Candidatas({Libre}), Fila(460, 600), Columna(620, 440)}),
         {620, 440},
         false,
         Libre},
        {"the_only_free_candidate_lies_under_the_head",
         Concatenar({{Libre}, Candidatas({Libre}), Columna(620, 440)}),
         {620, 460},
         false,
         Libre},
        {"stacked_cells_count_once",
         Concatenar({{{620, 460}}, Candidatas({Libre}), Celdas(40, {0, 0})}),
         {620, 440},
         false,
         Libre},
    };
}

class ManzanaSinSitio : public Tablero, public ::testing::WithParamInterface<Abarrotado> {};

TEST_P(ManzanaSinSitio, StartsANewGameOrFindsTheOneFreeCell) {
    const Abarrotado& a = GetParam();
    PonerTablero(a.celdas, Quieta, a.celdas[0].first, a.celdas[0].second);
    Ultimo.x = static_cast<Sint16>(a.ultimo.first);
    Ultimo.y = static_cast<Sint16>(a.ultimo.second);
    Comer();
    if (a.nuevaPartida) {
        ExpectNuevaPartida();
        return;
    }
    EXPECT_EQ(LongitudSerpiente, static_cast<int>(a.celdas.size()));
    EXPECT_EQ(LeerSerpiente().back(), a.ultimo);
    EXPECT_EQ(PosicionManzana(), a.manzana);
    ExpectManzanaFueraDelCuerpo();
}

INSTANTIATE_TEST_SUITE_P(Tableros, ManzanaSinSitio, ::testing::ValuesIn(Abarrotados()),
                         NombreDelCaso());

// Only the cells behind the head keep the apple away: a first draw under the head stands.
TEST_F(NuevaManzana, TheNewAppleMayLandUnderTheHead) {
    const Celda cabeza = SiguienteCandidata();
    const Celda cuello{cabeza.first < 600 ? cabeza.first + 20 : cabeza.first - 20, cabeza.second};
    PonerTablero({cabeza, cuello}, Quieta, cabeza.first, cabeza.second);
    Ultimo.x = 620;
    Ultimo.y = 460;
    srand(Semilla);
    Comer();
    EXPECT_EQ(PosicionManzana(), cabeza);
    EXPECT_EQ(Tiradas(), 2) << "the first draw should have been taken";
}

} // namespace
