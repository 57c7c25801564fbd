// lugar.h -- the places the game is played in, each one object: a private Xvfb, bare, with
// openbox, or with weston nested in it, and the Windows build under Wine

#ifndef VORMA_LUGAR_H
#define VORMA_LUGAR_H

#include "implementaciones.h"
#include "proceso.h"
#include "vista.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Xlib's own header is kept out: its macros (None, Bool) clash with the test framework's names.
struct _XDisplay;
using Display = _XDisplay;
using Window = unsigned long;

// Where a player runs the game, with its servers started: what the game is given, and how it
// is found, pressed, looked at, closed and cut off. One game at a time; Soltar forgets it.
class Lugar {
  public:
    virtual ~Lugar();
    bool Listo() const {
        return conexion != nullptr && listo;
    }
    // What went wrong while starting, for the failure message.
    virtual std::string Motivo() const;
    // The X server the board is read from.
    Display* Conexion() const {
        return conexion;
    }

    // How often a game that shows no window is started again, each time in a place of its own.
    virtual int Reintentos() const {
        return 0;
    }
    virtual std::map<std::string, std::string> EntornoDelJuego() const;
    // The command that runs the game: the binary given, or Binario(), itself; a place that runs
    // another system's build names its own.
    virtual std::vector<std::string> Programa(const std::string& binario) const;
    // One try at finding the game's window and its board; true once both are found.
    virtual bool Hallar(Proceso& hijo) = 0;
    // Gives the found window the keyboard.
    virtual void Enfocar(Proceso& hijo) = 0;
    virtual std::string LeerTitulo(Proceso& hijo);
    // Frames the game has shown since its window was found, counted by the caption it sets
    // before every flip, changed or not: where the board stands still they tell that frames
    // went by. -1 where they cannot be counted.
    virtual int Fotogramas(Proceso& hijo);
    // Sends the key through XTEST, as a keyboard would.
    virtual void Pulsar(unsigned long keysym, Proceso& hijo);
    // Two keys pressed and let go one after the other in one go, as quick fingers would: the
    // game nearly always finds both among one frame's events.
    void PulsarJuntas(unsigned long primera, unsigned long segunda);
    // For a failure message: the presses that never reached the game, or nothing.
    virtual std::string Perdidas() const {
        return "";
    }
    // The whole board, or only some rows of it (the others left blank): a narrow look is a
    // quick one.
    Vista Mirar(int desde, int filas);
    // The game's X window's size; nothing where the game has no X window.
    std::optional<std::pair<int, int>> Tamano();
    // The game's own X window, in the X server or in Xwayland; 0 where it has none.
    Window Ventana() const {
        return ventana;
    }
    // Whether the game's window is an X window, which a window manager can be asked to close.
    virtual bool VentanaX() const {
        return true;
    }
    // What a window manager sends when the player closes the window; false where there is no
    // X window to send it to.
    bool PedirCierre();
    // Whether a window manager here closes a window of its own accord, as a pager or a title
    // bar button asks it to.
    virtual bool GestorCierra() const {
        return false;
    }
    // That close, given the window's caption; false where it cannot be asked for.
    virtual bool CerrarConGestor(const std::string& /*titulo*/) {
        return false;
    }
    // Cuts the game's connection to its X server, as xkill does; false where there is no X
    // window.
    bool Cortar();
    // Takes the game's display away with the signal. Our connections to what was killed may
    // break from then on without ending the tests. True once the killed process has ended.
    virtual bool Matar(int senal) = 0;
    // What the game wrote on its error stream, less what the place had it write there.
    virtual std::string ErroresPropios(const std::string& errores) const {
        return errores;
    }
    // Why the game's pace cannot be timed from its frames here, or nothing.
    virtual std::string SinRitmo() const {
        return "";
    }
    // How many pixels of the row just above the board are neither the desktop's background nor
    // black, as a title bar's would be.
    virtual int PuntosDeBarra() {
        return 0;
    }
    virtual void Soltar();

  protected:
    Lugar();
    Display* conexion = nullptr;
    std::string nombre; // the X server's display name
    std::unique_ptr<Proceso> xvfb, gestor;
    bool listo = false;
    // The connection the game's own X window is on: Xwayland's, or the server's.
    virtual Display* DeLaVentana() const {
        return conexion;
    }
    Window ventana = 0;
    Window fuente = 0;  // the window the board is read from
    int fotogramas = 0; // the game's window's captions seen so far
    int ox = 0, oy = 0; // where the board lies in it
};

// A kind of place: what this machine lacks for it, or nothing; its servers started; and
// whether the game draws its window's title bar itself, caption and all.
struct TipoDeLugar {
    std::string (*falta)();
    std::unique_ptr<Lugar> (*crear)();
    bool barraPropia;
};

// Bare Xvfb and Xvfb with openbox (lugar_x.cpp); weston nested in Xvfb, with the game as its
// own Wayland client or through weston's Xwayland (lugar_weston.cpp); the Windows build under Wine
// in Xvfb with openbox (lugar_wine.cpp).
extern const TipoDeLugar XDesnudo, XConOpenbox, WestonWayland, WestonXwayland, WineConOpenbox;

// A scenario: one kind of place with one SDL build played in it, a row of the real games'
// tables, which starts a Lugar of its kind for each case.
struct Escenario {
    const char* nombre;
    const TipoDeLugar* tipo;
    Implementacion sdl;
};

inline void PrintTo(const Escenario& e, std::ostream* os) {
    *os << e.nombre;
}

// Every SDL build in every place it is played in: classic SDL speaks X11 only, so it meets
// Wayland through Xwayland; sdl12-compat's SDL 2 is a Wayland client of its own. The Windows
// build carries its classic SDL inside, and is played under Wine.
inline constexpr Escenario Escenarios[] = {
    {"classic", &XDesnudo, Clasica},
    {"compat", &XDesnudo, Compat},
    {"openbox_classic", &XConOpenbox, Clasica},
    {"openbox_compat", &XConOpenbox, Compat},
    {"xwayland_classic", &WestonXwayland, Clasica},
    {"wayland_compat", &WestonWayland, Compat},
    {"wine", &WineConOpenbox, Clasica},
};

// A place only the display's loss is tried in: sdl12-compat reaches Xwayland when told to speak
// X11, as a game run with SDL_VIDEODRIVER=x11 does; the harness gives it no Wayland socket it
// could take instead.
inline constexpr Escenario OtrosEscenarios[] = {{"xwayland_compat", &WestonXwayland, Compat}};

// The scenario of that name in Escenarios or OtrosEscenarios; the tests' own tables name theirs.
const Escenario& EscenarioLlamado(const std::string& nombre);

// What an environment lacks on this machine, or nothing.
std::string Falta(const Escenario& e);

// Whether the program a place needs is installed there, as a kind's falta asks.
bool Existe(const char* ruta);

#endif
