// retrato.cpp -- plays a short game in a private X server and saves the window as a PNG; the
// game is Binario()'s, as in every test

#include "xlib.h"

#include "arnes.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

// The window as a PNG file, red, green and blue, as the README shows it.
bool GuardarPng(Display* conexion, Window ventana, const std::string& ruta) {
    XImage* img = XGetImage(conexion, ventana, 0, 0, ResolucionX, ResolucionY, AllPlanes, ZPixmap);
    if (!img)
        return false;
    std::vector<unsigned char> rgb;
    for (int y = 0; y < ResolucionY; y++)
        for (int x = 0; x < ResolucionX; x++) {
            const Color c = ColorDePixel(XGetPixel(img, x, y), img);
            rgb.push_back(static_cast<unsigned char>(c.r));
            rgb.push_back(static_cast<unsigned char>(c.g));
            rgb.push_back(static_cast<unsigned char>(c.b));
        }
    XDestroyImage(img);
    png_image imagen{};
    imagen.version = PNG_IMAGE_VERSION;
    imagen.width = ResolucionX;
    imagen.height = ResolucionY;
    imagen.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&imagen, ruta.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: [VORMA_BINARIO=GAME] %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    Partida partida;
    if (const std::string fallo = Empezar(EscenarioLlamado("classic"), partida); !fallo.empty()) {
        fprintf(stderr, "%s\n", fallo.c_str());
        return 1;
    }
    Juego& juego = *partida.juego;
    Piloto piloto;
    const bool llego = EsperarHasta(
        [&] {
            if (juego.LeerTitulo() == "Vorma -- Puntos: 50")
                return true;
            if (const unsigned long tecla = piloto.Paso(juego.Mirar()))
                juego.Pulsar(tecla);
            return false;
        },
        60000, 5);
    const bool guardada = llego && GuardarPng(partida.lugar->Conexion(), juego.Ventana(), argv[1]);
    juego.Pulsar(XK_Escape);
    juego.Hijo().Esperar(5000);
    if (!guardada) {
        fprintf(stderr, "no picture: the game did not reach 50 points in time\n");
        return 1;
    }
    return 0;
}
