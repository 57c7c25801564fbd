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

// Where a player runs the game: a bare X server, one with a window manager, or a Wayland
// compositor nested in an X server, with the game as its own Wayland client (sdl12-compat) or
// through the compositor's Xwayland (classic SDL).
enum class Escritorio { Xvfb, Openbox, Wayland, Xwayland };

// Where the game's frames reach the X server only through a compositor's output.
inline bool EnCompositor(Escritorio e) {
    return e == Escritorio::Wayland || e == Escritorio::Xwayland;
}

struct Entorno {
    const char* nombre;
    Escritorio escritorio;
    Implementacion sdl;
};

inline void PrintTo(const Entorno& e, std::ostream* os) {
    *os << e.nombre;
}

// Every SDL build in every place it is played in: classic SDL speaks X11 only, so it meets
// Wayland through Xwayland; sdl12-compat's SDL 2 is a Wayland client of its own.
inline const Entorno Entornos[] = {
    {"classic", Escritorio::Xvfb, Implementaciones[0]},
    {"compat", Escritorio::Xvfb, Implementaciones[1]},
    {"openbox_classic", Escritorio::Openbox, Implementaciones[0]},
    {"openbox_compat", Escritorio::Openbox, Implementaciones[1]},
    {"xwayland_classic", Escritorio::Xwayland, Implementaciones[0]},
    {"wayland_compat", Escritorio::Wayland, Implementaciones[1]},
};

// What an environment lacks on this machine, or nothing.
std::string FaltaEntorno(const Entorno& e);

// Xvfb on a display number it picks itself, with a window manager or a compositor in it.
class Servidor {
  public:
    explicit Servidor(Escritorio escritorio = Escritorio::Xvfb);
    ~Servidor();
    bool Listo() const {
        return pantalla != nullptr && listo;
    }
    const std::string& Nombre() const {
        return nombre;
    }
    Display* Conexion() const {
        return pantalla;
    }
    Escritorio Tipo() const {
        return escritorio;
    }
    // The compositor's window in the X server, which shows its whole output.
    Window Salida() const {
        return salida;
    }
    const std::string& CarpetaWayland() const {
        return carpetaWayland;
    }
    // The Xwayland display the compositor starts for X clients.
    const std::string& NombreXwayland() const {
        return nombreXwayland;
    }
    // What went wrong while starting, for the failure message.
    std::string Motivo() const;
    // Takes the game's display away with the signal: the X server, or under a compositor the
    // compositor, whose Xwayland goes with it. Our connections to what was killed may break
    // from then on without ending the tests. True once the killed process has ended.
    bool Matar(int senal);
    bool Derribado() const {
        return derribado;
    }

  private:
    Escritorio escritorio;
    std::unique_ptr<Proceso> xvfb, gestor;
    std::string nombre, carpetaWayland, nombreXwayland;
    Display* pantalla = nullptr;
    Window salida = 0;
    bool listo = false;
    bool derribado = false;
};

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
    Vista Mirar(int desde = 0, int filas = 24);
    // Looks until the view satisfies the test, or the time runs out; returns the last view.
    template <class Prueba> Vista MirarHasta(Prueba prueba, int milisegundos);
    // Sends the key through XTEST, as a keyboard would; on a compositor, until the game gets it.
    void Pulsar(unsigned long keysym);
    // For a failure message: the presses a compositor lost for good, or nothing.
    std::string Perdidas() const;
    // What a window manager sends when the player closes the window; false where there is no
    // X window to send it to.
    bool PedirCierre();
    // The window manager's own close, as a pager or a title bar button asks for it.
    bool CerrarConGestor();
    // Cuts the game's connection to its X server, as xkill does; false where there is no X
    // window.
    bool Cortar();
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
    int perdidas = 0;  // presses it never got, however often they were sent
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
    std::pair<int, int> cabeza{16, 12}, quieta{16, 12};
    std::chrono::steady_clock::time_point desde = std::chrono::steady_clock::now();
    unsigned long rumbo = 0;
};

// The window as a PNG file, for the README.
bool GuardarPng(Display* pantalla, Window ventana, const std::string& ruta);

#endif
