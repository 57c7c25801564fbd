// inicio_test.cpp -- starting a game, placing the apple and the caption text

#include "tablero.h"
#include "titulos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Checks a game's start, the apple's placement and the caption's text through the game's global
// state. Exact apple positions are predicted by seeding rand, noting the draws, then seeding again
// with the same value before the call. A used board or a filled caption goes in first, so that
// leftovers would show.
TEST(Iniciar, LeavesOneStillCellInTheMiddleWhateverCameBefore) {
    PonerTablero({{600, 40}, {580, 40}, {560, 40}}, Izquierda, 100, 100);
    Ultimo.x = 560;
    Ultimo.y = 60;
    Control = 0;
    srand(7);
    const auto manzana = SiguienteCandidata();
    srand(7);

    Iniciar();

    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}}));
    EXPECT_EQ(Serpiente[0].w, 20);
    EXPECT_EQ(Serpiente[0].h, 20);
    EXPECT_EQ(LongitudSerpiente, 0);
    EXPECT_EQ(Direccion, Quieta);
    EXPECT_EQ(Puntos, 0);
    EXPECT_STREQ(Titulo, "Vorma -- Puntos: 0");
    EXPECT_EQ(PosicionManzana(), manzana);
    EXPECT_EQ(TiradasDesde(7), 2);
    // The ended game's last position outlives the restart.
    EXPECT_EQ(Ultimo.x, 560);
    EXPECT_EQ(Ultimo.y, 60);
    EXPECT_EQ(Ultimo.w, 0);
}

TEST(ColocarManzana, DrawsXFirstThenYFromTheFirst31ColumnsAnd23Rows) {
    for (unsigned semilla : {1u, 2u, 99u, 12345u}) {
        srand(semilla);
        // Separate statements fix which draw is x and which is y. With r1 = 35 and r2 = 25 the
        // apple goes to x = 20 * 4 = 80, y = 20 * 2 = 40.
        const int r1 = rand();
        const int r2 = rand();
        srand(semilla);
        ColocarManzana();
        EXPECT_EQ(Manzana.x, 20 * (r1 % 31)) << "seed " << semilla;
        EXPECT_EQ(Manzana.y, 20 * (r2 % 23)) << "seed " << semilla;
        EXPECT_EQ(Manzana.w, 20);
        EXPECT_EQ(Manzana.h, 20);
        EXPECT_EQ(TiradasDesde(semilla), 2);
    }
}

TEST(ColocarManzana, ReachesEveryCandidateCellButNeverTheLastColumnOrRow) {
    srand(3);
    std::set<int> columnas, filas;
    for (int i = 0; i < 20000; i++) {
        ColocarManzana();
        ASSERT_EQ(Manzana.x % 20, 0);
        ASSERT_EQ(Manzana.y % 20, 0);
        columnas.insert(Manzana.x);
        filas.insert(Manzana.y);
    }
    // Multiples of 20 from 0 to 600 are exactly 31 values, so this size and the two ends below
    // show that no column was missed.
    EXPECT_EQ(columnas.size(), 31u);
    EXPECT_EQ(filas.size(), 23u);
    EXPECT_EQ(*columnas.begin(), 0);
    EXPECT_EQ(*columnas.rbegin(), 600);
    EXPECT_EQ(*filas.begin(), 0);
    EXPECT_EQ(*filas.rbegin(), 440);
}

TEST(EscribirTitulo, WritesTheScoreInPlainDecimal) {
    for (auto [puntos, texto] : CasosDeTitulo) {
        // This leaves no terminator in the buffer, so the text matches only if EscribirTitulo
        // writes its own.
        std::memset(Titulo, 'x', sizeof Titulo);
        Puntos = puntos;
        EscribirTitulo();
        EXPECT_STREQ(Titulo, texto);
    }
}

} // namespace
