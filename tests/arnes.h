// arnes.h -- plays the built game in a private X server: key presses in, pixels and caption out

#ifndef VORMA_ARNES_H
#define VORMA_ARNES_H

#include "proceso.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Xlib's own header is kept out: its macros (None, Bool) clash with the test framework's names.
struct _XDisplay;
using Display = _XDisplay;
using Window = unsigned long;

// The 32 x 24 cells as the window shows them: 'n' black, 'b' white, 'v' green, '?' other,
// ' ' not looked at.
struct Vista {
    std::vector<std::string> filas;
    bool valida() const {
        return filas.size() == 24;
    }
    int Contar(char clase) const;
    std::vector<std::pair<int, int>> Donde(char clase) const; // (column, row)
    std::string Texto() const;
};

// Xvfb on a display number it picks itself.
class Servidor {
  public:
    Servidor();
    ~Servidor();
    bool Listo() const {
        return pantalla != nullptr;
    }
    const std::string& Nombre() const {
        return nombre;
    }
    Display* Conexion() const {
        return pantalla;
    }

  private:
    std::unique_ptr<Proceso> xvfb;
    std::string nombre;
    Display* pantalla = nullptr;
};

// The game, started in a server and found by its caption.
class Juego {
  public:
    Juego(Servidor& servidor, const std::string& binario, const std::string& carpetaSdl,
          const std::vector<std::string>& argumentos = {});
    bool EsperarVentana(int milisegundos);
    Window Ventana() const {
        return ventana;
    }
    std::pair<int, int> Tamano();
    std::string Titulo();
    // The whole board, or only some rows of it (the others left blank): a narrow look is a
    // quick one.
    Vista Mirar(int desde = 0, int filas = 24);
    // Looks until the view satisfies the test, or the time runs out; returns the last view.
    template <class Prueba> Vista MirarHasta(Prueba prueba, int milisegundos);
    void Pulsar(unsigned long keysym);
    void PedirCierre();
    Proceso& Hijo() {
        return *hijo;
    }

  private:
    Display* pantalla;
    std::unique_ptr<Proceso> hijo;
    Window ventana = 0;
};

template <class Prueba> Vista Juego::MirarHasta(Prueba prueba, int milisegundos) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    Vista v = Mirar();
    while (!prueba(v) && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        v = Mirar();
    }
    return v;
}

// Follows the head from one look to the next: the white cell that was not white before, or the
// only white cell there is; where no frame has passed, where it was.
std::pair<int, int> SeguirCabeza(const Vista& anterior, const Vista& v, std::pair<int, int> cabeza);

// Steers by what the window shows: across to the apple's column, then along it.
class Piloto {
  public:
    // One look at the board: follows the head and presses the arrow that leads to the apple.
    void Paso(Juego& juego, const Vista& v);
    std::pair<int, int> Cabeza() const {
        return cabeza;
    }

  private:
    Vista anterior;
    std::pair<int, int> cabeza{16, 12};
    unsigned long rumbo = 0;
};

// The window as a PNG file, for the README.
bool GuardarPng(Display* pantalla, Window ventana, const std::string& ruta);

#endif
