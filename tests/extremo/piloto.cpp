// piloto.cpp -- steering by what the window shows: across to the apple's column, then along it

#include "piloto.h"

#include <X11/keysym.h>

#include <cstdlib>

Piloto::Piloto(std::pair<int, int> inicio_, Reloj::time_point ahora)
    : inicio(inicio_), cabeza(inicio_), quieta(inicio_), desde(ahora) {}

unsigned long Flecha(std::pair<int, int> cabeza, std::pair<int, int> manzana, unsigned long rumbo) {
    const auto [mc, mf] = manzana;
    unsigned long quiero = 0;
    if (mc != cabeza.first)
        quiero = mc > cabeza.first ? XK_Right : XK_Left;
    else if (mf != cabeza.second)
        quiero = mf > cabeza.second ? XK_Down : XK_Up;
    const bool reves =
        (rumbo == XK_Right && quiero == XK_Left) || (rumbo == XK_Left && quiero == XK_Right) ||
        (rumbo == XK_Up && quiero == XK_Down) || (rumbo == XK_Down && quiero == XK_Up);
    if (reves) // overshot: step aside first
        quiero = (rumbo == XK_Left || rumbo == XK_Right) ? (cabeza.second > 0 ? XK_Up : XK_Down)
                                                         : (cabeza.first > 0 ? XK_Left : XK_Right);
    return quiero;
}

// A lone cell back in the middle, not next to where the head was, is a new game, standing
// still.
unsigned long Piloto::Paso(const Vista& v, Reloj::time_point ahora) {
    const auto nueva = SeguirCabeza(anterior, v, cabeza);
    const bool vecina = abs(nueva.first - cabeza.first) + abs(nueva.second - cabeza.second) <= 1;
    if (v.Contar('b') == 1 && nueva == inicio && (!vecina || anterior.Contar('b') > 1))
        rumbo = 0;
    cabeza = nueva;
    anterior = v;
    const auto manzanas = v.Donde('v');
    if (manzanas.size() != 1)
        return 0;
    const unsigned long quiero = Flecha(cabeza, manzanas[0], rumbo);
    // A compositor busy handing focus over can drop a key: a head that has not moved for five
    // frames is pressed on again.
    if (cabeza != quieta) {
        quieta = cabeza;
        desde = ahora;
    }
    if (!quiero || (quiero == rumbo && ahora - desde <= std::chrono::milliseconds(450)))
        return 0;
    rumbo = quiero;
    desde = ahora;
    return quiero;
}
