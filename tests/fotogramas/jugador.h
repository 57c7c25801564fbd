// jugador.h -- a player for the long randomized game: steers for the apple, away from walls, its
// body and pockets too small for it, and now and then presses keys at random

#ifndef VORMA_JUGADOR_H
#define VORMA_JUGADOR_H

#include "lectura.h"
#include "modelo.h"
#include "ventana.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>

// Mostly heads for the apple by a move that does not kill at once; now and then presses two or
// three arrows in one frame, other keys, releases and arrows with modifiers.
class Jugador {
  public:
    explicit Jugador(unsigned semilla) : azar(semilla) {}

    void Jugar() {
        const int suerte = static_cast<int>(azar() % 1000);
        if (suerte < 940) {
            Empujar(Tecla(HaciaLaManzana()));
        } else if (suerte < 970) {
            // Two or three arrows at once; the last is the safe one, unless an earlier press
            // turned the guard against it.
            for (int n = 1 + static_cast<int>(azar() % 2); n > 0; n--)
                Empujar(Tecla(Flechas[azar() % 4]));
            Empujar(Tecla(HaciaLaManzana()));
        } else if (suerte < 990) {
            Empujar(Tecla(HaciaLaManzana(), SDL_KEYDOWN, KMOD_LSHIFT));
            Empujar(Tecla(Flechas[azar() % 4], SDL_KEYUP));
        } else if (suerte < 998) {
            Empujar(Tecla(SDLK_a));
        } else {
            for (int n = 2 + static_cast<int>(azar() % 2); n > 0; n--)
                Empujar(Tecla(Flechas[azar() % 4]));
        }
    }

    // The arrow toward the apple among the moves that do not kill at once, and, for a serpent of
    // more than nine cells, do not lead into a pocket smaller than it; any arrow when none is.
    SDLKey HaciaLaManzana() {
        const Cuadro& cabeza = Serpiente[0];
        const int dx[4] = {0, LadoCelda, 0, -LadoCelda}, dy[4] = {-LadoCelda, 0, LadoCelda, 0};
        MarcarCuerpo();
        int mejor = -1;
        // 64 bits on every target: a 32-bit long (armhf) cannot hold the bound.
        int64_t mejorValor = INT64_C(1) << 40;
        for (int d = 0; d < 4; d++) {
            const int x = cabeza.x + dx[d], y = cabeza.y + dy[d];
            if (Direccion == Contrarios[d])
                continue;
            if (x < 0 || x >= ResolucionX || y < 0 || y >= ResolucionY ||
                !libre[y / LadoCelda][x / LadoCelda])
                continue;
            const int limite = LongitudSerpiente + 2;
            const int espacio =
                LongitudSerpiente > 8 ? Espacio(x / LadoCelda, y / LadoCelda, limite) : limite;
            const int64_t valor = static_cast<int64_t>(limite - espacio) * 100000 +
                                  abs(x - Manzana.x) + abs(y - Manzana.y) +
                                  static_cast<int64_t>(azar() % 3) * 10;
            if (valor < mejorValor) {
                mejor = d;
                mejorValor = valor;
            }
        }
        return Flechas[mejor < 0 ? azar() % 4 : mejor];
    }

  private:
    static constexpr SDLKey Flechas[4] = {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT};
    // The heading each arrow turns straight back from, which the game refuses.
    static constexpr int Contrarios[4] = {Abajo, Izquierda, Arriba, Derecha};

    // Cells free to move into on the next moves: the body but its tail, which moves away.
    void MarcarCuerpo() {
        for (auto& fila : libre)
            fila.fill(true);
        for (int i = 0; i < LongitudSerpiente; i++)
            libre[Serpiente[i].y / LadoCelda][Serpiente[i].x / LadoCelda] = false;
    }

    // Free cells reachable from a cell, counted up to a limit: a move into a pocket smaller
    // than the serpent is a slow death.
    int Espacio(int columna, int fila, int limite) {
        auto visto = libre;
        int pila[Columnas * Filas][2], n = 0, cuenta = 0;
        visto[fila][columna] = false;
        pila[n][0] = columna;
        pila[n++][1] = fila;
        while (n > 0 && cuenta < limite) {
            n--;
            const int c = pila[n][0], f = pila[n][1];
            cuenta++;
            const int vecinos[4][2] = {{c + 1, f}, {c - 1, f}, {c, f + 1}, {c, f - 1}};
            for (auto [vc, vf] : vecinos)
                if (vc >= 0 && vc < Columnas && vf >= 0 && vf < Filas && visto[vf][vc]) {
                    visto[vf][vc] = false;
                    pila[n][0] = vc;
                    pila[n++][1] = vf;
                }
        }
        return cuenta;
    }

    std::array<std::array<bool, Columnas>, Filas> libre;
    std::mt19937 azar;
};

#endif
