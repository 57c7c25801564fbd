// dibujo_test.cpp -- what a frame shows: the board read back from the window's pixels

#include "tablero.h"
#include "ventana.h"

namespace {

// Puts a known board in place with PonerTablero, draws it with Dibujar on the fixture's surface
// and compares the letters read back with those Esperado builds from the same pixel coordinates.
// Whole boards are compared, so a stray cell fails as surely as a missing one. Two tests look
// beyond the pixels: at the window's caption, and at the stored cells after drawing.
class Dibujo : public VentanaFicticia {};

// The expected board: 'n' black, 'b' serpent, 'v' apple.
std::vector<std::string> Esperado(const Celdas& serpiente, std::pair<int, int> manzana) {
    std::vector<std::string> filas(Filas, std::string(Columnas, 'n'));
    for (auto [x, y] : serpiente)
        filas[y / LadoCelda][x / LadoCelda] = 'b';
    // Set last, so the apple wins a shared cell. With 20-pixel cells, (300, 200) is column 15, row
    // 10.
    filas[manzana.second / LadoCelda][manzana.first / LadoCelda] = 'v';
    return filas;
}

TEST_F(Dibujo, DrawsEveryCellOfTheSerpentAndTheAppleOnBlack) {
    const Celdas serpiente{{620, 460}, {620, 440}, {600, 440}, {0, 0}, {20, 0}};
    PonerTablero(serpiente, Derecha, 300, 200);
    Dibujar(superficie);
    EXPECT_EQ(LeerTablero(superficie), Esperado(serpiente, {300, 200}));
}

TEST_F(Dibujo, TheAppleCoversACellOfTheSerpent) {
    PonerTablero({{100, 100}, {80, 100}, {60, 100}}, Derecha, 80, 100);
    Dibujar(superficie);
    EXPECT_EQ(LeerTablero(superficie), Esperado({{100, 100}, {60, 100}}, {80, 100}));
}

TEST_F(Dibujo, EachFrameClearsWhatThePreviousOneDrew) {
    PonerTablero({{100, 100}, {80, 100}}, Derecha, 400, 400);
    Dibujar(superficie);
    // No cell is shared with the first board, so anything left of it would show.
    PonerTablero({{320, 240}}, Quieta, 0, 0);
    Dibujar(superficie);
    EXPECT_EQ(LeerTablero(superficie), Esperado({{320, 240}}, {0, 0}));
}

TEST_F(Dibujo, SetsTheCaptionFromTheScoreInEveryFrame) {
    PonerTablero({{320, 240}, {300, 240}, {280, 240}}, Derecha, 0, 0);
    Dibujar(superficie);
    char* titulo = nullptr;
    SDL_WM_GetCaption(&titulo, nullptr);
    ASSERT_NE(titulo, nullptr);
    EXPECT_STREQ(titulo, "Vorma -- Puntos: 20");
    // A different caption in between proves that the second frame sets it again, though the score
    // is unchanged.
    SDL_WM_SetCaption("otro", nullptr);
    Dibujar(superficie);
    SDL_WM_GetCaption(&titulo, nullptr);
    EXPECT_STREQ(titulo, "Vorma -- Puntos: 20");
}

// The cells are handed to SDL as they are stored; drawing must not move or resize them.
TEST_F(Dibujo, LeavesTheCellsAsTheyWere) {
    const Celdas serpiente{{620, 460}, {0, 0}};
    PonerTablero(serpiente, Derecha, 600, 440);
    Dibujar(superficie);
    EXPECT_EQ(LeerSerpiente(), serpiente);
    EXPECT_EQ(PosicionManzana(), std::make_pair(600, 440));
    for (const Cuadro& c : Serpiente)
        EXPECT_EQ(c.w + c.h, 40);
}

} // namespace
