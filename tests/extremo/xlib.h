// xlib.h -- what the harness asks of Xlib: names, windows, managers and pixels

#ifndef VORMA_XLIB_H
#define VORMA_XLIB_H

// Only the harness's own sources include this: Xlib's macros (None, Bool) clash with the test
// framework's names.
#include <X11/Xlib.h>

#include <string>

// Windows come and go while the tree is walked; their errors are expected and ignored.
int IgnorarError(Display*, XErrorEvent*);

// A window's name, empty where it has none.
std::string NombreDe(Display* d, Window w);

// A pixel of an image as red, green and blue, each 0 to 255 in a 24-bit visual, by its masks.
struct Color {
    unsigned r, g, b;
};
Color ColorDePixel(unsigned long px, const XImage* img);

// A pixel of an image in the letters of lectura.h.
char ClaseDePixel(unsigned long px, const XImage* img);

// The first window of the tree, below w, whose name begins with the prefix.
Window BuscarPorNombre(Display* d, Window w, const std::string& prefijo);

// Whether a window manager has named itself on the root window.
bool HayGestor(Display* d);

// A manager that has named itself may still be starting, and drops the windows mapped
// meanwhile: it is ready once it frames a window of ours. A new one is mapped every half second
// for ten seconds, and each is watched until then.
bool GestorAtiende(Display* d);

// Whether a compositor's output shows its desktop's background in its bottom left corner.
bool FondoPintado(Display* d, Window w);

// A connection to a server that a test takes down on purpose: from then on its calls just
// fail, where Xlib's default handler would end the tests. A connection lost otherwise still
// ends them.
void Tolerar(Display* d);
// XCloseDisplay, for a tolerated connection too.
void Cerrar(Display* d);

#endif
