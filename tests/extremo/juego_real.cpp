// juego_real.cpp -- the game started in a place, found there, and started again where the place
// may not show it

#include "juego_real.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <sstream>

Juego::Juego(Lugar& lugar_, const Implementacion& sdl, const std::vector<std::string>& argumentos,
             const std::string& binario)
    : lugar(lugar_) {
    // VORMA_ENVOLTORIO names a command, with its options, to run the game under (valgrind).
    std::vector<std::string> argv;
    if (const char* envoltorio = getenv("VORMA_ENVOLTORIO")) {
        std::istringstream palabras(envoltorio);
        for (std::string p; palabras >> p;)
            argv.push_back(p);
    }
    for (const std::string& parte : lugar.Programa(binario))
        argv.push_back(parte);
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    std::map<std::string, std::string> entorno = lugar.EntornoDelJuego();
    entorno["LD_LIBRARY_PATH"] = sdl.carpeta;
    hijo = std::make_unique<Proceso>(argv, entorno);
}

Juego::~Juego() {
    hijo.reset();
    lugar.Soltar();
}

bool Juego::EsperarVentana(int milisegundos) {
    const bool hallada = EsperarHasta([&] { return !hijo->Vivo() || lugar.Hallar(*hijo); },
                                      milisegundos, PausaEntreMiradas(10));
    if (!hallada || !hijo->Vivo())
        return false;
    lugar.Enfocar(*hijo);
    return true;
}

std::string FinalDelTexto(const std::string& texto) {
    return texto.size() > 2000 ? texto.substr(texto.size() - 2000) : texto;
}

std::string Empezar(const Escenario& escenario, Partida& partida,
                    const std::vector<std::string>& argumentos) {
    for (int intento = 0;; intento++) {
        partida.juego.reset();
        partida.lugar = escenario.tipo->crear();
        if (!partida.lugar->Listo())
            return partida.lugar->Motivo();
        partida.juego = std::make_unique<Juego>(*partida.lugar, escenario.sdl, argumentos);
        const bool otraVez = intento < partida.lugar->Reintentos();
        if (partida.juego->EsperarVentana(otraVez ? 20000 : 60000))
            return "";
        if (!otraVez)
            break;
    }
    Proceso& hijo = partida.juego->Hijo();
    return std::string("no window with the game's caption; the game ") +
           (hijo.Vivo() ? "still runs" : "has ended") +
           ", its errors: " + FinalDelTexto(hijo.Errores());
}

std::string EmpezarEnCero(const Escenario& escenario, Partida& partida, Vista& inicio,
                          const std::vector<std::string>& argumentos) {
    for (int intento = 0; intento < 3; intento++) {
        if (std::string fallo = Empezar(escenario, partida, argumentos); !fallo.empty())
            return fallo;
        // The game read its second before its window was found: the next game is started
        // once the clock has left this second.
        const time_t visto = time(nullptr);
        // An emulated game on two cores has taken over three seconds for its first frame.
        inicio =
            partida.juego->MirarHasta([](const Vista& v) { return v.Contar('v') == 1; }, 15000);
        if (partida.juego->LeerTitulo() == "Vorma -- Puntos: 0")
            return "";
        EsperarHasta([&] { return time(nullptr) > visto; }, 2000);
    }
    return "three games in a row began with the apple under the head";
}

// Timing means something only for a game and a look loop running at full speed.
std::string SinCronometro() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return "built with a sanitizer";
#else
    if (getenv("VORMA_ENVOLTORIO"))
        return std::string("run under ") + getenv("VORMA_ENVOLTORIO");
    // A game of another architecture, emulated: its frame's own work takes many times longer.
    if (getenv("QEMU_LD_PREFIX"))
        return "run under qemu-user";
    return "";
#endif
}

int PausaEntreMiradas(int milisegundos) {
    static const bool lento = !SinCronometro().empty();
    return lento ? std::max(milisegundos, 25) : milisegundos;
}
