// reglas.cpp -- the rules of play: overlap, game start, apple placement, advance, death and eating

#include "modelo.h"

#include <cstdlib>

// Strict comparisons: cells that only share an edge or a corner do not overlap. The 16-bit
// fields widen to int, so no sum overflows and no width is read as negative.
int Colision(SDL_Rect a, SDL_Rect b) {
    if (a.x + a.w > b.x && a.y + a.h > b.y && b.x + b.w > a.x && b.y + b.h > a.y)
        return 1;
    return 0;
}

// The divisors leave out the last column and the last row: the apple never lands there,
// although the serpent may. The x draw comes first.
void ColocarManzana() {
    Manzana.x = static_cast<Sint16>(Manzana.w * (rand() % ((ResolucionX - Manzana.w) / Manzana.w)));
    Manzana.y = static_cast<Sint16>(Manzana.h * (rand() % ((ResolucionY - Manzana.h) / Manzana.h)));
}

// Ultimo and Control carry over from the ended game; the apple is not checked against the head.
void Iniciar() {
    LongitudSerpiente = 0;
    Direccion = Quieta;
    Puntos = 0;
    EscribirTitulo();
    Serpiente.clear();
    Serpiente.push_back(Cuadro());
    ColocarManzana();
    Cuadro& cabeza = Serpiente[0];
    cabeza.x = static_cast<Sint16>(((ResolucionX / cabeza.w) / 2) * cabeza.w);
    cabeza.y = static_cast<Sint16>(((ResolucionY / cabeza.h) / 2) * cabeza.h);
}

// From the tail towards the head, so each cell copies its neighbour before it is overwritten.
static void DesplazarCuerpo() {
    for (int i = LongitudSerpiente; i >= 1; i--) {
        Serpiente[i].x = Serpiente[i - 1].x;
        Serpiente[i].y = Serpiente[i - 1].y;
    }
}

static void MoverCabeza() {
    Cuadro& cabeza = Serpiente[0];
    switch (Direccion) {
    case Arriba:
        cabeza.y = static_cast<Sint16>(cabeza.y - cabeza.h);
        break;
    case Derecha:
        cabeza.x = static_cast<Sint16>(cabeza.x + cabeza.w);
        break;
    case Abajo:
        cabeza.y = static_cast<Sint16>(cabeza.y + cabeza.h);
        break;
    case Izquierda:
        cabeza.x = static_cast<Sint16>(cabeza.x - cabeza.w);
        break;
    }
}

static bool FueraDelTablero(const Cuadro& cabeza) {
    return cabeza.x + cabeza.w > ResolucionX || cabeza.x < 0 || cabeza.y + cabeza.h > ResolucionY ||
           cabeza.y < 0;
}

// The walls and the body are tested even while the serpent stands still. A death resets
// LongitudSerpiente to 0, which ends the body loop: at most one new game per frame.
void Avanzar() {
    if (Direccion != Quieta) {
        Ultimo.x = Serpiente[LongitudSerpiente].x;
        Ultimo.y = Serpiente[LongitudSerpiente].y;
        DesplazarCuerpo();
    }
    MoverCabeza();
    if (FueraDelTablero(Serpiente[0]))
        Iniciar();
    for (int i = 1; i <= LongitudSerpiente; i++) {
        if (Colision(Serpiente[0], Serpiente[i]))
            Iniciar();
    }
}

// Body cells behind the head always lie on the grid, so fewer of them than candidate cells
// always leave one free; only a serpent that fills the board needs the count.
static bool HaySitioParaManzana() {
    const int columnas = (ResolucionX - Manzana.w) / Manzana.w;
    const int filas = (ResolucionY - Manzana.h) / Manzana.h;
    int libres = columnas * filas;
    if (LongitudSerpiente < libres)
        return true;
    std::vector<bool> ocupada(libres);
    for (int j = 1; j <= LongitudSerpiente; j++) {
        const int columna = Serpiente[j].x / Manzana.w;
        const int fila = Serpiente[j].y / Manzana.h;
        if (columna < columnas && fila < filas && !ocupada[fila * columnas + columna]) {
            ocupada[fila * columnas + columna] = true;
            libres--;
        }
    }
    return libres > 0;
}

// Draws again until the apple lies off cells 1 to LongitudSerpiente; the head may cover it.
static void RecolocarManzana() {
    do {
        ColocarManzana();
        Control = 0;
        for (int j = 1; j <= LongitudSerpiente; j++) {
            if (Colision(Manzana, Serpiente[j])) {
                Control = 1;
                break;
            }
        }
    } while (Control == 1);
}

// The new cell takes the place the tail left in this frame's shift, so the tail stays put.
// A serpent that leaves the apple no free cell has won, and a new game starts.
void Comer() {
    if (!Colision(Serpiente[0], Manzana))
        return;
    LongitudSerpiente++;
    Puntos += 10;
    Serpiente.push_back(Cuadro());
    Serpiente[LongitudSerpiente].x = Ultimo.x;
    Serpiente[LongitudSerpiente].y = Ultimo.y;
    EscribirTitulo();
    if (HaySitioParaManzana())
        RecolocarManzana();
    else
        Iniciar();
}
