// fotograma_bench.cpp -- what one frame costs: the rules' phases, the worst apple placement, and
// the drawing next to the bare SDL calls it cannot do without

#include "interfaz.h"
#include "modelo.h"
#include "vuelta.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The serpent lies along the tour with its head at position `cabeza`, body behind it.
void PonerEnVuelta(const std::vector<std::pair<int, int>>& r, int cabeza, int celdas) {
    Serpiente.clear();
    for (int i = 0; i < celdas; i++) {
        const auto [c, f] = r[(cabeza - i + r.size()) % r.size()];
        Cuadro q;
        q.x = static_cast<Sint16>(20 * c);
        q.y = static_cast<Sint16>(20 * f);
        Serpiente.push_back(q);
    }
    LongitudSerpiente = celdas - 1;
    Puntos = 10 * LongitudSerpiente;
    EscribirTitulo();
}

// Phases 2 and 3 of a frame, the heading set as the drain would set it. An apple eaten on the
// way is given back, outside the timing, so that the length stays put.
void BM_AvanzarYComer(benchmark::State& estado) {
    const auto r = Vuelta();
    const int celdas = static_cast<int>(estado.range(0));
    srand(1);
    PonerEnVuelta(r, celdas - 1, celdas);
    ColocarManzana();
    int cabeza = celdas - 1;
    for (auto _ : estado) {
        const int siguiente = (cabeza + 1) % static_cast<int>(r.size());
        Direccion = Hacia(r[cabeza], r[siguiente]);
        Avanzar();
        Comer();
        cabeza = siguiente;
        if (LongitudSerpiente != celdas - 1) {
            estado.PauseTiming();
            if (LongitudSerpiente == 0) // cannot happen on the tour; fail loudly if it does
                estado.SkipWithError("the serpent died on the tour");
            Serpiente.pop_back();
            LongitudSerpiente--;
            Puntos -= 10;
            EscribirTitulo();
            estado.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AvanzarYComer)->Arg(1)->Arg(100)->Arg(700);

// The head on the apple and every candidate cell but one under the body: the placement loop
// draws about 713 times, each time scanning the body for the cell it hit.
void BM_RecolocarConUnaCeldaLibre(benchmark::State& estado) {
    std::vector<std::pair<int, int>> cuerpo;
    for (int c = 0; c <= 30; c++)
        for (int f = 0; f <= 22; f++)
            if (!(c == 15 && f == 11))
                cuerpo.emplace_back(c, f);
    srand(1);
    for (auto _ : estado) {
        estado.PauseTiming();
        Serpiente.assign(1, Cuadro());
        Serpiente[0].x = 620;
        Serpiente[0].y = 460;
        for (auto [c, f] : cuerpo) {
            Cuadro q;
            q.x = static_cast<Sint16>(20 * c);
            q.y = static_cast<Sint16>(20 * f);
            Serpiente.push_back(q);
        }
        LongitudSerpiente = static_cast<int>(cuerpo.size());
        Manzana.x = 620;
        Manzana.y = 460;
        Ultimo.x = 620;
        Ultimo.y = 440;
        estado.ResumeTiming();
        Comer();
    }
}
BENCHMARK(BM_RecolocarConUnaCeldaLibre)->Unit(benchmark::kMicrosecond);

SDL_Surface* AbrirVentanaFicticia() {
    static SDL_Surface* superficie = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        return SDL_SetVideoMode(ResolucionX, ResolucionY, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
    }();
    return superficie;
}

void BM_Dibujar(benchmark::State& estado) {
    SDL_Surface* superficie = AbrirVentanaFicticia();
    PonerEnVuelta(Vuelta(), static_cast<int>(estado.range(0)) - 1,
                  static_cast<int>(estado.range(0)));
    Manzana.x = 600;
    Manzana.y = 440;
    for (auto _ : estado)
        Dibujar(superficie);
}
BENCHMARK(BM_Dibujar)->Arg(1)->Arg(100)->Arg(767)->Unit(benchmark::kMicrosecond);

// The floor: the same SDL calls with nothing of the game's around them.
void BM_DibujarDesnudo(benchmark::State& estado) {
    SDL_Surface* superficie = AbrirVentanaFicticia();
    PonerEnVuelta(Vuelta(), static_cast<int>(estado.range(0)) - 1,
                  static_cast<int>(estado.range(0)));
    std::vector<SDL_Rect> celdas(Serpiente.begin(), Serpiente.end());
    SDL_Rect manzana{600, 440, 20, 20};
    const Uint32 negro = SDL_MapRGB(superficie->format, 0, 0, 0);
    const Uint32 blanco = SDL_MapRGB(superficie->format, 255, 255, 255);
    const Uint32 verde = SDL_MapRGB(superficie->format, 0, 255, 0);
    for (auto _ : estado) {
        SDL_FillRect(superficie, NULL, negro);
        for (SDL_Rect& c : celdas)
            SDL_FillRect(superficie, &c, blanco);
        SDL_FillRect(superficie, &manzana, verde);
        SDL_WM_SetCaption("Vorma -- Puntos: 0", NULL);
        SDL_Flip(superficie);
    }
}
BENCHMARK(BM_DibujarDesnudo)->Arg(1)->Arg(100)->Arg(767)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
