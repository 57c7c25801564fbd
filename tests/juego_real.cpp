// juego_real.cpp -- the game in a private server, found by its caption or its board, driven
// through XTEST and read back with XGetImage

#include "xlib.h"

#include "juego_real.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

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

// On a compositor's output the board is found by its one white cell, the head in the middle
// of a new game; the board must then read as black, white and green cells only.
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
    const bool hallada = EsperarHasta(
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

Display* Juego::DeLaVentana() const {
    return xwayland ? xwayland : pantalla;
}

std::pair<int, int> Juego::Tamano() {
    XWindowAttributes a;
    if (!ventana || !XGetWindowAttributes(DeLaVentana(), ventana, &a))
        return {0, 0};
    return {a.width, a.height};
}

std::string Juego::Titulo() {
    if (ventana)
        return NombreDe(DeLaVentana(), ventana);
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
    XImage* img = XGetImage(pantalla, fuente, ox, oy + desde * LadoCelda, ResolucionX,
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
        if (antes < 0 || EsperarHasta([&] { return Recibidas() > antes || !hijo->Vivo(); }, 1500))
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
    XImage* barra = XGetImage(pantalla, fuente, ox, oy - 12, ResolucionX, 1, AllPlanes, ZPixmap);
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

bool Juego::PedirCierre() {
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

bool Juego::CerrarConGestor() {
    if (servidor.Tipo() != Escritorio::Openbox)
        return false;
    // wmctrl asks the manager by _NET_CLOSE_WINDOW, and the manager asks the game.
    Proceso wmctrl({"wmctrl", "-F", "-c", Titulo()}, {{"DISPLAY", servidor.Nombre()}});
    return wmctrl.Esperar(10000) == 0;
}
