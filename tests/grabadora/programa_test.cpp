// programa_test.cpp -- the built game's own sequence of calls, frame by frame, on SDL's dummy
// driver with a recorder preloaded; and how it ends on a signal

#include "binario.h"
#include "candidata.h"
#include "casos.h"
#include "implementaciones.h"
#include "proceso.h"
#include "rutas.h"

#include <SDL_keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The frame's wait as the rule gives it, stated rather than read from app/interfaz.h's DELAY, so
// that a changed wait fails.
const char Espera[] = "SDL_Delay 85";

using Celda = std::pair<int, int>;

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
        lineas.push_back(l);
    return lineas;
}

std::string Rectangulo(Celda c, const char* color) {
    return "SDL_FillRect " + std::to_string(c.first) + " " + std::to_string(c.second) + " 20 20 " +
           color;
}

// One frame as the game must make it: the drain's polls, then the board, the caption, the
// flip and the wait.
void Fotograma(std::vector<std::string>& log, const std::vector<std::string>& eventos,
               const std::vector<Celda>& serpiente, Celda manzana, int puntos) {
    for (const std::string& e : eventos)
        log.push_back("SDL_PollEvent " + e);
    log.push_back("SDL_PollEvent 0");
    log.push_back("SDL_MapRGB 0 0 0");
    log.push_back("SDL_FillRect NULL 0x000000");
    for (Celda c : serpiente) {
        log.push_back("SDL_MapRGB 255 255 255");
        log.push_back(Rectangulo(c, "0xffffff"));
    }
    log.push_back("SDL_MapRGB 0 255 0");
    log.push_back(Rectangulo(manzana, "0x00ff00"));
    log.push_back("SDL_WM_SetCaption \"Vorma -- Puntos: " + std::to_string(puntos) + "\" NULL");
    log.push_back("SDL_Flip");
    log.push_back(Espera);
}

class Programa : public EnCadaLugar<Implementacion> {
  protected:
    std::unique_ptr<Proceso> Lanzar(std::map<std::string, std::string> extra) {
        extra["LD_PRELOAD"] = RutaRegistro;
        extra["SDL_VIDEODRIVER"] = "dummy";
        extra["SDL_AUDIODRIVER"] = "dummy";
        extra["VORMA_REGISTRO"] = Registro();
        unlink(Registro().c_str());
        // The game's leaks are memcheck's to find: LeakSanitizer cannot name what sdl12-compat
        // leaves at exit.
        return std::make_unique<Proceso>(std::vector<std::string>{Binario(), "--ignored"},
                                         EntornoPrecargado(GetParam(), extra, ":detect_leaks=0"));
    }
    std::string Registro() const {
        return carpeta / "registro";
    }
    CarpetaTemporal carpeta{"vorma-registro"};
};

struct Variante {
    const char* nombre;
    bool come; // the first apple lies on the head's first step, and is eaten there
};

// Still for two frames, then right, a refused left, up, and Escape with a left in the same
// drain: each accepted arrow moves the head in the advance of the very frame it came in.
// Run twice, with clock readings that give different first apples: the seed must be the time.
TEST_P(Programa, StartsUpThenRunsTheFourPhasesOfEveryFrameInOrder) {
    const std::vector<Celda> cabezas = {{320, 240}, {320, 240}, {340, 240},
                                        {360, 240}, {360, 220}, {340, 220}};
    // Each key with the frame it is pressed in: the recorder's script, and what the log shows.
    const std::pair<size_t, SDLKey> teclas[] = {
        {2, SDLK_RIGHT}, {3, SDLK_LEFT}, {4, SDLK_UP}, {5, SDLK_ESCAPE}, {5, SDLK_LEFT}};
    std::vector<std::vector<std::string>> eventos(cabezas.size());
    std::string guion;
    for (const auto& [fotograma, tecla] : teclas) {
        eventos[fotograma].push_back("keydown " + std::to_string(tecla));
        guion +=
            (guion.empty() ? "" : ",") + std::to_string(fotograma) + ":" + std::to_string(tecla);
    }
    auto enElCamino = [&](Celda c) {
        return std::find(cabezas.begin(), cabezas.end(), c) != cabezas.end();
    };

    for (const Variante r :
         {Variante{"apple off the path", false}, Variante{"apple on the first step", true}}) {
        SCOPED_TRACE(r.nombre);
        // A clock reading whose first apple, and the one after it when eaten, suit the run.
        unsigned hora = 1767225600;
        Celda primera, segunda;
        for (;; hora++) {
            srand(hora);
            primera = SiguienteCandidata();
            if (!r.come && !enElCamino(primera))
                break;
            if (r.come && primera == cabezas[2]) {
                do
                    segunda = SiguienteCandidata();
                while (segunda == cabezas[0]); // the new tail, where the head stood
                if (!enElCamino(segunda))
                    break;
            }
        }
        // Xlib's handlers go in before SDL starts, so that SDL's own pass errors on to them.
        std::vector<std::string> esperado = {"time NULL",
                                             "srand " + std::to_string(hora),
                                             "XSetErrorHandler",
                                             "XSetIOErrorHandler",
                                             "SDL_Init 0x20",
                                             "atexit SDL_Quit",
                                             "SDL_SetVideoMode 640 480 32 0x40000001"};
        for (size_t f = 0; f < cabezas.size(); f++) {
            if (!r.come || f < 2)
                Fotograma(esperado, eventos[f], {cabezas[f]}, primera, 0);
            else // the tail stays put in the frame of the eating, then follows the head
                Fotograma(esperado, eventos[f], {cabezas[f], cabezas[f - 1]}, segunda, 10);
        }
        esperado.push_back("SDL_Quit");

        auto juego = Lanzar({{"VORMA_HORA", std::to_string(hora)}, {"VORMA_GUION", guion}});
        EXPECT_EQ(juego->Esperar(20000), 0) << "Escape should end the game with status 0";
        EXPECT_EQ(juego->Escrito(), "");
        EXPECT_EQ(juego->Errores(), "");
        const std::vector<std::string> log = Lineas(LeerArchivo(Registro()));
        for (size_t i = 0; i < std::max(log.size(), esperado.size()); i++) {
            const std::string hay = i < log.size() ? log[i] : "(nothing)";
            const std::string toca = i < esperado.size() ? esperado[i] : "(nothing)";
            ASSERT_EQ(hay, toca) << "call " << i << " of the game's run differs";
        }
    }
}

// SDL turns SIGINT and SIGTERM into a close request: the frame that drains it runs to its end,
// and the game ends with status 0, as after Escape.
TEST_P(Programa, ASignalToEndIsACloseRequest) {
    for (const int senal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(senal));
        auto juego = Lanzar({{"VORMA_ESPERA_REAL", "1"}, {"VORMA_LIMITE", "1000"}});
        std::vector<std::string> log;
        EsperarHasta(
            [&] {
                log = Lineas(LeerArchivo(Registro()));
                return std::count(log.begin(), log.end(), "SDL_Flip") >= 2;
            },
            10000);
        ASSERT_GE(std::count(log.begin(), log.end(), "SDL_Flip"), 2) << "the game did not start";
        kill(juego->Pid(), senal);
        EXPECT_EQ(juego->Esperar(5000), 0) << "the signal should end the game with status 0";
        EXPECT_EQ(juego->Escrito(), "");
        EXPECT_EQ(juego->Errores(), "");
        log = Lineas(LeerArchivo(Registro()));
        const auto quit = std::find(log.begin(), log.end(), "SDL_PollEvent quit");
        ASSERT_NE(quit, log.end()) << "the drain never saw a close request";
        const std::vector<std::string> cola(quit + 1, log.end());
        ASSERT_GE(cola.size(), 3u);
        EXPECT_EQ(cola[cola.size() - 3], "SDL_Flip") << "the last frame should be drawn";
        EXPECT_EQ(cola[cola.size() - 2], Espera);
        EXPECT_EQ(cola.back(), "SDL_Quit");
        EXPECT_EQ(std::count(cola.begin(), cola.end(), "SDL_Flip"), 1)
            << "the loop should stop after the frame that drained the request";
    }
}

INSTANTIATE_TEST_SUITE_P(Sdl, Programa, ::testing::ValuesIn(Implementaciones), NombreDelCaso());

} // namespace
