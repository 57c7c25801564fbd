// desnudo.cpp -- a bare SDL 1.2 program with the game's window, calls and pace, and no game

#include "interfaz.h"

#include <SDL.h>

#include <cstdlib>

// Repaints one still white cell and one still green one every frame until Escape or a close
// request, drawing even the frame that ends it.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        return 1;
    atexit(SDL_Quit);
    SDL_Surface* superficie = SDL_SetVideoMode(640, 480, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (!superficie)
        return 1;
    // The white cell stands where Iniciar puts the head: column 16, row 12, at 20 pixels each.
    SDL_Rect celda = {320, 240, 20, 20}, manzana = {100, 100, 20, 20};
    for (bool fin = false; !fin;) {
        SDL_Event evento;
        // The |= keeps fin raised when later events follow in the same drain.
        while (SDL_PollEvent(&evento))
            fin |= evento.type == SDL_QUIT ||
                   (evento.type == SDL_KEYDOWN && evento.key.keysym.sym == SDLK_ESCAPE);
        SDL_FillRect(superficie, NULL, SDL_MapRGB(superficie->format, 0, 0, 0));
        SDL_FillRect(superficie, &celda, SDL_MapRGB(superficie->format, 255, 255, 255));
        SDL_FillRect(superficie, &manzana, SDL_MapRGB(superficie->format, 0, 255, 0));
        SDL_WM_SetCaption("Vorma -- Puntos: 0", NULL);
        SDL_Flip(superficie);
        SDL_Delay(DELAY);
    }
    return 0;
}
