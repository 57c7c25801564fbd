// windows.cpp -- what the game needs of Windows: no X display to watch, and a start-up failure
// told where a player who started it from the Start menu sees it

#include "interfaz.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

// Windows' SDL draws through the system's own windows: there is no X display to lose.
void VigilarConexion() {}

// A program started from a terminal or with its output piped has a standard output; one
// started from the Start menu or by a double click has none, and gets a box of the game's name.
void Avisar(const char* formato, const char* error) {
    const HANDLE estandar = GetStdHandle(STD_OUTPUT_HANDLE);
    if (estandar != NULL && estandar != INVALID_HANDLE_VALUE) {
        printf(formato, error);
        return;
    }
    // SDL's error text is at most a line; a longer one is cut, never written past the box's.
    char texto[1024];
    snprintf(texto, sizeof texto, formato, error);
    texto[strcspn(texto, "\n")] = '\0';
    MessageBoxA(NULL, texto, "Vorma", MB_OK | MB_ICONERROR);
}
