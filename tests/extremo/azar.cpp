// azar.cpp -- the hours vorma_partida_grabada fixes the clock at: each hour's game played on the
// game's own rules and the C library's own rand(), seeded with the hour as main.cpp seeds it

#include "interfaz.h"
#include "modelo.h"
#include "piloto.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The board as the game draws it: the serpent, then the apple over it.
Vista Dibujada() {
    Vista v;
    v.filas.assign(Filas, std::string(Columnas, 'n'));
    for (int k = 0; k <= LongitudSerpiente; k++)
        v.filas[Serpiente[k].y / LadoCelda][Serpiente[k].x / LadoCelda] = 'b';
    v.filas[Manzana.y / LadoCelda][Manzana.x / LadoCelda] = 'v';
    return v;
}

// One frame of main.cpp's loop, with the heading an arrow pressed before it gives. Neither the
// pilot nor the straight run presses an arrow the keyboard would refuse.
void Fotograma(unsigned long tecla = 0) {
    switch (tecla) {
    case XK_Up:
        Direccion = Arriba;
        break;
    case XK_Right:
        Direccion = Derecha;
        break;
    case XK_Down:
        Direccion = Abajo;
        break;
    case XK_Left:
        Direccion = Izquierda;
        break;
    default:
        break;
    }
    Avanzar();
    Comer();
}

// The first game at the hour, its first frame played: EmpezarEnCero wants its apple uneaten.
bool Empezar(unsigned hora) {
    srand(hora);
    Iniciar();
    Fotograma();
    return Puntos == 0;
}

// Only a new game stands still; the wall's frame of a new game that ate its apple at once shows
// 10 points, the draw the cases are played again for.
bool NuevaA10() {
    while (Direccion != Quieta)
        Fotograma();
    return Puntos == 10;
}

// MovesOneCellPerFrameAtThePaceAndDiesAtTheWall: right from the middle until the wall, eating
// any apple on the way.
bool Recta(unsigned hora) {
    if (!Empezar(hora))
        return false;
    Fotograma(XK_Right);
    return NuevaA10();
}

// AWholeGameEatsRunsIntoTheWallAndEndsCleanly: the case's own Piloto, a look a frame, until an
// apple is eaten; then no more keys until the wall. The next apple must lie off the eaten one's
// row and column, where a turn the real game takes a frame late cannot lead the serpent onto it.
bool Comida(unsigned hora) {
    if (!Empezar(hora))
        return false;
    Piloto::Reloj::time_point ahora{};
    Piloto piloto({ColumnaInicial, FilaInicial}, ahora);
    for (int k = 0; k < 1000 && Puntos == 0; k++, ahora += std::chrono::milliseconds(DELAY))
        Fotograma(piloto.Paso(Dibujada(), ahora));
    if (Puntos != 10 || Manzana.x == Serpiente[0].x || Manzana.y == Serpiente[0].y)
        return false;
    return NuevaA10();
}

} // namespace

// Usage: azar [FROM]: for each case, the first hour from FROM (1766000000 unless given).
int main(int argc, char** argv) {
    const unsigned desde =
        argc > 1 ? static_cast<unsigned>(strtoul(argv[1], nullptr, 10)) : 1766000000u;
    const struct {
        const char* caso;
        bool (*condicion)(unsigned);
    } casos[] = {{"AWholeGameEatsRunsIntoTheWallAndEndsCleanly", Comida},
                 {"MovesOneCellPerFrameAtThePaceAndDiesAtTheWall", Recta}};
    for (const auto& c : casos) {
        unsigned hora = desde;
        while (!c.condicion(hora))
            hora++;
        printf("%s %u\n", c.caso, hora);
    }
    return 0;
}
