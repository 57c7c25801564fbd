// wine.h -- the Windows build played under Wine: where scripts/windows put it, and what every
// Wine process of the tests is given

#ifndef VORMA_WINE_H
#define VORMA_WINE_H

#include "lugar.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Debian's loader itself: its wine wrapper warns on every run where 32-bit Wine is missing.
inline constexpr char Wine[] = "/usr/lib/wine/wine64";
inline constexpr char ServidorWine[] = "/usr/lib/wine/wineserver64";

// A Windows program's command under Wine. Debian's Wine has no preloader to keep its fixed
// addresses free, and a heap placed at random has met them ("failed to map the shared user
// data"): Wine runs without address randomization.
inline std::vector<std::string> EnWine(std::vector<std::string> programa) {
    programa.insert(programa.begin(), {"setarch", "-R", Wine});
    return programa;
}

// The folder scripts/windows built in, from VORMA_WINDOWS; empty where it is not set.
inline std::string CarpetaWindows() {
    const char* carpeta = getenv("VORMA_WINDOWS");
    return carpeta ? carpeta : "";
}

// What this machine lacks to play the Windows build, or nothing.
inline std::string FaltaWine() {
    if (!Existe(Wine))
        return "Wine is not installed (packages wine and wine64)";
    if (CarpetaWindows().empty() || !Existe((CarpetaWindows() + "/vorma.exe").c_str()))
        return "VORMA_WINDOWS names no folder with a vorma.exe (scripts/windows builds one)";
    if (!getenv("WINEPREFIX"))
        return "WINEPREFIX is not set: Wine would make its prefix in the user's home";
    return "";
}

// The test's own prefix, from WINEPREFIX; no menu entries or file associations written for the
// host, and no offer to install Mono or Gecko. Wine's own error lines are kept, and told apart
// from the game's (Errores below).
inline std::map<std::string, std::string> EntornoWine() {
    const char* prefijo = getenv("WINEPREFIX");
    return {{"WINEPREFIX", prefijo ? prefijo : ""},
            {"WINEDEBUG", "fixme-all"},
            {"WINEDLLOVERRIDES", "winemenubuilder.exe,mscoree,mshtml=d"}};
}

// A line of Wine's own debugging output: a thread's number, a class and a channel.
bool LineaDeWine(const std::string& linea);

// What a program under Wine wrote on an output stream, less Wine's own lines, each line ended by
// a bare newline.
std::string SinWine(const std::string& texto);

#endif
