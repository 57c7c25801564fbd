// titulo_web.cpp -- the web build's caption for every kind of score, and its start-up failure's
// message, over the web build's own formatting (web/formato.cpp), in Node
// The web build has no GoogleTest: a program of its own, failing with a line for each case
// that fails. Its CTest reads the message back whole.

#include "modelo.h"
#include "titulos.h"

#include <cstdio>
#include <cstring>

int main() {
    int fallos = 0;
    for (const auto& c : CasosDeTitulo) {
        // What a longer text left behind shows up as bytes past the new one's end.
        std::memset(Titulo, 'x', sizeof Titulo);
        Puntos = c.puntos;
        EscribirTitulo();
        if (std::memcmp(Titulo, c.titulo, std::strlen(c.titulo) + 1) != 0) {
            char visto[sizeof Titulo + 1] = {};
            std::memcpy(visto, Titulo, sizeof Titulo);
            std::printf("Puntos %d: the caption is \"%s\", not \"%s\"\n", c.puntos, visto,
                        c.titulo);
            fallos++;
        }
    }
    // The formats of app/main.cpp, as app/aviso.cpp prints them.
    const char* avisos[] = {"Imposible iniciar la libreria SDL: %s\n",
                            "Imposible crear la ventana Principal: %s\n"};
    for (const char* formato : avisos) {
        const int largo = static_cast<int>(std::strlen(formato) - 2 + std::strlen("sin video"));
        if (std::printf(formato, "sin video") != largo) {
            std::printf("printf counted other than the %d bytes of \"%s\"\n", largo, formato);
            fallos++;
        }
    }
    return fallos > 0;
}
