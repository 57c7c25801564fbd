// xlib.cpp -- what the harness asks of Xlib: names, windows, managers and pixels

#include "xlib.h"

#include "espera.h"
#include "lectura.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

// Helpers that walk an X server's window tree, read pixels and judge whether a manager or
// compositor is ready, each on a connection the caller passes in. With IgnorarError installed as
// the error handler, a window that vanishes midway yields an empty name, 0 or false instead of
// Xlib's default exit. The only state kept is the list of tolerated connections and the handler in
// force before the first Tolerar, which CaidaTolerada uses to decide what a broken connection
// does.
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

// Each mask's trailing zeros give the shift: with a red mask of 0xff0000 the shift is 16, so pixel
// 0x12ab34 has red 0x12. The masks must not be zero, as counting the trailing zeros of 0 is
// undefined.
Color ColorDePixel(unsigned long px, const XImage* img) {
    return {static_cast<unsigned>((px & img->red_mask) >> __builtin_ctzl(img->red_mask)),
            static_cast<unsigned>((px & img->green_mask) >> __builtin_ctzl(img->green_mask)),
            static_cast<unsigned>((px & img->blue_mask) >> __builtin_ctzl(img->blue_mask))};
}

char ClaseDePixel(unsigned long px, const XImage* img) {
    const Color c = ColorDePixel(px, img);
    return ClaseDeColor(c.r, c.g, c.b);
}

// Depth first, w itself before its children; 0 where none matches. An unmapped window is passed
// over, but its children are still searched.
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
    // A missing property also returns Success, with no items, so n tells whether it is there.
    const bool hay = XGetWindowProperty(d, DefaultRootWindow(d), marca, 0, 1, False, XA_WINDOW,
                                        &tipo, &formato, &n, &resto, &datos) == Success &&
                     n == 1;
    if (datos)
        XFree(datos);
    return hay;
}

bool GestorAtiende(Display* d) {
    const Window raiz = DefaultRootWindow(d);
    std::vector<Window> pruebas;
    auto enmarcada = [&](Window w) {
        Window r, padre, *hijos = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &r, &padre, &hijos, &n))
            return false;
        if (hijos)
            XFree(hijos);
        // A manager frames a window by giving it a new parent, so one still directly under the
        // root is unframed.
        return padre != raiz;
    };
    // Each window stays mapped until the end, so that a slow manager that frames one late is
    // still seen to frame it.
    bool atiende = false;
    for (int intento = 0; intento < 20 && !atiende; intento++) {
        pruebas.push_back(XCreateSimpleWindow(d, raiz, 0, 0, 10, 10, 0, 0, 0));
        XMapWindow(d, pruebas.back());
        XSync(d, False);
        atiende = EsperarHasta(
            [&] { return std::any_of(pruebas.begin(), pruebas.end(), enmarcada); }, 500);
    }
    for (const Window w : pruebas)
        XDestroyWindow(d, w);
    XSync(d, False);
    return atiende;
}

bool FondoPintado(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return false;
    XImage* img = XGetImage(d, w, 2, a.height - 3, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return false;
    // Only the low 24 bits count: black stored as 0xff000000 is still unpainted.
    const bool pintado = (XGetPixel(img, 0, 0) & 0xffffff) != 0;
    XDestroyImage(img);
    return pintado;
}

namespace {

std::vector<Display*> toleradas;
XIOErrorHandler manejadorAnterior = nullptr;

int CaidaTolerada(Display* d) {
    if (std::find(toleradas.begin(), toleradas.end(), d) == toleradas.end())
        return manejadorAnterior(d);
    return 0;
}

// Xlib exits after the I/O error handler returns unless the connection has an exit handler that
// returns too.
void NoSalir(Display*, void*) {}

} // namespace

void Tolerar(Display* d) {
    // Installed once: a second call would get CaidaTolerada back as the previous handler, and it
    // would then call itself without end.
    if (!manejadorAnterior)
        manejadorAnterior = XSetIOErrorHandler(CaidaTolerada);
    toleradas.push_back(d);
    XSetIOErrorExitHandler(d, NoSalir, nullptr);
}

void Cerrar(Display* d) {
    // Closed while still listed, since closing a broken connection can itself raise the I/O error.
    XCloseDisplay(d);
    toleradas.erase(std::remove(toleradas.begin(), toleradas.end(), d), toleradas.end());
}
