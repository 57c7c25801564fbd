// lugar.cpp -- what every place shares: its Xvfb, and the game's X window found in it, pressed,
// read back with XGetImage and closed

#include "xlib.h"

#include "lugar.h"

#include "binario.h"
#include "espera.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

Lugar::Lugar() {
    XSetErrorHandler(IgnorarError);
    // The options of every Xvfb the project starts, which the build hands on from
    // scripts/lib/xvfb-opciones, with their reasons. VORMA_XVFB names another Xvfb: a foreign
    // architecture's own, of the game's byte order (scripts/lib/xvfb-raiz).
    const char* otro = getenv("VORMA_XVFB");
    std::vector<std::string> orden{otro ? otro : "/usr/bin/Xvfb"};
    std::istringstream opciones(VORMA_XVFB_OPCIONES);
    for (std::string opcion; opciones >> opcion;)
        orden.push_back(opcion);
    xvfb = std::make_unique<Proceso>(orden, std::map<std::string, std::string>{});
    EsperarHasta(
        [&] {
            const std::string s = xvfb->Escrito();
            return !xvfb->Vivo() || (!s.empty() && s.back() == '\n');
        },
        10000);
    const std::string s = xvfb->Escrito();
    if (s.empty() || s.back() != '\n')
        return;
    nombre = ":" + s.substr(0, s.size() - 1);
    conexion = XOpenDisplay(nombre.c_str());
}

Lugar::~Lugar() {
    gestor.reset();
    if (conexion)
        Cerrar(conexion);
}

std::string Lugar::Motivo() const {
    if (!conexion)
        return "Xvfb did not start";
    if (!gestor)
        return "";
    if (!gestor->Vivo())
        return "the window manager or compositor ended: " + gestor->Errores();
    return "the window manager or compositor did not come up: " + gestor->Errores();
}

std::map<std::string, std::string> Lugar::EntornoDelJuego() const {
    return {{"SDL_VIDEODRIVER", ""},
            {"SDL_AUDIODRIVER", "dummy"},
            {"WAYLAND_DISPLAY", ""},
            {"WAYLAND_DEBUG", ""},
            {"DISPLAY", nombre}};
}

std::vector<std::string> Lugar::Programa(const std::string& binario) const {
    return {binario.empty() ? Binario() : binario};
}

std::string Lugar::LeerTitulo(Proceso&) {
    return ventana ? NombreDe(DeLaVentana(), ventana) : "";
}

// Each caption the game sets rewrites its window's WM_NAME, and the X server tells every
// rewrite to the connections that asked (Enfocar asks). The round trip first: every rewrite
// made before now is counted now.
int Lugar::Fotogramas(Proceso&) {
    Display* d = DeLaVentana();
    if (!ventana)
        return -1;
    XSync(d, False);
    XEvent e;
    while (XCheckWindowEvent(d, ventana, PropertyChangeMask, &e))
        fotogramas += e.xproperty.atom == XA_WM_NAME;
    return fotogramas;
}

// A press and its release, queued for the X server.
static void EnviarTecla(Display* conexion, unsigned long keysym) {
    const KeyCode codigo = XKeysymToKeycode(conexion, keysym);
    XTestFakeKeyEvent(conexion, codigo, True, CurrentTime);
    XTestFakeKeyEvent(conexion, codigo, False, CurrentTime);
}

void Lugar::Pulsar(unsigned long keysym, Proceso&) {
    EnviarTecla(conexion, keysym);
    XSync(conexion, False);
}

void Lugar::PulsarJuntas(unsigned long primera, unsigned long segunda) {
    EnviarTecla(conexion, primera);
    EnviarTecla(conexion, segunda);
    XSync(conexion, False);
}

// Pixels are read straight from the image where it is laid out as 32-bit words in this
// machine's byte order, as Xvfb's does; XGetPixel is the slow way for anything else.
Vista Lugar::Mirar(int desde, int filas) {
    Vista v;
    XImage* img = XGetImage(conexion, fuente, ox, oy + desde * LadoCelda, ResolucionX,
                            static_cast<unsigned>(filas * LadoCelda), AllPlanes, ZPixmap);
    if (!img)
        return v;
    const bool directo =
        img->bits_per_pixel == 32 &&
        img->byte_order == (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst);
    auto pixel = [&](int x, int y) -> unsigned long {
        if (!directo)
            return XGetPixel(img, x, y);
        uint32_t px;
        memcpy(&px, img->data + static_cast<long>(y) * img->bytes_per_line + x * 4, 4);
        return px;
    };
    v.filas.assign(Filas, std::string(Columnas, ' '));
    for (int fila = desde; fila < desde + filas; fila++)
        for (int columna = 0; columna < Columnas; columna++) {
            char clase = 0;
            const int y0 = (fila - desde) * LadoCelda, x0 = columna * LadoCelda;
            for (int y = y0; y < y0 + LadoCelda && clase != '?'; y++)
                for (int x = x0; x < x0 + LadoCelda; x++)
                    clase = Juntar(clase, ClaseDePixel(pixel(x, y), img));
            v.filas[fila][columna] = clase;
        }
    XDestroyImage(img);
    return v;
}

std::optional<std::pair<int, int>> Lugar::Tamano() {
    if (!VentanaX())
        return std::nullopt;
    XWindowAttributes a;
    if (!ventana || !XGetWindowAttributes(DeLaVentana(), ventana, &a))
        return std::make_pair(0, 0);
    return std::make_pair(a.width, a.height);
}

bool Lugar::PedirCierre() {
    if (!ventana)
        return false;
    Display* d = DeLaVentana();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ventana;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, ventana, False, NoEventMask, &e);
    XSync(d, False);
    return true;
}

bool Lugar::Cortar() {
    if (!ventana)
        return false;
    Display* d = DeLaVentana();
    XKillClient(d, ventana);
    XSync(d, False);
    return true;
}

void Lugar::Soltar() {
    ventana = fuente = 0;
    ox = oy = 0;
    fotogramas = 0;
}

const Escenario& EscenarioLlamado(const std::string& nombre) {
    for (const Escenario& e : Escenarios)
        if (nombre == e.nombre)
            return e;
    for (const Escenario& e : OtrosEscenarios)
        if (nombre == e.nombre)
            return e;
    fprintf(stderr, "no place is named %s\n", nombre.c_str());
    abort();
}

bool Existe(const char* ruta) {
    return access(ruta, X_OK) == 0;
}

std::string Falta(const Escenario& e) {
    // Every place is an Xvfb first.
    const char* xvfb = getenv("VORMA_XVFB");
    if (!Existe(xvfb ? xvfb : "/usr/bin/Xvfb"))
        return "Xvfb is not installed (package xvfb)";
    const std::string falta = Falta(e.sdl);
    return falta.empty() ? e.tipo->falta() : falta;
}
