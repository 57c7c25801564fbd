// juego_real.h -- the built game in a private server: key presses in, pixels and caption out

#ifndef VORMA_JUEGO_REAL_H
#define VORMA_JUEGO_REAL_H

#include "espera.h"
#include "implementaciones.h"
#include "proceso.h"
#include "servidor.h"
#include "vista.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The game, started in a server and found by its caption, or on a compositor's output by its
// board.
class Juego {
  public:
    Juego(Servidor& servidor, const std::string& binario, const Implementacion& sdl,
          const std::vector<std::string>& argumentos = {});
    ~Juego();
    bool EsperarVentana(int milisegundos);
    // The game's own X window, in the X server or in Xwayland; 0 for a Wayland client.
    Window Ventana() const {
        return ventana;
    }
    std::pair<int, int> Tamano();
    std::string Titulo();
    // The whole board, or only some rows of it (the others left blank): a narrow look is a
    // quick one.
    Vista Mirar(int desde = 0, int filas = Filas);
    // Looks until the view satisfies the test, or the time runs out; returns the last view.
    template <class Prueba> Vista MirarHasta(Prueba prueba, int milisegundos);
    // Sends the key through XTEST, as a keyboard would; on a compositor, until the game gets it.
    void Pulsar(unsigned long keysym);
    // What a window manager sends when the player closes the window; false where there is no
    // X window to send it to.
    bool PedirCierre();
    // The window manager's own close, as a pager or a title bar button asks for it.
    bool CerrarConGestor();
    // On a compositor's output: how many pixels of the row just above the board are neither
    // the desktop's background nor black, as a title bar's would be.
    int PuntosDeBarra();
    // Where the board lies in the window that shows it.
    std::pair<int, int> Origen() const {
        return {ox, oy};
    }
    Proceso& Hijo() {
        return *hijo;
    }

  private:
    // The connection the game's own X window is on: Xwayland's, or the server's.
    Display* DeLaVentana() const;
    bool BuscarTablero();
    void LeerProtocolo();
    void Activar();
    int Recibidas();
    Servidor& servidor;
    Display* pantalla;
    Display* xwayland = nullptr;
    std::unique_ptr<Proceso> hijo;
    Window ventana = 0, fuente = 0;
    int ox = 0, oy = 0;
    size_t leido = 0;      // bytes of the protocol log read so far
    std::string pendiente; // the part of its last line not yet ended
    std::string titulo;
    int recibidas = 0; // key presses the game has been seen to get
};

template <class Prueba> Vista Juego::MirarHasta(Prueba prueba, int milisegundos) {
    Vista v;
    EsperarHasta(
        [&] {
            v = Mirar();
            return prueba(v);
        },
        milisegundos, 2);
    return v;
}

#endif
