// implementaciones.h -- the SDL 1.2 builds the built game is run on, and what each one lacks here

#ifndef VORMA_IMPLEMENTACIONES_H
#define VORMA_IMPLEMENTACIONES_H

#include "rutas.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

// The two SDL 1.2 builds the game runs on: Debian's classic library, and sdl12-compat over
// SDL 2 from the folder of its own that the build found it in (empty when it found none).
struct Implementacion {
    const char* nombre;
    const char* carpeta;
};

inline void PrintTo(const Implementacion& i, std::ostream* os) {
    *os << i.nombre;
}

inline constexpr Implementacion Clasica{"classic", ""};
inline constexpr Implementacion Compat{"compat", RutaCompat};
inline constexpr Implementacion Implementaciones[] = {Clasica, Compat};

// sdl12-compat is an extra package: its cases are skipped, saying why, where it is missing.
inline std::string Falta(const Implementacion& i) {
    if (std::string(i.nombre) == Clasica.nombre)
        return "";
    struct stat st;
    if (!*i.carpeta)
        return "sdl12-compat was not found when the tests were built (package libsdl1.2-compat)";
    if (stat(i.carpeta, &st) != 0)
        return std::string("sdl12-compat is no longer in ") + i.carpeta;
    return "";
}

// The environment of a built game run with a library preloaded, on one SDL build and with no
// display: a sanitized game would refuse a library loaded ahead of its runtime. The extra
// ASan options go after the caller's own.
inline std::map<std::string, std::string>
EntornoPrecargado(const Implementacion& sdl, std::map<std::string, std::string> extra,
                  const std::string& asanExtra = "") {
    extra["LD_LIBRARY_PATH"] = sdl.carpeta;
    extra["DISPLAY"] = "";
    const char* asan = getenv("ASAN_OPTIONS");
    extra["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0" + asanExtra;
    return extra;
}

#endif
