// windows.cpp -- what the game needs of Windows: no X display to watch, and a start-up failure
// told where a player who started it from the Start menu sees it

#include "interfaz.h"

#include <windows.h>

#include <cstdio>
#include <string>

// Windows' SDL draws through the system's own windows: there is no X display to lose.
void VigilarConexion() {}

// A program started from a terminal or with its output piped has a standard output; one
// started from the Start menu or by a double click has none, and gets a box of the game's name.
void Avisar(const char* mensaje, const char* error) {
    const HANDLE salida = GetStdHandle(STD_OUTPUT_HANDLE);
    if (salida != NULL && salida != INVALID_HANDLE_VALUE) {
        printf("%s%s\n", mensaje, error);
        return;
    }
    const std::string texto = std::string(mensaje) + error;
    MessageBoxA(NULL, texto.c_str(), "Vorma", MB_OK | MB_ICONERROR);
}
