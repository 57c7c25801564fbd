// registro.cpp -- preloaded into the game: logs each call the game makes to SDL, Xlib and the C
// library, feeds it key presses at chosen frames and does not really wait

#include <SDL.h>
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// VORMA_REGISTRO names the log file; VORMA_HORA is what time() returns; VORMA_GUION lists
// "frame:key" pairs, the key an SDL key symbol or "quit", pushed before that frame's drain;
// VORMA_ESPERA_REAL=1 makes SDL_Delay really wait. A game still running after VORMA_LIMITE
// frames (500 unless set) is ended with status 97.

namespace {

// The log is opened once, on the first call, and emptied by the "w" mode. When VORMA_REGISTRO is
// unset or its path cannot be opened, the lines go to stderr instead.
FILE* Registro() {
    static FILE* f = [] {
        const char* ruta = getenv("VORMA_REGISTRO");
        FILE* r = ruta ? fopen(ruta, "w") : nullptr;
        return r ? r : stderr;
    }();
    return f;
}

// Declared apart from its body to carry the format attribute, which lets the compiler check each
// call's arguments against its format string.
void Anotar(const char* formato, ...) __attribute__((format(printf, 1, 2)));
void Anotar(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    vfprintf(Registro(), formato, args);
    va_end(args);
    fputc('\n', Registro());
    // Flushed line by line: a test can read the log while the game still runs, and the last lines
    // survive the _exit in SDL_Flip, which flushes nothing.
    fflush(Registro());
}

// RTLD_NEXT looks past this library, so each wrapper reaches the function it covers; a plain call
// by name could come back to the wrapper itself.
template <class F> F Real(const char* nombre) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

// SDL and the X libraries call some of the same functions themselves; only the game's own
// calls, made from the program's code, are logged.
struct Tramo {
    // Run-time addresses; hasta is the first one past the end.
    uintptr_t desde, hasta;
};

std::vector<Tramo>& TramosDelPrograma() {
    static std::vector<Tramo> tramos = [] {
        std::vector<Tramo> t;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* datos) {
                auto& lista = *static_cast<std::vector<Tramo>*>(datos);
                // Segment addresses are relative to where the program was loaded: with a base of
                // 0x5000, a segment at 0x1000 of size 0x200 gives 0x6000 up to, not including,
                // 0x6200.
                for (int i = 0; i < info->dlpi_phnum; i++)
                    if (info->dlpi_phdr[i].p_type == PT_LOAD)
                        lista.push_back({info->dlpi_addr + info->dlpi_phdr[i].p_vaddr,
                                         info->dlpi_addr + info->dlpi_phdr[i].p_vaddr +
                                             info->dlpi_phdr[i].p_memsz});
                // A nonzero return stops the walk, which keeps shared libraries out of the list.
                return 1; // the program itself comes first
            },
            &t);
        return t;
    }();
    return tramos;
}

// Takes a wrapper's return address. Each wrapper must read its own, since one read in a shared
// helper could point into this library instead of the caller.
bool DelJuego(void* llamada) {
    const auto a = reinterpret_cast<uintptr_t>(llamada);
    for (const Tramo& t : TramosDelPrograma())
        if (a >= t.desde && a < t.hasta)
            return true;
    return false;
}

// Flips the game has made so far, and so the number of the frame being drained: 0 until the first
// flip.
int fotogramas = 0;

void EmpujarGuion() {
    static int hecho = -1;
    // A drain polls until the queue is empty, so the script is pushed only at a frame's first
    // poll; pushing at each one would refill the queue and the drain would not end. The initial -1
    // lets frame 0 through.
    if (hecho == fotogramas)
        return;
    hecho = fotogramas;
    const char* guion = getenv("VORMA_GUION");
    if (!guion)
        return;
    std::string resto = guion;
    while (!resto.empty()) {
        // With "2:275,5:27" in frame 5, the first pass takes "2:275", where atoi stops at the
        // colon and gives 2, so it is skipped; the second finds no comma, takes the rest and
        // pushes key 27. Pairs for the same frame are pushed in script order.
        const size_t coma = resto.find(',');
        const std::string par = resto.substr(0, coma);
        resto = coma == std::string::npos ? "" : resto.substr(coma + 1);
        const size_t dos = par.find(':');
        if (dos == std::string::npos || atoi(par.c_str()) != fotogramas)
            continue;
        const std::string tecla = par.substr(dos + 1);
        SDL_Event e;
        // Fields not set below, such as the key modifiers, must read as zero.
        memset(&e, 0, sizeof e);
        if (tecla == "quit") {
            e.type = SDL_QUIT;
        } else {
            e.type = SDL_KEYDOWN;
            e.key.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = static_cast<SDLKey>(atoi(tecla.c_str()));
        }
        SDL_PushEvent(&e);
    }
}

void DescribirEvento(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        Anotar("SDL_PollEvent keydown %d", e.key.keysym.sym);
        break;
    case SDL_KEYUP:
        Anotar("SDL_PollEvent keyup %d", e.key.keysym.sym);
        break;
    case SDL_QUIT:
        Anotar("SDL_PollEvent quit");
        break;
    default:
        Anotar("SDL_PollEvent other %d", e.type);
        break;
    }
}

} // namespace

extern "C" {

time_t time(time_t* t) {
    static auto real = Real<time_t (*)(time_t*)>("time");
    const char* hora = getenv("VORMA_HORA");
    // Every caller that reaches this wrapper gets the chosen hour; only the logging depends on who
    // calls.
    time_t ahora = hora ? static_cast<time_t>(atoll(hora)) : real(nullptr);
    if (DelJuego(__builtin_return_address(0)))
        Anotar("time %s", t ? "buffer" : "NULL");
    if (t)
        *t = ahora;
    return ahora;
}

void srand(unsigned semilla) {
    static auto real = Real<void (*)(unsigned)>("srand");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("srand %u", semilla);
    real(semilla);
}

// atexit lives in the program itself and hands its function on to __cxa_atexit.
int __cxa_atexit(void (*funcion)(void*), void* arg, void* dso) {
    static auto real = Real<int (*)(void (*)(void*), void*, void*)>("__cxa_atexit");
    // Destructors of static objects can be registered through here too, so the function is
    // compared and only SDL_Quit is noted.
    if (funcion == reinterpret_cast<void (*)(void*)>(&SDL_Quit))
        Anotar("atexit SDL_Quit");
    return real(funcion, arg, dso);
}

XErrorHandler XSetErrorHandler(XErrorHandler manejador) {
    static auto real = Real<XErrorHandler (*)(XErrorHandler)>("XSetErrorHandler");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("XSetErrorHandler");
    return real(manejador);
}

XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler manejador) {
    static auto real = Real<XIOErrorHandler (*)(XIOErrorHandler)>("XSetIOErrorHandler");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("XSetIOErrorHandler");
    return real(manejador);
}

int SDL_Init(Uint32 banderas) {
    static auto real = Real<int (*)(Uint32)>("SDL_Init");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("SDL_Init 0x%x", banderas);
    return real(banderas);
}

void SDL_Quit(void) {
    static auto real = Real<void (*)(void)>("SDL_Quit");
    // Logged without asking DelJuego: as an exit handler it is called from the C library, not from
    // the game's code.
    Anotar("SDL_Quit");
    real();
}

SDL_Surface* SDL_SetVideoMode(int ancho, int alto, int bpp, Uint32 banderas) {
    static auto real = Real<SDL_Surface* (*)(int, int, int, Uint32)>("SDL_SetVideoMode");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("SDL_SetVideoMode %d %d %d 0x%x", ancho, alto, bpp, banderas);
    return real(ancho, alto, bpp, banderas);
}

int SDL_PollEvent(SDL_Event* evento) {
    static auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (!DelJuego(__builtin_return_address(0)))
        return real(evento);
    // Pushed before the real poll, so that a frame's keys arrive in that same frame's drain.
    EmpujarGuion();
    const int hay = real(evento);
    // An empty queue logs "SDL_PollEvent 0", which marks the end of a drain.
    if (hay && evento)
        DescribirEvento(*evento);
    else
        Anotar("SDL_PollEvent %d", hay);
    return hay;
}

Uint32 SDL_MapRGB(const SDL_PixelFormat* formato, Uint8 r, Uint8 g, Uint8 b) {
    static auto real = Real<Uint32 (*)(const SDL_PixelFormat*, Uint8, Uint8, Uint8)>("SDL_MapRGB");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("SDL_MapRGB %d %d %d", r, g, b);
    return real(formato, r, g, b);
}

int SDL_FillRect(SDL_Surface* s, SDL_Rect* r, Uint32 color) {
    static auto real = Real<int (*)(SDL_Surface*, SDL_Rect*, Uint32)>("SDL_FillRect");
    // Logged before the real call, because SDL 1.2 writes the clipped rectangle back into r.
    if (DelJuego(__builtin_return_address(0))) {
        if (r)
            Anotar("SDL_FillRect %d %d %d %d 0x%06x", r->x, r->y, r->w, r->h, color);
        else
            Anotar("SDL_FillRect NULL 0x%06x", color);
    }
    return real(s, r, color);
}

void SDL_WM_SetCaption(const char* titulo, const char* icono) {
    static auto real = Real<void (*)(const char*, const char*)>("SDL_WM_SetCaption");
    if (DelJuego(__builtin_return_address(0)))
        Anotar("SDL_WM_SetCaption \"%s\" %s", titulo ? titulo : "(null)", icono ? icono : "NULL");
    real(titulo, icono);
}

int SDL_Flip(SDL_Surface* s) {
    static auto real = Real<int (*)(SDL_Surface*)>("SDL_Flip");
    if (!DelJuego(__builtin_return_address(0)))
        return real(s);
    Anotar("SDL_Flip");
    fotogramas++;
    const char* limite = getenv("VORMA_LIMITE");
    // With the default limit, flip 501 logs "still running after 500 frames" and ends the process.
    // _exit runs no exit handlers, so no SDL_Quit line follows.
    if (fotogramas > (limite ? atoi(limite) : 500)) {
        Anotar("still running after %d frames", fotogramas - 1);
        _exit(97);
    }
    return real(s);
}

void SDL_Delay(Uint32 ms) {
    static auto real = Real<void (*)(Uint32)>("SDL_Delay");
    if (!DelJuego(__builtin_return_address(0))) {
        real(ms);
        return;
    }
    Anotar("SDL_Delay %u", ms);
    const char* espera = getenv("VORMA_ESPERA_REAL");
    // Without the real wait a scripted run finishes quickly; with it, 1000 frames of 85 ms leave
    // about 85 seconds in which to send a signal.
    if (espera && strcmp(espera, "1") == 0)
        real(ms);
}
}
