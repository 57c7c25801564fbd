// larga_test.cpp -- minutes of real play in a real window: the game's resident memory stays flat

#include "arnes.h"
#include "casos.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>

namespace {

long MemoriaResidenteKiB(pid_t pid) {
    std::istringstream estado(LeerArchivo("/proc/" + std::to_string(pid) + "/status"));
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind("VmRSS:", 0) == 0)
            return strtol(linea.c_str() + 6, nullptr, 10);
    return -1;
}

class Larga : public EnCadaLugar<Escenario> {};

// VORMA_SEGUNDOS sets how long it plays; three minutes by default.
TEST_P(Larga, MinutesOfPlayKeepAFlatResidentMemory) {
    const char* dados = getenv("VORMA_SEGUNDOS");
    const int segundos = dados ? atoi(dados) : 180;
    Partida partida;
    const std::string fallo = Empezar(GetParam(), partida);
    ASSERT_TRUE(fallo.empty()) << fallo;
    Juego& juego = *partida.juego;

    // The player steers for the apple and now and then mashes keys; the first tenth of the run
    // lets SDL and the X libraries settle before the baseline is taken.
    Piloto piloto;
    std::mt19937 azar(static_cast<unsigned>(juego.Hijo().Pid()));
    const unsigned long teclas[] = {XK_Up, XK_Down, XK_Left, XK_Right, XK_a, XK_space};
    const auto inicio = std::chrono::steady_clock::now();
    const auto fin = inicio + std::chrono::seconds(segundos);
    long base = -1, mayor = 0, ultima = 0;
    int puntos = 0;
    for (auto muestra = inicio; std::chrono::steady_clock::now() < fin;) {
        if (const unsigned long tecla = piloto.Paso(juego.Mirar()))
            juego.Pulsar(tecla);
        if (azar() % 50 == 0)
            juego.Pulsar(teclas[azar() % 6]);
        if (juego.LeerTitulo() != "Vorma -- Puntos: 0")
            puntos++;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (std::chrono::steady_clock::now() >= muestra) {
            muestra += std::chrono::seconds(1);
            ultima = MemoriaResidenteKiB(juego.Hijo().Pid());
            ASSERT_GT(ultima, 0) << "the game is gone";
            if (std::chrono::steady_clock::now() - inicio > std::chrono::seconds(segundos) / 10) {
                if (base < 0)
                    base = ultima;
                mayor = std::max(mayor, ultima);
            }
        }
    }
    juego.Pulsar(XK_Escape);
    EXPECT_EQ(juego.Hijo().Esperar(30000), 0);
    RecordProperty("rss_baseline_kib", std::to_string(base));
    RecordProperty("rss_peak_kib", std::to_string(mayor));
    RecordProperty("rss_last_kib", std::to_string(ultima));
    printf("resident memory: %ld KiB after settling, %ld KiB at most, %ld KiB at the end\n", base,
           mayor, ultima);
    EXPECT_GT(puntos, 0) << "the player never scored";
    EXPECT_LE(mayor - base, 512) << "resident memory grew during play";
}

// In a bare X server, on both SDL builds.
INSTANTIATE_TEST_SUITE_P(Escenarios, Larga,
                         ::testing::Values(EscenarioLlamado("classic"), EscenarioLlamado("compat")),
                         NombreDelCaso());

} // namespace
