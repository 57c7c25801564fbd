// sin_ventana.cpp -- preloaded into the game: no window can open, and SDL_Quit leaves a mark

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" SDL_Surface* SDL_SetVideoMode(int, int, int, Uint32) {
    SDL_SetError("sin modo de video para la prueba");
    return NULL;
}

extern "C" void SDL_Quit(void) {
    if (const char* marca = getenv("VORMA_PRUEBA_MARCA")) {
        if (FILE* f = fopen(marca, "a")) {
            fputs("SDL_Quit\n", f);
            fclose(f);
        }
    }
    auto real = reinterpret_cast<void (*)(void)>(dlsym(RTLD_NEXT, "SDL_Quit"));
    if (real)
        real();
}
