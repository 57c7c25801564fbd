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
#include <cstring>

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

Window Buscar(Display* d, Window w) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
        NombreDe(d, w).rfind("Vorma", 0) == 0)
        return w;
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    Window hallada = 0;
    if (XQueryTree(d, w, &raiz, &padre, &hijos, &n)) {
        for (unsigned i = 0; i < n && !hallada; i++)
            hallada = Buscar(d, hijos[i]);
        if (hijos)
            XFree(hijos);
    }
    return hallada;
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

Servidor::Servidor() {
    XSetErrorHandler(IgnorarError);
    // -displayfd writes the display number it chose to our standard output.
    xvfb = std::make_unique<Proceso>(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1",
                                                              "-screen", "0", "1024x768x24",
                                                              "-nolisten", "tcp"},
                                     std::map<std::string, std::string>{});
    for (int i = 0; i < 1000 && xvfb->Vivo(); i++) {
        const std::string salida = xvfb->Salida();
        if (!salida.empty() && salida.back() == '\n') {
            nombre = ":" + salida.substr(0, salida.size() - 1);
            pantalla = XOpenDisplay(nombre.c_str());
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Servidor::~Servidor() {
    if (pantalla)
        XCloseDisplay(pantalla);
}

Juego::Juego(Servidor& servidor, const std::string& binario, const std::string& carpetaSdl,
             const std::vector<std::string>& argumentos)
    : pantalla(servidor.Conexion()) {
    // VORMA_ENVOLTORIO names a command, with its options, to run the game under (valgrind).
    std::vector<std::string> argv;
    if (const char* envoltorio = getenv("VORMA_ENVOLTORIO")) {
        std::istringstream palabras(envoltorio);
        for (std::string p; palabras >> p;)
            argv.push_back(p);
    }
    argv.push_back(binario);
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    hijo = std::make_unique<Proceso>(
        argv, std::map<std::string, std::string>{{"DISPLAY", servidor.Nombre()},
                                                 {"LD_LIBRARY_PATH", carpetaSdl},
                                                 {"SDL_VIDEODRIVER", ""},
                                                 {"SDL_AUDIODRIVER", "dummy"}});
}

bool Juego::EsperarVentana(int milisegundos) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    while (!ventana && std::chrono::steady_clock::now() < limite && hijo->Vivo()) {
        ventana = Buscar(pantalla, DefaultRootWindow(pantalla));
        if (!ventana)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ventana)
        return false;
    // Keys go to the focused window; the pointer goes inside it as well, since a focused
    // parent hands key presses to the child under the pointer.
    XWindowAttributes a;
    XGetWindowAttributes(pantalla, ventana, &a);
    XWarpPointer(pantalla, None, ventana, 0, 0, 0, 0, a.width / 2, a.height / 2);
    XSetInputFocus(pantalla, ventana, RevertToPointerRoot, CurrentTime);
    XSync(pantalla, False);
    return true;
}

std::pair<int, int> Juego::Tamano() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(pantalla, ventana, &a))
        return {0, 0};
    return {a.width, a.height};
}

std::string Juego::Titulo() {
    return NombreDe(pantalla, ventana);
}

// Pixels are read straight from the image where it is laid out as 32-bit words in this
// machine's byte order, as Xvfb's does; XGetPixel is the slow way for anything else.
Vista Juego::Mirar(int desde, int filas) {
    Vista v;
    XImage* img = XGetImage(pantalla, ventana, 0, desde * 20, 640,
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

void Juego::Pulsar(unsigned long keysym) {
    const KeyCode codigo = XKeysymToKeycode(pantalla, keysym);
    XTestFakeKeyEvent(pantalla, codigo, True, CurrentTime);
    XTestFakeKeyEvent(pantalla, codigo, False, CurrentTime);
    XSync(pantalla, False);
}

// What a window manager sends when the player closes the window.
void Juego::PedirCierre() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ventana;
    e.xclient.message_type = XInternAtom(pantalla, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(pantalla, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(pantalla, ventana, False, NoEventMask, &e);
    XSync(pantalla, False);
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
    if (quiero && quiero != rumbo) {
        juego.Pulsar(quiero);
        rumbo = quiero;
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
