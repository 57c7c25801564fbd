// arnes.cpp -- a private X server, the game in it, XTEST key presses and the window read back

#include <X11/Xlib.h>

#include "arnes.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Windows come and go while the tree is walked; their errors are expected and ignored.
int IgnorarError(Display*, XErrorEvent*) {
    return 0;
}

std::string NombreDe(Display* d, Window w) {
    char* nombre = nullptr;
    std::string texto;
    if (XFetchName(d, w, &nombre) && nombre)
        texto = nombre;
    if (nombre)
        XFree(nombre);
    return texto;
}

char Clase(unsigned long px, const XImage* img) {
    const unsigned r = (px & img->red_mask) >> __builtin_ctzl(img->red_mask);
    const unsigned g = (px & img->green_mask) >> __builtin_ctzl(img->green_mask);
    const unsigned b = (px & img->blue_mask) >> __builtin_ctzl(img->blue_mask);
    if (r == 0 && g == 0 && b == 0)
        return 'n';
    if (r == 255 && g == 255 && b == 255)
        return 'b';
    if (r == 0 && g == 255 && b == 0)
        return 'v';
    return '?';
}

} // namespace

int Vista::Contar(char clase) const {
    int n = 0;
    for (const std::string& f : filas)
        for (char c : f)
            n += c == clase;
    return n;
}

std::vector<std::pair<int, int>> Vista::Donde(char clase) const {
    std::vector<std::pair<int, int>> celdas;
    for (int f = 0; f < static_cast<int>(filas.size()); f++)
        for (int c = 0; c < static_cast<int>(filas[f].size()); c++)
            if (filas[f][c] == clase)
                celdas.emplace_back(c, f);
    return celdas;
}

std::string Vista::Texto() const {
    std::string t = "\n";
    for (const std::string& f : filas)
        t += f + "\n";
    return t;
}

namespace {

bool Existe(const char* ruta) {
    return access(ruta, X_OK) == 0;
}

// The first window of the tree, below w, whose name begins with the prefix.
Window BuscarPorNombre(Display* d, Window w, const std::string& prefijo) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
        NombreDe(d, w).rfind(prefijo, 0) == 0)
        return w;
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    Window hallada = 0;
    if (XQueryTree(d, w, &raiz, &padre, &hijos, &n)) {
        for (unsigned i = 0; i < n && !hallada; i++)
            hallada = BuscarPorNombre(d, hijos[i], prefijo);
        if (hijos)
            XFree(hijos);
    }
    return hallada;
}

bool HayGestor(Display* d) {
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char* datos = nullptr;
    const Atom marca = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const bool hay = XGetWindowProperty(d, DefaultRootWindow(d), marca, 0, 1, False, XA_WINDOW,
                                        &tipo, &formato, &n, &resto, &datos) == Success &&
                     n == 1;
    if (datos)
        XFree(datos);
    return hay;
}

template <class Prueba> bool EsperarA(Prueba prueba, int milisegundos);

// A manager that has named itself may still be starting, and drops the windows mapped
// meanwhile: it is ready once it frames a window of ours, tried afresh every half second.
bool GestorAtiende(Display* d) {
    const Window raiz = DefaultRootWindow(d);
    for (int intento = 0; intento < 20; intento++) {
        const Window prueba = XCreateSimpleWindow(d, raiz, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(d, prueba);
        XSync(d, False);
        const bool enmarcada = EsperarA(
            [&] {
                Window r, padre, *hijos = nullptr;
                unsigned n = 0;
                if (!XQueryTree(d, prueba, &r, &padre, &hijos, &n))
                    return false;
                if (hijos)
                    XFree(hijos);
                return padre != raiz;
            },
            500);
        XDestroyWindow(d, prueba);
        XSync(d, False);
        if (enmarcada)
            return true;
    }
    return false;
}

bool FondoPintado(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return false;
    XImage* img = XGetImage(d, w, 2, a.height - 3, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return false;
    const bool pintado = (XGetPixel(img, 0, 0) & 0xffffff) != 0;
    XDestroyImage(img);
    return pintado;
}

template <class Prueba> bool EsperarA(Prueba prueba, int milisegundos) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    while (!prueba()) {
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

std::string FaltaEntorno(const Entorno& e) {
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
    EsperarA(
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
        gestor = std::make_unique<Proceso>(
            std::vector<std::string>{"openbox"},
            std::map<std::string, std::string>{{"DISPLAY", nombre},
                                               {"XDG_CONFIG_HOME", "/nonexistent"}});
        listo = EsperarA([&] { return HayGestor(pantalla); }, 10000) && GestorAtiende(pantalla);
        break;
    case Escritorio::Wayland:
    case Escritorio::Xwayland: {
        // A runtime folder of its own, as a login session would give: private to its owner.
        char plantilla[] = "/tmp/vorma-wayland-XXXXXX";
        carpetaWayland = mkdtemp(plantilla);
        gestor = std::make_unique<Proceso>(
            std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman",
                                     "--xwayland", "--width=800", "--height=640", "--socket=vorma",
                                     "--idle-time=0"},
            std::map<std::string, std::string>{{"DISPLAY", nombre},
                                               {"XDG_RUNTIME_DIR", carpetaWayland},
                                               {"WAYLAND_DISPLAY", ""},
                                               {"WAYLAND_DEBUG", ""}});
        listo = EsperarA(
            [&] {
                // weston names its window in its log, not in the window's WM_NAME.
                const std::string log = gestor->Errores();
                const size_t id = log.find(", window id ");
                if (id != std::string::npos)
                    salida = strtoul(log.c_str() + id + 12, nullptr, 10);
                const size_t en = log.find("xserver listening on display ");
                if (en != std::string::npos)
                    nombreXwayland = log.substr(en + 29, log.find('\n', en) - en - 29);
                return (salida && !nombreXwayland.empty()) || !gestor->Vivo();
            },
            15000);
        // Windows are placed and focused by the desktop shell, up once it draws the background.
        listo = listo && gestor->Vivo() &&
                EsperarA([&] { return FondoPintado(pantalla, salida); }, 15000);
        // Xwayland starts with its first client, and its window manager, like any other, may
        // drop the windows mapped while it starts.
        if (listo && escritorio == Escritorio::Xwayland) {
            Display* xw = XOpenDisplay(nombreXwayland.c_str());
            listo = xw && GestorAtiende(xw);
            if (xw)
                XCloseDisplay(xw);
        }
        break;
    }
    }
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

Servidor::~Servidor() {
    gestor.reset();
    if (pantalla)
        XCloseDisplay(pantalla);
    if (!carpetaWayland.empty())
        std::system(("rm -rf '" + carpetaWayland + "'").c_str());
}

Juego::Juego(Servidor& servidor_, const std::string& binario, const Implementacion& sdl,
             const std::vector<std::string>& argumentos)
    : servidor(servidor_), pantalla(servidor_.Conexion()) {
    // VORMA_ENVOLTORIO names a command, with its options, to run the game under (valgrind).
    std::vector<std::string> argv;
    if (const char* envoltorio = getenv("VORMA_ENVOLTORIO")) {
        std::istringstream palabras(envoltorio);
        for (std::string p; palabras >> p;)
            argv.push_back(p);
    }
    argv.push_back(binario);
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    std::map<std::string, std::string> entorno{
        {"LD_LIBRARY_PATH", sdl.carpeta}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"},
        {"WAYLAND_DISPLAY", ""},          {"WAYLAND_DEBUG", ""},   {"DISPLAY", servidor.Nombre()}};
    switch (servidor.Tipo()) {
    case Escritorio::Xvfb:
    case Escritorio::Openbox:
        break;
    case Escritorio::Xwayland:
        entorno["DISPLAY"] = servidor.NombreXwayland();
        entorno["XDG_RUNTIME_DIR"] = servidor.CarpetaWayland();
        xwayland = XOpenDisplay(servidor.NombreXwayland().c_str());
        break;
    case Escritorio::Wayland:
        // No X server to fall back on; the protocol log is where the caption can be read.
        entorno["DISPLAY"] = "";
        entorno["WAYLAND_DISPLAY"] = "vorma";
        entorno["XDG_RUNTIME_DIR"] = servidor.CarpetaWayland();
        entorno["SDL_VIDEODRIVER"] = "wayland";
        entorno["WAYLAND_DEBUG"] = "client";
        break;
    }
    hijo = std::make_unique<Proceso>(argv, entorno);
}

Juego::~Juego() {
    hijo.reset();
    if (xwayland)
        XCloseDisplay(xwayland);
}

// On a compositor's output the board is found by its one white cell, the head at column 16,
// row 12 of a new game; the board must then read as black, white and green cells only.
bool Juego::BuscarTablero() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(pantalla, servidor.Salida(), &a))
        return false;
    // The compositor draws its cursor over whatever lies under it.
    XWarpPointer(pantalla, None, servidor.Salida(), 0, 0, 0, 0, 1, a.height - 2);
    XSync(pantalla, False);
    XImage* img = XGetImage(pantalla, servidor.Salida(), 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!img)
        return false;
    auto blanco = [&](int x, int y) { return Clase(XGetPixel(img, x, y), img) == 'b'; };
    bool hallado = false;
    for (int y = 241; y + 240 <= a.height && !hallado; y += 19)
        for (int x = 321; x + 320 <= a.width && !hallado; x++) {
            if (!blanco(x, y))
                continue;
            int x0 = x, y0 = y;
            while (x0 > 0 && blanco(x0 - 1, y))
                x0--;
            while (y0 > 0 && blanco(x, y0 - 1))
                y0--;
            bool celda = x0 >= 320 && y0 >= 240;
            for (int j = 0; j < 20 && celda; j++)
                for (int i = 0; i < 20 && celda; i++)
                    celda = blanco(x0 + i, y0 + j);
            if (celda && !blanco(x0 + 20, y0) && !blanco(x0, y0 + 20)) {
                ox = x0 - 320;
                oy = y0 - 240;
                hallado = true;
            }
            x = x0 + 20;
        }
    XDestroyImage(img);
    if (!hallado)
        return false;
    fuente = servidor.Salida();
    const Vista v = Mirar();
    if (!v.valida() || v.Contar('?') != 0 || v.Contar('b') < 1) {
        fuente = 0;
        return false;
    }
    return true;
}

bool Juego::EsperarVentana(int milisegundos) {
    const bool compositor = EnCompositor(servidor.Tipo());
    const bool hallada = EsperarA(
        [&] {
            if (!hijo->Vivo())
                return true;
            if (xwayland && !ventana)
                ventana = BuscarPorNombre(xwayland, DefaultRootWindow(xwayland), "Vorma");
            else if (!compositor && !ventana)
                ventana = BuscarPorNombre(pantalla, DefaultRootWindow(pantalla), "Vorma");
            if (!compositor)
                return ventana != 0;
            return (ventana || servidor.Tipo() == Escritorio::Wayland) &&
                   Titulo().rfind("Vorma", 0) == 0 && BuscarTablero();
        },
        milisegundos);
    if (!hallada || !hijo->Vivo())
        return false;
    if (!compositor) {
        fuente = ventana;
        // Keys go to the focused window; the pointer goes inside it as well, since a focused
        // parent hands key presses to the child under the pointer.
        XWindowAttributes a;
        XGetWindowAttributes(pantalla, ventana, &a);
        XWarpPointer(pantalla, None, ventana, 0, 0, 0, 0, a.width / 2, a.height / 2);
        XSetInputFocus(pantalla, ventana, RevertToPointerRoot, CurrentTime);
    } else {
        if (xwayland) {
            XSelectInput(xwayland, ventana, KeyPressMask);
            XSync(xwayland, False);
        }
        Activar();
    }
    XSync(pantalla, False);
    return true;
}

// Keys reach a compositor through its window, and it hands them to the window it has
// activated: a click on the board makes sure it is the game's, as a player's would (the game
// ignores the mouse). The pointer then waits in a corner of the desktop, where the
// compositor's cursor hides no cell.
void Juego::Activar() {
    XSetInputFocus(pantalla, fuente, RevertToPointerRoot, CurrentTime);
    XWarpPointer(pantalla, None, fuente, 0, 0, 0, 0, ox + 10, oy + 10);
    XSync(pantalla, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(pantalla, 1, True, CurrentTime);
    XTestFakeButtonEvent(pantalla, 1, False, CurrentTime);
    XSync(pantalla, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XWindowAttributes a;
    XGetWindowAttributes(pantalla, fuente, &a);
    XWarpPointer(pantalla, None, fuente, 0, 0, 0, 0, 1, a.height - 2);
    XSync(pantalla, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

std::pair<int, int> Juego::Tamano() {
    Display* d = xwayland ? xwayland : pantalla;
    XWindowAttributes a;
    if (!ventana || !XGetWindowAttributes(d, ventana, &a))
        return {0, 0};
    return {a.width, a.height};
}

std::string Juego::Titulo() {
    if (ventana)
        return NombreDe(xwayland ? xwayland : pantalla, ventana);
    LeerProtocolo();
    return titulo;
}

// A Wayland client's protocol log, read on from where the last look stopped; each message is
// one line. It gives the last title the game gave the compositor, and how many key presses
// the compositor has handed the game.
void Juego::LeerProtocolo() {
    const std::string nuevo = hijo->Errores(static_cast<std::streamoff>(leido));
    leido += nuevo.size();
    pendiente += nuevo;
    const size_t hasta = pendiente.rfind('\n');
    if (hasta == std::string::npos)
        return;
    std::istringstream lineas(pendiente.substr(0, hasta));
    const std::string marca = "set_title(\"";
    for (std::string l; std::getline(lineas, l);) {
        const size_t en = l.find(marca);
        const size_t fin = l.rfind("\")");
        if (en != std::string::npos && fin != std::string::npos && fin >= en + marca.size())
            titulo = l.substr(en + marca.size(), fin - en - marca.size());
        // wl_keyboard.key(serial, time, key, state), state 1 for a press.
        if (l.find(" wl_keyboard@") != std::string::npos && l.find(".key(") != std::string::npos &&
            l.size() >= 4 && l.compare(l.size() - 4, 4, ", 1)") == 0)
            recibidas++;
    }
    pendiente.erase(0, hasta + 1);
}

// Pixels are read straight from the image where it is laid out as 32-bit words in this
// machine's byte order, as Xvfb's does; XGetPixel is the slow way for anything else.
Vista Juego::Mirar(int desde, int filas) {
    Vista v;
    XImage* img = XGetImage(pantalla, fuente, ox, oy + desde * 20, 640,
                            static_cast<unsigned>(filas) * 20, AllPlanes, ZPixmap);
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
    v.filas.assign(24, std::string(32, ' '));
    for (int fila = desde; fila < desde + filas; fila++)
        for (int columna = 0; columna < 32; columna++) {
            char clase = 0;
            for (int y = (fila - desde) * 20; y < (fila - desde) * 20 + 20 && clase != '?'; y++)
                for (int x = columna * 20; x < columna * 20 + 20; x++) {
                    const char c = Clase(pixel(x, y), img);
                    if (clase == 0)
                        clase = c;
                    else if (c != clase)
                        clase = '?';
                }
            v.filas[fila][columna] = clase;
        }
    XDestroyImage(img);
    return v;
}

// Presses that reached the game so far; -1 where that cannot be seen. On Xwayland they are
// seen as the game's own X window gets them: asked for on this connection too, the same
// presses come here as well.
int Juego::Recibidas() {
    if (servidor.Tipo() == Escritorio::Wayland) {
        LeerProtocolo();
        return recibidas;
    }
    if (!xwayland || !ventana)
        return -1;
    XEvent evento;
    while (XCheckTypedWindowEvent(xwayland, ventana, KeyPress, &evento))
        recibidas++;
    return recibidas;
}

// A compositor busy handing its keyboard over can lose a press, or give it to no window at
// all. Where the game's side can be seen, a press it never got is sent again, after the board
// is clicked on again; one it got and ignored is not.
void Juego::Pulsar(unsigned long keysym) {
    const KeyCode codigo = XKeysymToKeycode(pantalla, keysym);
    const int antes = Recibidas();
    for (int vez = 0; vez < 5; vez++) {
        if (vez > 0)
            Activar();
        XTestFakeKeyEvent(pantalla, codigo, True, CurrentTime);
        XTestFakeKeyEvent(pantalla, codigo, False, CurrentTime);
        XSync(pantalla, False);
        if (antes < 0 || EsperarA([&] { return Recibidas() > antes || !hijo->Vivo(); }, 1500))
            return;
    }
}

int Juego::PuntosDeBarra() {
    if (!fuente || fuente == ventana || oy < 12)
        return 0;
    // The output's bottom left corner shows the desktop's background.
    XWindowAttributes a;
    XGetWindowAttributes(pantalla, fuente, &a);
    XImage* fondo = XGetImage(pantalla, fuente, 2, a.height - 3, 1, 1, AllPlanes, ZPixmap);
    XImage* barra = XGetImage(pantalla, fuente, ox, oy - 12, 640, 1, AllPlanes, ZPixmap);
    int propios = 0;
    if (fondo && barra) {
        const unsigned long alFondo = XGetPixel(fondo, 0, 0) & 0xffffff;
        for (int i = 0; i < 640; i++) {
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

bool Juego::PedirCierre() {
    if (!ventana)
        return false;
    Display* d = xwayland ? xwayland : pantalla;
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

bool Juego::CerrarConGestor() {
    if (servidor.Tipo() != Escritorio::Openbox)
        return false;
    // wmctrl asks the manager by _NET_CLOSE_WINDOW, and the manager asks the game.
    Proceso wmctrl({"wmctrl", "-F", "-c", Titulo()}, {{"DISPLAY", servidor.Nombre()}});
    return wmctrl.Esperar(10000) == 0;
}

std::pair<int, int> SeguirCabeza(const Vista& anterior, const Vista& v,
                                 std::pair<int, int> cabeza) {
    const auto blancas = v.Donde('b');
    if (blancas.size() == 1)
        return blancas[0];
    if (anterior.valida())
        for (auto c : blancas)
            if (anterior.filas[c.second][c.first] != 'b')
                cabeza = c;
    return cabeza;
}

// A lone cell back in the middle, not next to where the head was, is a new game, standing
// still.
void Piloto::Paso(Juego& juego, const Vista& v) {
    const auto nueva = SeguirCabeza(anterior, v, cabeza);
    const bool vecina = abs(nueva.first - cabeza.first) + abs(nueva.second - cabeza.second) <= 1;
    if (v.Contar('b') == 1 && nueva == std::make_pair(16, 12) &&
        (!vecina || anterior.Contar('b') > 1))
        rumbo = 0;
    cabeza = nueva;
    anterior = v;
    const auto manzanas = v.Donde('v');
    if (manzanas.size() != 1)
        return;
    const auto [mc, mf] = manzanas[0];
    unsigned long quiero = 0;
    if (mc != cabeza.first)
        quiero = mc > cabeza.first ? XK_Right : XK_Left;
    else if (mf != cabeza.second)
        quiero = mf > cabeza.second ? XK_Down : XK_Up;
    const bool reves =
        (rumbo == XK_Right && quiero == XK_Left) || (rumbo == XK_Left && quiero == XK_Right) ||
        (rumbo == XK_Up && quiero == XK_Down) || (rumbo == XK_Down && quiero == XK_Up);
    if (reves) // overshot: step aside first
        quiero = (rumbo == XK_Left || rumbo == XK_Right) ? (cabeza.second > 0 ? XK_Up : XK_Down)
                                                         : (cabeza.first > 0 ? XK_Left : XK_Right);
    // A compositor busy handing focus over can drop a key: a head that has not moved for five
    // frames is pressed on again.
    const auto ahora = std::chrono::steady_clock::now();
    if (cabeza != quieta) {
        quieta = cabeza;
        desde = ahora;
    }
    if (quiero && (quiero != rumbo || ahora - desde > std::chrono::milliseconds(450))) {
        juego.Pulsar(quiero);
        rumbo = quiero;
        desde = ahora;
    }
}

namespace {

void Trozo(FILE* f, const char* tipo, const std::vector<unsigned char>& datos) {
    const unsigned long n = datos.size();
    const unsigned char largo[4] = {
        static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
        static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)};
    fwrite(largo, 1, 4, f);
    fwrite(tipo, 1, 4, f);
    fwrite(datos.data(), 1, n, f);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(tipo), 4);
    if (n > 0) // a null buffer would restart the checksum
        crc = crc32(crc, datos.data(), static_cast<uInt>(n));
    const unsigned char c[4] = {
        static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
        static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    fwrite(c, 1, 4, f);
}

} // namespace

bool GuardarPng(Display* pantalla, Window ventana, const std::string& ruta) {
    XImage* img = XGetImage(pantalla, ventana, 0, 0, 640, 480, AllPlanes, ZPixmap);
    if (!img)
        return false;
    // One filter byte, then red, green and blue for each pixel of a row.
    std::vector<unsigned char> crudo;
    for (int y = 0; y < 480; y++) {
        crudo.push_back(0);
        for (int x = 0; x < 640; x++) {
            const unsigned long px = XGetPixel(img, x, y);
            crudo.push_back(static_cast<unsigned char>((px & img->red_mask) >> 16));
            crudo.push_back(static_cast<unsigned char>((px & img->green_mask) >> 8));
            crudo.push_back(static_cast<unsigned char>(px & img->blue_mask));
        }
    }
    XDestroyImage(img);
    uLongf largo = compressBound(crudo.size());
    std::vector<unsigned char> comprimido(largo);
    if (compress2(comprimido.data(), &largo, crudo.data(), crudo.size(), 9) != Z_OK)
        return false;
    comprimido.resize(largo);
    FILE* f = fopen(ruta.c_str(), "wb");
    if (!f)
        return false;
    const unsigned char firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    fwrite(firma, 1, 8, f);
    // 640 x 480, 8 bits per channel, truecolour, no interlace.
    Trozo(f, "IHDR", {0, 0, 2, 128, 0, 0, 1, 224, 8, 2, 0, 0, 0});
    Trozo(f, "IDAT", comprimido);
    Trozo(f, "IEND", {});
    return fclose(f) == 0;
}
