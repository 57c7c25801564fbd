// jugador_test.cpp -- the long randomized game's player, on boards laid out for each choice

#include "casos.h"
#include "jugador.h"
#include "tablero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Caso {
    const char* nombre;
    Celdas serpiente; // head first
    int rumbo;
    std::pair<int, int> manzana;
    std::vector<SDLKey> aceptables;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

// The pocket: the serpent walls off the first column's top four cells and stands at their foot,
// the apple inside; a serpent of eleven cells would die in there.
const Caso Casos[] = {
    {"toward_the_apple", {{300, 100}}, Quieta, {400, 100}, {SDLK_RIGHT}},
    {"never_straight_back",
     {{300, 100}, {280, 100}},
     Derecha,
     {100, 100},
     {SDLK_UP, SDLK_DOWN, SDLK_RIGHT}},
    {"never_off_the_board", {{0, 0}, {0, 20}}, Arriba, {0, 460}, {SDLK_RIGHT}},
    {"never_into_its_body",
     {{300, 100}, {320, 100}, {320, 80}, {300, 80}, {280, 80}},
     Izquierda,
     {300, 0},
     {SDLK_LEFT, SDLK_DOWN}},
    {"not_into_a_pocket_smaller_than_itself",
     {{0, 80},
      {20, 80},
      {20, 60},
      {20, 40},
      {20, 20},
      {20, 0},
      {40, 0},
      {60, 0},
      {80, 0},
      {100, 0},
      {120, 0}},
     Izquierda,
     {0, 0},
     {SDLK_DOWN}},
};

class Jugada : public ::testing::TestWithParam<Caso> {};

// Its ties are broken at random: every seed must choose well.
TEST_P(Jugada, ChoosesAnArrowThatNeitherKillsNorStrays) {
    const Caso& c = GetParam();
    for (unsigned semilla = 0; semilla < 20; semilla++) {
        PonerTablero(c.serpiente, c.rumbo, c.manzana.first, c.manzana.second);
        Jugador jugador(semilla);
        const SDLKey elegida = jugador.HaciaLaManzana();
        EXPECT_TRUE(std::count(c.aceptables.begin(), c.aceptables.end(), elegida))
            << "seed " << semilla << " chose " << SDL_GetKeyName(elegida);
    }
}

INSTANTIATE_TEST_SUITE_P(Jugador, Jugada, ::testing::ValuesIn(Casos), NombreDelCaso());

} // namespace
