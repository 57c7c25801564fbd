// colision_test.cpp -- the overlap test between two rectangles

#include "casos.h"
#include "modelo.h"

#include <gtest/gtest.h>

namespace {

// Checks when two rectangles count as overlapping. Each table row gives two rectangles and the
// expected 0 or 1, and the parameterised test runs once per row, asking Colision in both orders.
// The rows treat a side as running from x up to, but not including, x + w: cells at 100 and 120,
// both 20 wide, only touch and give 0.
struct Caso {
    const char* nombre;
    SDL_Rect a;
    SDL_Rect b;
    int esperado;
};

// Brace initialisation rejects narrowing an int, hence the casts.
SDL_Rect R(int x, int y, int w = 20, int h = 20) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}

// The wide row's right edge is -32768 + 65535 = 32767, past 32000, so it overlaps. The 1 by 1
// rectangle at 32767 ends at 32768, more than a Sint16 holds.
const Caso casos[] = {
    {"same cell", R(100, 60), R(100, 60), 1},
    {"neighbours across", R(100, 60), R(120, 60), 0},
    {"neighbours down", R(100, 60), R(100, 80), 0},
    {"diagonal corner", R(100, 60), R(120, 80), 0},
    {"one pixel column in common", R(0, 0), R(19, 0), 1},
    {"one pixel row in common", R(0, 0), R(0, 19), 1},
    {"one pixel in common", R(0, 0), R(19, 19), 1},
    {"far apart", R(0, 0), R(600, 440), 0},
    {"negative x overlaps", R(-10, 0), R(0, 0), 1},
    {"negative x shares an edge", R(-20, 0), R(0, 0), 0},
    {"negative y shares an edge", R(0, -20), R(0, 0), 0},
    {"head one cell off the board", R(-20, 240), R(0, 240), 0},
    {"width 0 strictly inside", R(100, 0, 0, 20), R(90, 0), 1},
    {"width 0 on the left edge", R(90, 0, 0, 20), R(90, 0), 0},
    {"width 0 on the right edge", R(110, 0, 0, 20), R(90, 0), 0},
    {"height 0 strictly inside", R(0, 100, 20, 0), R(0, 90), 1},
    {"height 0 on the edge", R(0, 110, 20, 0), R(0, 90), 0},
    {"two widths of 0", R(100, 0, 0, 20), R(100, 0, 0, 20), 0},
    // Widths above 32767 must not read as negative.
    {"wide rectangle reaches far", R(-32768, 0, 65535, 20), R(32000, 0), 1},
    {"large coordinates", R(32767, 32767, 1, 1), R(32767, 32767, 1, 1), 1},
    {"contained", R(0, 0, 100, 100), R(40, 40), 1},
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class ColisionTabla : public ::testing::TestWithParam<Caso> {};

TEST_P(ColisionTabla, GivesTheSameResultInBothOrders) {
    const Caso& c = GetParam();
    EXPECT_EQ(Colision(c.a, c.b), c.esperado);
    EXPECT_EQ(Colision(c.b, c.a), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ColisionTabla, ::testing::ValuesIn(casos), NombreDelCaso());

} // namespace
