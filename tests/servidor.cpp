// servidor.cpp -- starts Xvfb on a display number it picks, and openbox or weston in it

#include "xlib.h"

#include "servidor.h"

#include "espera.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool Existe(const char* ruta) {
    return access(ruta, X_OK) == 0;
}

} // namespace

std::string Falta(const Entorno& e) {
    const std::string falta = Falta(e.sdl);
    if (!falta.empty())
        return falta;
    if (e.escritorio == Escritorio::Openbox && !Existe("/usr/bin/openbox"))
        return "openbox is not installed";
    if (e.escritorio == Escritorio::Openbox && !Existe("/usr/bin/wmctrl"))
        return "wmctrl is not installed";
    const bool compositor = EnCompositor(e.escritorio);
    if (compositor && !Existe("/usr/bin/weston"))
        return "weston is not installed";
    if (e.escritorio == Escritorio::Xwayland && !Existe("/usr/bin/Xwayland"))
        return "xwayland is not installed";
    return "";
}

Servidor::Servidor(Escritorio tipo) : escritorio(tipo) {
    XSetErrorHandler(IgnorarError);
    // -displayfd writes the display number it chose to our standard output. VORMA_XVFB names
    // another Xvfb: a foreign architecture's own, of the game's byte order.
    const char* otro = getenv("VORMA_XVFB");
    xvfb = std::make_unique<Proceso>(std::vector<std::string>{otro ? otro : "/usr/bin/Xvfb",
                                                              "-displayfd", "1", "-screen", "0",
                                                              "1280x1024x24", "-nolisten", "tcp"},
                                     std::map<std::string, std::string>{});
    EsperarHasta(
        [&] {
            const std::string s = xvfb->Salida();
            return !xvfb->Vivo() || (!s.empty() && s.back() == '\n');
        },
        10000);
    const std::string s = xvfb->Salida();
    if (s.empty() || s.back() != '\n')
        return;
    nombre = ":" + s.substr(0, s.size() - 1);
    pantalla = XOpenDisplay(nombre.c_str());
    if (!pantalla)
        return;
    switch (escritorio) {
    case Escritorio::Xvfb:
        listo = true;
        break;
    case Escritorio::Openbox:
        listo = IniciarOpenbox();
        break;
    case Escritorio::Wayland:
    case Escritorio::Xwayland:
        listo = IniciarWeston();
        break;
    }
}

bool Servidor::IniciarOpenbox() {
    gestor =
        std::make_unique<Proceso>(std::vector<std::string>{"openbox"},
                                  std::map<std::string, std::string>{
                                      {"DISPLAY", nombre}, {"XDG_CONFIG_HOME", "/nonexistent"}});
    return EsperarHasta([&] { return HayGestor(pantalla); }, 10000) && GestorAtiende(pantalla);
}

bool Servidor::IniciarWeston() {
    // A runtime folder of its own, as a login session would give: private to its owner.
    carpetaWayland.emplace("vorma-wayland");
    gestor = std::make_unique<Proceso>(
        std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                                 "--width=800", "--height=640", "--socket=vorma", "--idle-time=0"},
        std::map<std::string, std::string>{{"DISPLAY", nombre},
                                           {"XDG_RUNTIME_DIR", carpetaWayland->Ruta()},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"WAYLAND_DEBUG", ""}});
    // weston names its window in its log, not in the window's WM_NAME.
    const std::string marcaVentana = ", window id ",
                      marcaXwayland = "xserver listening on display ";
    bool listo = EsperarHasta(
        [&] {
            const std::string log = gestor->Errores();
            const size_t id = log.find(marcaVentana);
            if (id != std::string::npos)
                salida = strtoul(log.c_str() + id + marcaVentana.size(), nullptr, 10);
            const size_t en = log.find(marcaXwayland);
            if (en != std::string::npos) {
                const size_t desde = en + marcaXwayland.size();
                nombreXwayland = log.substr(desde, log.find('\n', en) - desde);
            }
            return (salida && !nombreXwayland.empty()) || !gestor->Vivo();
        },
        15000);
    // Windows are placed and focused by the desktop shell, up once it draws the background.
    listo = listo && gestor->Vivo() &&
            EsperarHasta([&] { return FondoPintado(pantalla, salida); }, 15000);
    // Xwayland starts with its first client, and its window manager, like any other, may drop
    // the windows mapped while it starts.
    if (listo && escritorio == Escritorio::Xwayland) {
        Display* xw = XOpenDisplay(nombreXwayland.c_str());
        listo = xw && GestorAtiende(xw);
        if (xw)
            XCloseDisplay(xw);
    }
    return listo;
}

std::string Servidor::Motivo() const {
    if (!pantalla)
        return "Xvfb did not start";
    if (!gestor)
        return "";
    if (!gestor->Vivo())
        return "the window manager or compositor ended: " + gestor->Errores();
    return "the window manager or compositor did not come up: " + gestor->Errores();
}

bool Servidor::Matar(int senal) {
    Proceso& victima = EnCompositor(escritorio) ? *gestor : *xvfb;
    if (!EnCompositor(escritorio) && pantalla)
        Tolerar(pantalla);
    derribado = true;
    kill(victima.Pid(), senal);
    return EsperarHasta([&] { return !victima.Vivo(); }, 10000);
}

Servidor::~Servidor() {
    gestor.reset();
    if (pantalla)
        Cerrar(pantalla);
}
