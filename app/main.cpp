// main.cpp -- starts SDL and the window, then runs the frame loop until the player ends it

#include "interfaz.h"

#include "modelo.h"

#include <cstdlib>
#include <ctime>

static const int PColor = 32;

// The end flag is tested only here, so the frame that raises it still runs to its end.
int main(int, char**) {
    srand(static_cast<unsigned>(time(NULL)));
    VigilarConexion();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        Avisar("Imposible iniciar la libreria SDL: %s\n", SDL_GetError());
        return 1;
    }
    atexit(SDL_Quit);
    SDL_Surface* superficie =
        SDL_SetVideoMode(ResolucionX, ResolucionY, PColor, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (superficie == NULL) {
        Avisar("Imposible crear la ventana Principal: %s\n", SDL_GetError());
        return 1;
    }
    Iniciar();
    bool fin = false;
    SDL_Event evento;
    while (!fin) {
        LeerEventos(evento, fin);
        Avanzar();
        Comer();
        Dibujar(superficie);
        SDL_Delay(DELAY);
    }
    return 0;
}
