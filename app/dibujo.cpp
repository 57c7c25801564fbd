// dibujo.cpp -- draws the board, sets the caption and shows the frame

#include "interfaz.h"

#include "modelo.h"

// The apple goes last so that it covers a serpent cell sharing its place. Colours are mapped
// through the surface's own format at every use.
void Dibujar(SDL_Surface* superficie) {
    SDL_FillRect(superficie, NULL, SDL_MapRGB(superficie->format, 0, 0, 0));
    for (int k = 0; k <= LongitudSerpiente; k++)
        SDL_FillRect(superficie, &Serpiente[k], SDL_MapRGB(superficie->format, 255, 255, 255));
    SDL_FillRect(superficie, &Manzana, SDL_MapRGB(superficie->format, 0, 255, 0));
    SDL_WM_SetCaption(Titulo, NULL);
    SDL_Flip(superficie);
}
