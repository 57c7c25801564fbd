// partida_test.cpp -- whole frames of play through SDL's event queue, and a long randomized game

#include "tablero.h"
#include "ventana.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>

namespace {

class Partida : public VentanaFicticia {
  protected:
    static void Fotograma(bool& fin) {
        SDL_Event evento;
        LeerEventos(evento, fin);
        Avanzar();
        Comer();
    }
};

TEST_F(Partida, TwoPressesInOneFrameTurnALongSerpentIntoItself) {
    PonerPartida({{300, 100}, {280, 100}, {260, 100}}, Derecha, 0, 0);
    ASSERT_TRUE(Empujar(Tecla(SDLK_UP)));
    ASSERT_TRUE(Empujar(Tecla(SDLK_LEFT)));
    bool fin = false;
    Fotograma(fin);
    EXPECT_EQ(LongitudSerpiente, 0);
    EXPECT_EQ(Serpiente[0].x, 320);
    EXPECT_EQ(Serpiente[0].y, 240);
}

TEST_F(Partida, TheFrameThatEndsTheGameStillUsesItsArrows) {
    PonerPartida({{300, 100}}, Derecha, 0, 0);
    ASSERT_TRUE(Empujar(Tecla(SDLK_ESCAPE)));
    ASSERT_TRUE(Empujar(Tecla(SDLK_UP)));
    bool fin = false;
    Fotograma(fin);
    EXPECT_TRUE(fin);
    EXPECT_EQ(LeerSerpiente(), (Celdas{{300, 80}}));
}

// At program start Ultimo is 0, 0 and nothing has moved: an apple placed under the start cell
// is eaten in the first frame and the new cell appears in the corner.
TEST_F(Partida, AnAppleUnderTheStartCellIsEatenInTheFirstFrame) {
    const unsigned semilla = SemillaConManzanaEnElCentro();
    Ultimo = SDL_Rect{};
    srand(semilla);
    Iniciar();
    bool fin = false;
    Fotograma(fin);
    EXPECT_EQ(LeerSerpiente(), (Celdas{{320, 240}, {0, 0}}));
    EXPECT_EQ(Puntos, 10);
    EXPECT_STREQ(Titulo, "Vorma -- Puntos: 10");
}

// What must hold after every phase; empty when all is well.
std::string Incumplido() {
    std::ostringstream fallo;
    if (Serpiente.size() != static_cast<size_t>(LongitudSerpiente) + 1)
        fallo << Serpiente.size() << " cells for LongitudSerpiente " << LongitudSerpiente << "; ";
    if (Puntos != 10 * LongitudSerpiente)
        fallo << "score " << Puntos << " for LongitudSerpiente " << LongitudSerpiente << "; ";
    if (Titulo != "Vorma -- Puntos: " + std::to_string(Puntos))
        fallo << "caption '" << Titulo << "'; ";
    if (Control != 0)
        fallo << "Control " << Control << "; ";
    const int rumbos[] = {Quieta, Arriba, Derecha, Abajo, Izquierda};
    if (std::find(std::begin(rumbos), std::end(rumbos), Direccion) == std::end(rumbos))
        fallo << "heading " << Direccion << "; ";
    if (Ultimo.w != 0 || Ultimo.h != 0 || Ultimo.x % 20 || Ultimo.y % 20)
        fallo << "Ultimo " << Ultimo.x << "," << Ultimo.y << "," << Ultimo.w << "," << Ultimo.h
              << "; ";
    for (size_t i = 0; i < Serpiente.size(); i++) {
        const Cuadro& c = Serpiente[i];
        if (c.w != 20 || c.h != 20 || c.x % 20 || c.y % 20 || c.x < 0 || c.x > 620 || c.y < 0 ||
            c.y > 460)
            fallo << "cell " << i << " at " << c.x << "," << c.y << " size " << c.w << "x" << c.h
                  << "; ";
    }
    if (Manzana.w != 20 || Manzana.h != 20 || Manzana.x % 20 || Manzana.y % 20 || Manzana.x < 0 ||
        Manzana.x > 600 || Manzana.y < 0 || Manzana.y > 440)
        fallo << "apple at " << Manzana.x << "," << Manzana.y << "; ";
    return fallo.str();
}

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

  private:
    static constexpr SDLKey Flechas[4] = {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT};
    // The heading each arrow turns straight back from, which the game refuses.
    static constexpr int Contrarios[4] = {Abajo, Izquierda, Arriba, Derecha};

    // Cells free to move into on the next moves: the body but its tail, which moves away.
    void MarcarCuerpo() {
        for (auto& fila : libre)
            fila.fill(true);
        for (int i = 0; i < LongitudSerpiente; i++)
            libre[Serpiente[i].y / 20][Serpiente[i].x / 20] = false;
    }

    // Free cells reachable from a cell, counted up to a limit: a move into a pocket smaller
    // than the serpent is a slow death.
    int Espacio(int columna, int fila, int limite) {
        auto visto = libre;
        int pila[32 * 24][2], n = 0, cuenta = 0;
        visto[fila][columna] = false;
        pila[n][0] = columna;
        pila[n++][1] = fila;
        while (n > 0 && cuenta < limite) {
            n--;
            const int c = pila[n][0], f = pila[n][1];
            cuenta++;
            const int vecinos[4][2] = {{c + 1, f}, {c - 1, f}, {c, f + 1}, {c, f - 1}};
            for (auto [vc, vf] : vecinos)
                if (vc >= 0 && vc < 32 && vf >= 0 && vf < 24 && visto[vf][vc]) {
                    visto[vf][vc] = false;
                    pila[n][0] = vc;
                    pila[n++][1] = vf;
                }
        }
        return cuenta;
    }

    SDLKey HaciaLaManzana() {
        const Cuadro& cabeza = Serpiente[0];
        const int dx[4] = {0, 20, 0, -20}, dy[4] = {-20, 0, 20, 0};
        MarcarCuerpo();
        int mejor = -1;
        // 64 bits on every target: a 32-bit long (armhf) cannot hold the bound.
        int64_t mejorValor = INT64_C(1) << 40;
        for (int d = 0; d < 4; d++) {
            const int x = cabeza.x + dx[d], y = cabeza.y + dy[d];
            if (Direccion == Contrarios[d])
                continue;
            if (x < 0 || x > 620 || y < 0 || y > 460 || !libre[y / 20][x / 20])
                continue;
            const int limite = LongitudSerpiente + 2;
            const int espacio = LongitudSerpiente > 8 ? Espacio(x / 20, y / 20, limite) : limite;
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

    std::array<std::array<bool, 32>, 24> libre;
    std::mt19937 azar;
};

// Replay a failure with VORMA_SEMILLA set to the seed it printed.
TEST_F(Partida, AMillionRandomFramesKeepTheGameWhole) {
    const char* dada = getenv("VORMA_SEMILLA");
    const unsigned semilla =
        dada ? static_cast<unsigned>(strtoul(dada, nullptr, 10))
             : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() %
                                     1000000007);
    RecordProperty("seed", std::to_string(semilla));
    srand(semilla);
    Iniciar();
    Jugador jugador(semilla);
    // Under valgrind a shorter game is enough: VORMA_FOTOGRAMAS sets the count.
    const char* cuantos = getenv("VORMA_FOTOGRAMAS");
    const long fotogramas = cuantos ? strtol(cuantos, nullptr, 10) : 1000000;
    int mayor = 0, comidas = 0, partidas = 0;
    bool fin = false;
    for (long fotograma = 0; fotograma < fotogramas; fotograma++) {
        jugador.Jugar();
        SDL_Event evento;
        LeerEventos(evento, fin);
        std::string fallo = Incumplido();
        ASSERT_EQ(fallo, "") << "after the drain, seed " << semilla << " frame " << fotograma;
        const int rumbo = Direccion;
        Avanzar();
        fallo = Incumplido();
        ASSERT_EQ(fallo, "") << "after the advance, seed " << semilla << " frame " << fotograma;
        // Only a new game sets the heading back to 0.
        partidas += rumbo != Quieta && Direccion == Quieta;
        const int tras = LongitudSerpiente;
        Comer();
        fallo = Incumplido();
        ASSERT_EQ(fallo, "") << "after eating, seed " << semilla << " frame " << fotograma;
        if (LongitudSerpiente != tras) {
            comidas++;
            for (int j = 1; j <= LongitudSerpiente; j++)
                ASSERT_EQ(Colision(Manzana, Serpiente[j]), 0)
                    << "new apple on cell " << j << ", seed " << semilla << " frame " << fotograma;
        }
        mayor = std::max(mayor, LongitudSerpiente);
    }
    EXPECT_FALSE(fin) << "the player never presses Escape";
    RecordProperty("longest", mayor);
    RecordProperty("apples", comidas);
    if (fotogramas >= 1000000) {
        EXPECT_GE(mayor, 60) << "the player should grow long serpents, seed " << semilla;
        EXPECT_GT(partidas, 10) << "the player should die now and then, seed " << semilla;
    }
}

} // namespace
