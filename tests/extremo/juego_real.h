// juego_real.h -- the built game in a place of its own: key presses in, pixels and caption out

#ifndef VORMA_JUEGO_REAL_H
#define VORMA_JUEGO_REAL_H

#include "espera.h"
#include "implementaciones.h"
#include "lugar.h"
#include "proceso.h"
#include "vista.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Empty where the game and the harness run at full speed; else why a time says nothing.
std::string SinCronometro();

// The pause between looks that wait for the board to change: a slowed game's frames take 85 ms
// and more, and each look is slowed too, so looking every 25 ms at least leaves it the cores.
int PausaEntreMiradas(int milisegundos);

// The game, started in a place and found there, on Binario() unless told another.
class Juego {
  public:
    Juego(Lugar& lugar, const Implementacion& sdl, const std::vector<std::string>& argumentos = {},
          const std::string& binario = "");
    ~Juego();
    bool EsperarVentana(int milisegundos);
    Window Ventana() const {
        return lugar.Ventana();
    }
    std::optional<std::pair<int, int>> Tamano() {
        return lugar.Tamano();
    }
    std::string LeerTitulo() {
        return lugar.LeerTitulo(*hijo);
    }
    int Fotogramas() {
        return lugar.Fotogramas(*hijo);
    }
    Vista Mirar(int desde = 0, int filas = Filas) {
        return lugar.Mirar(desde, filas);
    }
    // Looks until the view satisfies the test, or the time runs out; returns the last view.
    template <class Prueba> Vista MirarHasta(Prueba prueba, int milisegundos);
    void Pulsar(unsigned long keysym) {
        lugar.Pulsar(keysym, *hijo);
    }
    void PulsarJuntas(unsigned long primera, unsigned long segunda) {
        lugar.PulsarJuntas(primera, segunda);
    }
    std::string Perdidas() const {
        return lugar.Perdidas();
    }
    bool PedirCierre() {
        return lugar.PedirCierre();
    }
    bool CerrarConGestor() {
        return lugar.CerrarConGestor(LeerTitulo());
    }
    bool Cortar() {
        return lugar.Cortar();
    }
    int PuntosDeBarra() {
        return lugar.PuntosDeBarra();
    }
    // What the game itself wrote on its error stream.
    std::string Errores() const {
        return lugar.ErroresPropios(hijo->Errores());
    }
    Proceso& Hijo() {
        return *hijo;
    }

  private:
    Lugar& lugar;
    std::unique_ptr<Proceso> hijo;
};

template <class Prueba> Vista Juego::MirarHasta(Prueba prueba, int milisegundos) {
    Vista v;
    EsperarHasta(
        [&] {
            v = Mirar();
            return prueba(v);
        },
        milisegundos, PausaEntreMiradas(2));
    return v;
}

// A place of the environment's kind with the game started in it, its window found.
struct Partida {
    std::unique_ptr<Lugar> lugar;
    std::unique_ptr<Juego> juego;
};

// The end of what a game wrote: a Wayland client's protocol log is long, and its last lines
// tell how it ended.
std::string FinalDelTexto(const std::string& texto);

// Starts the game afresh in a new place, as often as the place's kind allows another try;
// empty once its window is found, else what went wrong. A game left in the partida before
// ends first.
std::string Empezar(const Escenario& escenario, Partida& partida,
                    const std::vector<std::string>& argumentos = {});

// Empezar, then the first board with its apple, in inicio, and the score at 0. A game whose apple
// was drawn under its head and eaten at once (docs/tests.md#the-games-chance) is started again
// in a later second, with a new seed: the seed is the second the game starts in. Empty once such
// a board is seen, else what went wrong.
std::string EmpezarEnCero(const Escenario& escenario, Partida& partida, Vista& inicio,
                          const std::vector<std::string>& argumentos = {});

#endif
