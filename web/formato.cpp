// formato.cpp -- the web build's snprintf and printf: the text, "%d" and "%s" the game fills
// musl's own would link its whole formatting core, floating point included, into a page that
// fills one score and one error message; web/sdl.js stands in for SDL the same way.

#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace {

// Writes what the format says into destino, cut to tamano - 1 bytes and ended there, and
// returns the length of the whole, as C's snprintf does. Any other conversion is left as it
// stands: the game asks for none.
int Formatear(char* destino, size_t tamano, const char* formato, va_list argumentos) {
    size_t n = 0;
    auto Poner = [&](char c) {
        if (n + 1 < tamano)
            destino[n] = c;
        n++;
    };
    for (const char* f = formato; *f; f++) {
        if (*f != '%' || (f[1] != 'd' && f[1] != 's')) {
            Poner(*f);
            continue;
        }
        if (*++f == 's') {
            for (const char* s = va_arg(argumentos, const char*); *s; s++)
                Poner(*s);
            continue;
        }
        const int valor = va_arg(argumentos, int);
        // In unsigned arithmetic INT_MIN's magnitude has room.
        unsigned magnitud = static_cast<unsigned>(valor);
        if (valor < 0)
            magnitud = 0u - magnitud;
        char cifras[10];
        int k = 0;
        do {
            cifras[k++] = static_cast<char>('0' + magnitud % 10);
            magnitud /= 10;
        } while (magnitud);
        if (valor < 0)
            Poner('-');
        while (k)
            Poner(cifras[--k]);
    }
    if (tamano)
        destino[n < tamano ? n : tamano - 1] = '\0';
    return static_cast<int>(n);
}

} // namespace

extern "C" int snprintf(char* destino, size_t tamano, const char* formato, ...) {
    va_list argumentos;
    va_start(argumentos, formato);
    const int n = Formatear(destino, tamano, formato, argumentos);
    va_end(argumentos);
    return n;
}

// Standard output is the runtime's Module.print, a line at a time; the message is one line.
extern "C" int printf(const char* formato, ...) {
    char texto[512];
    va_list argumentos;
    va_start(argumentos, formato);
    const int n = Formatear(texto, sizeof texto, formato, argumentos);
    va_end(argumentos);
    const size_t escritos = static_cast<size_t>(n) < sizeof texto ? n : sizeof texto - 1;
    return write(1, texto, escritos) < 0 ? -1 : n;
}

// Clang calls printf by this name where none of its arguments is floating point, as here.
extern "C" int iprintf(const char* formato, ...) __attribute__((alias("printf")));
