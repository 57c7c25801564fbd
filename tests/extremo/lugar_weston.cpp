// lugar_weston.cpp -- weston nested in Xvfb: the game as its own Wayland client or through weston's
// Xwayland, found on weston's output by its board, and the workarounds weston needs

#include "xlib.h"

#include "carpeta.h"
#include "espera.h"
#include "lugar.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <signal.h>

#include <cstdlib>
#include <sstream>

namespace {

// The two differ in the game's display variables, and in how a press is known to have arrived:
// by the protocol log a Wayland client writes, or by the events of the game's Xwayland window.
class LugarWeston : public Lugar {
  public:
    explicit LugarWeston(bool nativo_) : nativo(nativo_) {
        if (conexion)
            listo = Levantar();
    }

    // weston goes before its runtime folder.
    ~LugarWeston() override {
        if (xwayland && derribado)
            Tolerar(xwayland);
        if (xwayland)
            Cerrar(xwayland);
        gestor.reset();
    }

    // A compositor still starting may never show a window: such a game is started again, with
    // a compositor of its own.
    int Reintentos() const override {
        return 2;
    }

    std::map<std::string, std::string> EntornoDelJuego() const override {
        std::map<std::string, std::string> entorno = Lugar::EntornoDelJuego();
        entorno["XDG_RUNTIME_DIR"] = carpeta->Ruta();
        if (!nativo) {
            entorno["DISPLAY"] = nombreXwayland;
            return entorno;
        }
        // No X server to fall back on; the protocol log is where the caption can be read.
        entorno["DISPLAY"] = "";
        entorno["WAYLAND_DISPLAY"] = "vorma";
        entorno["SDL_VIDEODRIVER"] = "wayland";
        entorno["WAYLAND_DEBUG"] = "client";
        return entorno;
    }

    bool Hallar(Proceso& hijo) override {
        if (xwayland && !ventana)
            ventana = BuscarPorNombre(xwayland, DefaultRootWindow(xwayland), "Vorma");
        return (ventana || nativo) && LeerTitulo(hijo).rfind("Vorma", 0) == 0 && BuscarTablero();
    }

    void Enfocar(Proceso& hijo) override {
        if (xwayland) {
            XSelectInput(xwayland, ventana, KeyPressMask | FocusChangeMask | PropertyChangeMask);
            // The focus may have come before it was asked to be told.
            Window foco;
            int como;
            XGetInputFocus(xwayland, &foco, &como);
            enfocado = foco == ventana;
        }
        Activar(hijo);
        XSync(conexion, False);
    }

    std::string LeerTitulo(Proceso& hijo) override {
        if (ventana)
            return Lugar::LeerTitulo(hijo);
        LeerProtocolo(hijo);
        return titulo;
    }

    // A compositor busy handing its keyboard over can lose a press, or give it to no window at
    // all. Where the game's side can be seen, a press it never got is sent again, after the
    // board is clicked on again; one it got and ignored is not.
    void Pulsar(unsigned long keysym, Proceso& hijo) override {
        const int antes = Recibidas(hijo);
        for (int vez = 0; vez < 5; vez++) {
            if (vez > 0)
                Activar(hijo);
            Lugar::Pulsar(keysym, hijo);
            if (antes < 0 ||
                EsperarHasta([&] { return Recibidas(hijo) > antes || !hijo.Vivo(); }, 1500))
                return;
        }
        perdidas++;
    }

    // A Wayland client's frames are its board's commits in the protocol log.
    int Fotogramas(Proceso& hijo) override {
        if (!nativo)
            return Lugar::Fotogramas(hijo);
        LeerProtocolo(hijo);
        return fotogramas;
    }

    std::string Perdidas() const override {
        if (perdidas == 0)
            return "";
        return "\n" + std::to_string(perdidas) +
               " key presses never reached the game's window, even after clicking on its board "
               "again: the compositor lost them";
    }

    bool VentanaX() const override {
        return !nativo;
    }

    // weston's Xwayland goes with it.
    bool Matar(int senal) override {
        derribado = true;
        kill(gestor->Pid(), senal);
        return EsperarHasta([&] { return !gestor->Vivo(); }, 10000);
    }

    // A Wayland client's error stream holds the protocol log, each of its lines begun with '['.
    std::string ErroresPropios(const std::string& errores) const override {
        if (!nativo)
            return errores;
        std::istringstream lineas(errores);
        std::string propios;
        for (std::string l; std::getline(lineas, l);)
            if (l.empty() || l[0] != '[')
                propios += l + "\n";
        return propios;
    }

    // weston shows a frame at its own next repaint, which blurs the game's pace.
    std::string SinRitmo() const override {
        return "drawn through a compositor";
    }

    int PuntosDeBarra() override {
        if (!fuente || oy < 12)
            return 0;
        // The output's bottom left corner shows the desktop's background.
        XWindowAttributes a;
        XGetWindowAttributes(conexion, fuente, &a);
        XImage* fondo = XGetImage(conexion, fuente, 2, a.height - 3, 1, 1, AllPlanes, ZPixmap);
        XImage* barra =
            XGetImage(conexion, fuente, ox, oy - 12, ResolucionX, 1, AllPlanes, ZPixmap);
        int propios = 0;
        if (fondo && barra) {
            const unsigned long alFondo = XGetPixel(fondo, 0, 0) & 0xffffff;
            for (int i = 0; i < ResolucionX; i++) {
                const unsigned long px = XGetPixel(barra, i, 0) & 0xffffff;
                propios += px != alFondo && px != 0;
            }
        }
        if (fondo)
            XDestroyImage(fondo);
        if (barra)
            XDestroyImage(barra);
        return propios;
    }

    void Soltar() override {
        Lugar::Soltar();
        leido = 0;
        pendiente.clear();
        titulo.clear();
        tablero.clear();
        recibidas = 0;
        enfocado = false;
    }

  protected:
    Display* DeLaVentana() const override {
        return xwayland ? xwayland : conexion;
    }

  private:
    bool Levantar();
    bool BuscarTablero();
    void LeerProtocolo(Proceso& hijo);
    void LeerXwayland();
    int Recibidas(Proceso& hijo);
    bool CursorEnElTablero();
    bool ConTeclado(Proceso& hijo);
    void Activar(Proceso& hijo);

    const bool nativo;
    std::optional<CarpetaTemporal> carpeta;
    Window ventanaWeston = 0; // weston's window in the X server, which shows its whole output
    std::string nombreXwayland;
    Display* xwayland = nullptr;
    bool derribado = false;
    size_t leido = 0;      // bytes of the protocol log read so far
    std::string pendiente; // the part of its last line not yet ended
    std::string titulo;
    std::string tablero;   // the request that commits the board's surface, once seen
    int recibidas = 0;     // key presses the game has been seen to get
    int perdidas = 0;      // presses it never got, however often they were sent
    bool enfocado = false; // whether the game has the keyboard, as its side last told
};

bool LugarWeston::Levantar() {
    // A runtime folder of its own, as a login session would give: private to its owner.
    carpeta.emplace("vorma-wayland");
    gestor = std::make_unique<Proceso>(
        std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                                 "--width=800", "--height=640", "--socket=vorma", "--idle-time=0"},
        std::map<std::string, std::string>{{"DISPLAY", nombre},
                                           {"XDG_RUNTIME_DIR", carpeta->Ruta()},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"WAYLAND_DEBUG", ""}});
    // weston names its window in its log, not in the window's WM_NAME.
    const std::string marcaVentana = ", window id ",
                      marcaXwayland = "xserver listening on display ";
    bool arriba = EsperarHasta(
        [&] {
            const std::string log = gestor->Errores();
            const size_t id = log.find(marcaVentana);
            if (id != std::string::npos)
                ventanaWeston = strtoul(log.c_str() + id + marcaVentana.size(), nullptr, 10);
            const size_t en = log.find(marcaXwayland);
            if (en != std::string::npos) {
                const size_t desde = en + marcaXwayland.size();
                nombreXwayland = log.substr(desde, log.find('\n', en) - desde);
            }
            return (ventanaWeston && !nombreXwayland.empty()) || !gestor->Vivo();
        },
        15000);
    // Windows are placed and focused by the desktop shell, up once it draws the background.
    arriba = arriba && gestor->Vivo() &&
             EsperarHasta([&] { return FondoPintado(conexion, ventanaWeston); }, 15000);
    if (!arriba || nativo)
        return arriba;
    // Xwayland starts with its first client, and its window manager, like any other, may drop
    // the windows mapped while it starts. The connection stays open for the game's window.
    xwayland = XOpenDisplay(nombreXwayland.c_str());
    return xwayland && GestorAtiende(xwayland);
}

// On a compositor's output the board is found by its one white cell, the head in the middle
// of a new game; the board must then read as black, white and green cells only.
bool LugarWeston::BuscarTablero() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(conexion, ventanaWeston, &a))
        return false;
    // The compositor draws its cursor over whatever lies under it.
    XWarpPointer(conexion, None, ventanaWeston, 0, 0, 0, 0, 1, a.height - 2);
    XSync(conexion, False);
    XImage* img = XGetImage(conexion, ventanaWeston, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!img)
        return false;
    auto blanco = [&](int x, int y) { return ClaseDePixel(XGetPixel(img, x, y), img) == 'b'; };
    // The head's cell starts half a board in from the board's corner, and the whole board is on
    // the output: no cell nearer the output's edges can be it. The rows looked along are one
    // pixel less than a cell apart, so that no cell fits between two of them.
    const int mitadX = ResolucionX / 2, mitadY = ResolucionY / 2, lado = LadoCelda;
    bool hallado = false;
    for (int y = mitadY + 1; y + mitadY <= a.height && !hallado; y += lado - 1)
        for (int x = mitadX + 1; x + mitadX <= a.width && !hallado; x++) {
            if (!blanco(x, y))
                continue;
            int x0 = x, y0 = y;
            while (x0 > 0 && blanco(x0 - 1, y))
                x0--;
            while (y0 > 0 && blanco(x, y0 - 1))
                y0--;
            bool celda = x0 >= mitadX && y0 >= mitadY;
            for (int j = 0; j < lado && celda; j++)
                for (int i = 0; i < lado && celda; i++)
                    celda = blanco(x0 + i, y0 + j);
            if (celda && !blanco(x0 + lado, y0) && !blanco(x0, y0 + lado)) {
                ox = x0 - mitadX;
                oy = y0 - mitadY;
                hallado = true;
            }
            x = x0 + lado;
        }
    XDestroyImage(img);
    if (!hallado)
        return false;
    fuente = ventanaWeston;
    const Vista v = Mirar(0, Filas);
    if (!v.Valida() || v.Contar('?') != 0 || v.Contar('b') < 1) {
        fuente = 0;
        return false;
    }
    return true;
}

// A Wayland client's protocol log, read on from where the last look stopped; each message is
// one line. It gives the last title the game gave the compositor, the frames it has committed
// (SDL 2 gives the compositor a title only when it changes), how many key presses the
// compositor has handed the game, and whether the game last had the keyboard.
void LugarWeston::LeerProtocolo(Proceso& hijo) {
    const std::string nuevo = hijo.Errores(static_cast<std::streamoff>(leido));
    leido += nuevo.size();
    pendiente += nuevo;
    const size_t hasta = pendiente.rfind('\n');
    if (hasta == std::string::npos)
        return;
    std::istringstream lineas(pendiente.substr(0, hasta));
    const std::string marca = "set_title(\"";
    // The board's surface is the one damaged whole, at the window's size; each frame commits
    // it once, changed or not.
    const std::string entero = ".damage_buffer(0, 0, " + std::to_string(ResolucionX) + ", " +
                               std::to_string(ResolucionY) + ")";
    auto es = [](const std::string& l, const char* objeto, const char* mensaje) {
        return l.find(objeto) != std::string::npos && l.find(mensaje) != std::string::npos;
    };
    for (std::string l; std::getline(lineas, l);) {
        const size_t en = l.find(marca);
        const size_t fin = l.rfind("\")");
        if (en != std::string::npos && fin != std::string::npos && fin >= en + marca.size())
            titulo = l.substr(en + marca.size(), fin - en - marca.size());
        const size_t superficie = l.find(" -> wl_surface@");
        if (tablero.empty() && superficie != std::string::npos &&
            l.find(entero) != std::string::npos)
            tablero = l.substr(superficie, l.find('.', superficie) - superficie) + ".commit()";
        fotogramas += !tablero.empty() && l.find(tablero) != std::string::npos;
        // Events come in without the " -> " of the game's own requests.
        if (l.find(" -> ") != std::string::npos)
            continue;
        // wl_keyboard.key(serial, time, key, state), state 1 for a press.
        if (es(l, " wl_keyboard@", ".key(") && l.size() >= 4 &&
            l.compare(l.size() - 4, 4, ", 1)") == 0)
            recibidas++;
        if (es(l, " wl_keyboard@", ".enter(") || es(l, " wl_keyboard@", ".leave("))
            enfocado = l.find(".enter(") != std::string::npos;
    }
    pendiente.erase(0, hasta + 1);
}

// The game's Xwayland window's events, asked for on this connection too: the same key
// presses and focus changes come here as well.
void LugarWeston::LeerXwayland() {
    XEvent e;
    while (XCheckWindowEvent(xwayland, ventana, KeyPressMask | FocusChangeMask, &e)) {
        if (e.type == KeyPress)
            recibidas++;
        else if (e.xfocus.detail != NotifyPointer)
            enfocado = e.type == FocusIn;
    }
}

// weston draws its cursor over the board's first cells while the pointer is where Activar puts
// it, and over none of them once it has gone: no cell of a board is of another colour.
bool LugarWeston::CursorEnElTablero() {
    return Mirar(0, 2).Contar('?') > 0;
}

// Presses that reached the game so far; -1 where that cannot be seen.
int LugarWeston::Recibidas(Proceso& hijo) {
    if (nativo)
        LeerProtocolo(hijo);
    else if (xwayland && ventana)
        LeerXwayland();
    else
        return -1;
    return recibidas;
}

// Whether weston has given the game the keyboard, as the game's side tells.
bool LugarWeston::ConTeclado(Proceso& hijo) {
    Recibidas(hijo);
    return enfocado;
}

// Keys reach a compositor through its window, and it hands them to the window it has
// activated: a click on the board makes sure it is the game's, as a player's would (the game
// ignores the mouse). The pointer then waits in a corner of the desktop, where the
// compositor's cursor hides no cell. Each step waits until weston shows it has taken it, by
// its cursor or by the game's focus; one that never shows is left to the press's own check.
// weston's X11 backend follows the X pointer by its relative motion from where it last came
// into the compositor's window, and loses its place at the output's edges, after which a click
// lands elsewhere (on its panel): the pointer first goes out of that window and comes back in,
// so that weston takes its place afresh.
void LugarWeston::Activar(Proceso& hijo) {
    XSetInputFocus(conexion, fuente, RevertToPointerRoot, CurrentTime);
    const int pantallaX = DefaultScreen(conexion);
    XWarpPointer(conexion, None, DefaultRootWindow(conexion), 0, 0, 0, 0,
                 DisplayWidth(conexion, pantallaX) - 1, DisplayHeight(conexion, pantallaX) - 1);
    XSync(conexion, False);
    // The leaving is not waited for: weston reads it before the coming back in, from the same
    // connection, and the cursor drawn where the pointer came back in shows both were taken.
    XWarpPointer(conexion, None, fuente, 0, 0, 0, 0, ox + 10, oy + 10);
    XSync(conexion, False);
    EsperarHasta([&] { return CursorEnElTablero(); }, 2000);
    XTestFakeButtonEvent(conexion, 1, True, CurrentTime);
    XTestFakeButtonEvent(conexion, 1, False, CurrentTime);
    XSync(conexion, False);
    EsperarHasta([&] { return ConTeclado(hijo); }, 2000);
    XWindowAttributes a;
    XGetWindowAttributes(conexion, fuente, &a);
    XWarpPointer(conexion, None, fuente, 0, 0, 0, 0, 1, a.height - 2);
    XSync(conexion, False);
    EsperarHasta([&] { return !CursorEnElTablero(); }, 2000);
}

std::string FaltaWeston() {
    return Existe("/usr/bin/weston") ? "" : "weston is not installed";
}

} // namespace

// A Wayland client draws its title bar itself (through libdecor's plugin); an X client's is
// weston's.
const TipoDeLugar WestonWayland{
    FaltaWeston, []() -> std::unique_ptr<Lugar> { return std::make_unique<LugarWeston>(true); },
    true};

const TipoDeLugar WestonXwayland{
    [] {
        const std::string falta = FaltaWeston();
        if (falta.empty() && !Existe("/usr/bin/Xwayland"))
            return std::string("xwayland is not installed");
        return falta;
    },
    []() -> std::unique_ptr<Lugar> { return std::make_unique<LugarWeston>(false); }, false};
