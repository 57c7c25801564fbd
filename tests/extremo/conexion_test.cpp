// conexion_test.cpp -- the built game when its display goes away: it ends at once, on both SDL
// builds

#include "arnes.h"
#include "casos.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Reloj = std::chrono::steady_clock;

// The processor time a process has used so far, in clock ticks; -1 once it is gone.
long Cpu(pid_t pid) {
    const std::string stat = LeerArchivo("/proc/" + std::to_string(pid) + "/stat");
    const size_t fin = stat.rfind(')');
    if (fin == std::string::npos)
        return -1;
    std::istringstream campos(stat.substr(fin + 2));
    std::string campo;
    // From the state on, utime and stime are the 12th and 13th fields.
    for (int i = 0; i < 11; i++)
        campos >> campo;
    long usuario = 0, sistema = 0;
    campos >> usuario >> sistema;
    return campos ? usuario + sistema : -1;
}

// What takes the display away: xkill (a window manager's force-quit does the same), the
// server killed, or the server killed and then the SIGTERM a session sends as it ends.
enum class Corte { Xkill, Servidor, ServidorYTerm };

struct Caso {
    const char* nombre;
    Escenario escenario;
    Corte corte;
    int senal; // what the server or compositor is killed with
    int estado;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

std::string Falta(const Caso& c) {
    return Falta(c.escenario);
}

// On X and Xwayland the lost connection ends the game with status 1, as Xlib's own handler
// does; a native Wayland client is told of the compositor's end as a close request.
std::vector<Caso> Casos() {
    const auto En = EscenarioLlamado;
    return {
        {"classic_xkill", En("classic"), Corte::Xkill, 0, 1},
        {"compat_xkill", En("compat"), Corte::Xkill, 0, 1},
        {"classic_xvfb_killed", En("classic"), Corte::Servidor, SIGKILL, 1},
        {"compat_xvfb_killed", En("compat"), Corte::Servidor, SIGKILL, 1},
        {"classic_xvfb_killed_then_sigterm", En("classic"), Corte::ServidorYTerm, SIGKILL, 1},
        {"compat_xvfb_killed_then_sigterm", En("compat"), Corte::ServidorYTerm, SIGKILL, 1},
        {"xwayland_classic_xkill", En("xwayland_classic"), Corte::Xkill, 0, 1},
        {"xwayland_compat_xkill", En("xwayland_compat"), Corte::Xkill, 0, 1},
        {"xwayland_classic_weston_killed", En("xwayland_classic"), Corte::Servidor, SIGKILL, 1},
        {"xwayland_compat_weston_killed", En("xwayland_compat"), Corte::Servidor, SIGKILL, 1},
        {"xwayland_classic_weston_ended", En("xwayland_classic"), Corte::Servidor, SIGTERM, 1},
        {"xwayland_compat_weston_ended", En("xwayland_compat"), Corte::Servidor, SIGTERM, 1},
        {"wayland_compat_weston_killed", En("wayland_compat"), Corte::Servidor, SIGKILL, 0},
        {"wayland_compat_weston_ended", En("wayland_compat"), Corte::Servidor, SIGTERM, 0},
    };
}

class Desconexion : public EnCadaLugar<Caso> {};

// The game must be gone within 2 s, leaving nothing running; while it is waited for, its
// processor time is watched, so that one still there says whether it spins.
TEST_P(Desconexion, TheGameEndsSoonAfterItsDisplayGoesAway) {
    const Caso& caso = GetParam();
    Partida partida;
    const std::string fallo = Empezar(caso.escenario, partida);
    ASSERT_TRUE(fallo.empty()) << fallo;
    Juego* juego = partida.juego.get();
    // The caption comes a little before the first frame's pixels; the generous wait is for a
    // game run under valgrind.
    const auto tablero = [](const Vista& v) { return v.Contar('b') > 0; };
    ASSERT_TRUE(tablero(juego->MirarHasta(tablero, 30000))) << "no board on the display";

    const pid_t pid = juego->Hijo().Pid();
    const long cpuAntes = Cpu(pid);
    const auto antes = Reloj::now();
    if (caso.corte == Corte::Xkill)
        ASSERT_TRUE(juego->Cortar());
    else
        ASSERT_TRUE(partida.lugar->Matar(caso.senal)) << "the server did not end";
    if (caso.corte == Corte::ServidorYTerm)
        kill(pid, SIGTERM);

    // Slowed (emulated, sanitized, under valgrind), a game takes many times longer to see its
    // display gone; one that spins for ever is caught all the same.
    const auto plazo = std::chrono::seconds(SinCronometro().empty() ? 2 : 10);
    long cpu = cpuAntes;
    while (Reloj::now() - antes < plazo) {
        const long ahora = Cpu(pid);
        if (ahora >= 0)
            cpu = ahora;
        if (!juego->Hijo().Vivo())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double segundos = std::chrono::duration<double>(Reloj::now() - antes).count();
    const double uso = 100.0 * static_cast<double>(cpu - cpuAntes) /
                       static_cast<double>(sysconf(_SC_CLK_TCK)) / segundos;
    const bool vivo = juego->Hijo().Vivo();
    ::testing::Test::RecordProperty("seconds_to_end", std::to_string(segundos));
    ::testing::Test::RecordProperty("cpu_percent_meanwhile", std::to_string(uso));
    char cifra[16];
    snprintf(cifra, sizeof cifra, "%.0f", uso);
    EXPECT_FALSE(vivo) << "the game still runs " << plazo.count()
                       << " s after its display went away, using " << cifra << " % of a core";
    const int estado = juego->Hijo().Esperar(0);
    if (!vivo) {
        EXPECT_EQ(estado, caso.estado)
            << "the game ended after " << segundos
            << " s with the wrong status, its errors: " << FinalDelTexto(juego->Hijo().Errores());
    }
}

INSTANTIATE_TEST_SUITE_P(Escenarios, Desconexion, ::testing::ValuesIn(Casos()), NombreDelCaso());

} // namespace
