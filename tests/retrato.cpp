// retrato.cpp -- plays a short game in a private X server and saves the window as a PNG

#include "arnes.h"

#include <X11/keysym.h>

#include <cstdio>

// Exit status 2 means wrong usage, 1 a failed run, and 0 a saved picture.
int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s VORMA OUTPUT.png\n", argv[0]);
        return 2;
    }
    Servidor servidor;
    if (!servidor.Listo()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Declared after servidor, so it is destroyed first, while the server it plays in still
    // exists.
    Juego juego(servidor, argv[1], Clasica);
    if (!juego.EsperarVentana(10000)) {
        fprintf(stderr, "the game's window did not appear\n");
        return 1;
    }
    Piloto piloto;
    // The caption is read before each step, so steering stops as soon as it shows 50 points.
    const bool llego = EsperarHasta(
        [&] {
            if (juego.Titulo() == "Vorma -- Puntos: 50")
                return true;
            piloto.Paso(juego, juego.Mirar());
            return false;
        },
        60000, 5);
    // The picture is taken before Escape is pressed, while the game is still running, and is
    // skipped if the score was not reached.
    const bool guardada = llego && GuardarPng(servidor.Conexion(), juego.Ventana(), argv[2]);
    juego.Pulsar(XK_Escape);
    juego.Hijo().Esperar(5000);
    if (!guardada) {
        fprintf(stderr, "no picture: the game did not reach 50 points in time\n");
        return 1;
    }
    return 0;
}
