// fotogramas_test.cpp -- whole frames of play through SDL's event queue, and a long randomized game

#include "jugador.h"
#include "tablero.h"
#include "ventana.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace {

class Fotogramas : public VentanaFicticia {
  protected:
    static void Fotograma(bool& fin) {
        SDL_Event evento;
        LeerEventos(evento, fin);
        Avanzar();
        Comer();
    }
};

TEST_F(Fotogramas, TwoPressesInOneFrameTurnALongSerpentIntoItself) {
    PonerTablero({{300, 100}, {280, 100}, {260, 100}}, Derecha, 0, 0);
    ASSERT_TRUE(Empujar(Tecla(SDLK_UP)));
    ASSERT_TRUE(Empujar(Tecla(SDLK_LEFT)));
    bool fin = false;
    Fotograma(fin);
    EXPECT_EQ(LongitudSerpiente, 0);
    EXPECT_EQ(Serpiente[0].x, 320);
    EXPECT_EQ(Serpiente[0].y, 240);
}

TEST_F(Fotogramas, TheFrameThatEndsTheGameStillUsesItsArrows) {
    PonerTablero({{300, 100}}, Derecha, 0, 0);
    ASSERT_TRUE(Empujar(Tecla(SDLK_ESCAPE)));
    ASSERT_TRUE(Empujar(Tecla(SDLK_UP)));
    bool fin = false;
    Fotograma(fin);
    EXPECT_TRUE(fin);
    EXPECT_EQ(LeerSerpiente(), (Celdas{{300, 80}}));
}

// At program start Ultimo is 0, 0 and nothing has moved: an apple placed under the start cell
// is eaten in the first frame and the new cell appears in the corner.
TEST_F(Fotogramas, AnAppleUnderTheStartCellIsEatenInTheFirstFrame) {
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

// What must hold after every phase; empty when all is well. It runs three times a frame for a
// million frames, emulated too, so its text is built only for what fails.
std::string Incumplido() {
    using std::to_string;
    std::string fallo;
    if (Serpiente.size() != static_cast<size_t>(LongitudSerpiente) + 1)
        fallo += to_string(Serpiente.size()) + " cells for LongitudSerpiente " +
                 to_string(LongitudSerpiente) + "; ";
    if (Puntos != 10 * LongitudSerpiente)
        fallo += "score " + to_string(Puntos) + " for LongitudSerpiente " +
                 to_string(LongitudSerpiente) + "; ";
    if (Titulo != "Vorma -- Puntos: " + to_string(Puntos))
        fallo += std::string("caption '") + Titulo + "'; ";
    if (Control != 0)
        fallo += "Control " + to_string(Control) + "; ";
    const int rumbos[] = {Quieta, Arriba, Derecha, Abajo, Izquierda};
    if (std::find(std::begin(rumbos), std::end(rumbos), Direccion) == std::end(rumbos))
        fallo += "heading " + to_string(Direccion) + "; ";
    if (Ultimo.w != 0 || Ultimo.h != 0 || Ultimo.x % 20 || Ultimo.y % 20)
        fallo += "Ultimo " + to_string(Ultimo.x) + "," + to_string(Ultimo.y) + "," +
                 to_string(Ultimo.w) + "," + to_string(Ultimo.h) + "; ";
    for (size_t i = 0; i < Serpiente.size(); i++) {
        const Cuadro& c = Serpiente[i];
        if (c.w != 20 || c.h != 20 || c.x % 20 || c.y % 20 || c.x < 0 || c.x > 620 || c.y < 0 ||
            c.y > 460)
            fallo += "cell " + to_string(i) + " at " + to_string(c.x) + "," + to_string(c.y) +
                     " size " + to_string(c.w) + "x" + to_string(c.h) + "; ";
    }
    if (Manzana.w != 20 || Manzana.h != 20 || Manzana.x % 20 || Manzana.y % 20 || Manzana.x < 0 ||
        Manzana.x > 600 || Manzana.y < 0 || Manzana.y > 440)
        fallo += "apple at " + to_string(Manzana.x) + "," + to_string(Manzana.y) + "; ";
    return fallo;
}

// Replay a failure with VORMA_SEMILLA set to the seed it printed.
TEST_F(Fotogramas, AMillionRandomFramesKeepTheGameWhole) {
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
