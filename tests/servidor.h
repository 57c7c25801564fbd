// servidor.h -- the places the game is played in: a private Xvfb, bare, with openbox, or with
// weston nested in it

#ifndef VORMA_SERVIDOR_H
#define VORMA_SERVIDOR_H

#include "carpeta.h"
#include "implementaciones.h"
#include "proceso.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// Xlib's own header is kept out: its macros (None, Bool) clash with the test framework's names.
struct _XDisplay;
using Display = _XDisplay;
using Window = unsigned long;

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
    {"classic", Escritorio::Xvfb, Clasica},
    {"compat", Escritorio::Xvfb, Compat},
    {"openbox_classic", Escritorio::Openbox, Clasica},
    {"openbox_compat", Escritorio::Openbox, Compat},
    {"xwayland_classic", Escritorio::Xwayland, Clasica},
    {"wayland_compat", Escritorio::Wayland, Compat},
};

// What an environment lacks on this machine, or nothing.
std::string Falta(const Entorno& e);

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
    std::string CarpetaWayland() const {
        return carpetaWayland ? carpetaWayland->Ruta() : "";
    }
    // The Xwayland display the compositor starts for X clients.
    const std::string& NombreXwayland() const {
        return nombreXwayland;
    }
    // What went wrong while starting, for the failure message.
    std::string Motivo() const;

  private:
    bool IniciarOpenbox();
    bool IniciarWeston();
    Escritorio escritorio;
    std::unique_ptr<Proceso> xvfb, gestor;
    std::string nombre, nombreXwayland;
    std::optional<CarpetaTemporal> carpetaWayland;
    Display* pantalla = nullptr;
    Window salida = 0;
    bool listo = false;
};

#endif
