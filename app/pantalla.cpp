// pantalla.cpp -- draws the board, sets the caption and shows the frame

#include "interfaz.h"

#include "juego.h"

// The apple goes last so that it covers a serpent cell sharing its place. Colours are mapped
// through the surface's own format at every use.
void Dibujar(SDL_Surface* pantalla) {
    SDL_FillRect(pantalla, NULL, SDL_MapRGB(pantalla->format, 0, 0, 0));
    for (int k = 0; k <= LongitudSerpiente; k++)
        SDL_FillRect(pantalla, &Serpiente[k], SDL_MapRGB(pantalla->format, 255, 255, 255));
    SDL_FillRect(pantalla, &Manzana, SDL_MapRGB(pantalla->format, 0, 255, 0));
    SDL_WM_SetCaption(Titulo, NULL);
    SDL_Flip(pantalla);
}
