// teclado_test.cpp -- steering and quitting through SDL's event queue

#include "casos.h"
#include "ventana.h"

#include <vector>

namespace {

class Teclado : public VentanaFicticia {};

struct Pulsaciones {
    const char* nombre;
    int antes;
    std::vector<SDL_Event> eventos;
    int despues;
    bool fin;
};

void PrintTo(const Pulsaciones& p, std::ostream* os) {
    *os << p.nombre;
}

const SDL_Event Sube = Tecla(SDLK_UP), Baja = Tecla(SDLK_DOWN), Izq = Tecla(SDLK_LEFT),
                Der = Tecla(SDLK_RIGHT), Escape = Tecla(SDLK_ESCAPE);

// The reversal rule's cases: each refused arrow, and two presses of one drain that reverse.
const Pulsaciones casos[] = {
    {"empty_queue", Derecha, {}, Derecha, false},
    {"up_from_still", Quieta, {Sube}, Arriba, false},
    {"right_from_still", Quieta, {Der}, Derecha, false},
    {"down_from_still", Quieta, {Baja}, Abajo, false},
    {"left_from_still", Quieta, {Izq}, Izquierda, false},
    {"same_heading", Derecha, {Der}, Derecha, false},
    {"reversal_up_refused_heading_down", Abajo, {Sube}, Abajo, false},
    {"reversal_down_refused_heading_up", Arriba, {Baja}, Arriba, false},
    {"reversal_left_refused_heading_right", Derecha, {Izq}, Derecha, false},
    {"reversal_right_refused_heading_left", Izquierda, {Der}, Izquierda, false},
    {"reversal_by_up_then_left_in_one_drain", Derecha, {Sube, Izq}, Izquierda, false},
    {"reversal_left_refused_then_up", Derecha, {Izq, Sube}, Arriba, false},
    {"last_accepted_arrow_wins", Quieta, {Sube, Der, Baja}, Abajo, false},
    {"arrow_with_modifiers",
     Arriba,
     {Tecla(SDLK_LEFT, SDL_KEYDOWN, KMOD_LSHIFT)},
     Izquierda,
     false},
    {"arrow_with_control", Arriba, {Tecla(SDLK_RIGHT, SDL_KEYDOWN, KMOD_RCTRL)}, Derecha, false},
    {"release_ignored", Arriba, {Tecla(SDLK_LEFT, SDL_KEYUP)}, Arriba, false},
    {"other_keys_ignored",
     Arriba,
     {Tecla(SDLK_a), Tecla(SDLK_SPACE), Tecla(SDLK_KP8)},
     Arriba,
     false},
    {"other_events_ignored",
     Arriba,
     {Evento(SDL_MOUSEMOTION), Evento(SDL_ACTIVEEVENT)},
     Arriba,
     false},
    {"escape_ends", Derecha, {Escape}, Derecha, true},
    {"close_request_ends", Derecha, {Evento(SDL_QUIT)}, Derecha, true},
    {"escape_release_does_not_end", Derecha, {Tecla(SDLK_ESCAPE, SDL_KEYUP)}, Derecha, false},
    {"arrow_after_escape_still_steers", Derecha, {Escape, Sube}, Arriba, true},
    {"several_ends_act_as_one", Quieta, {Escape, Evento(SDL_QUIT), Escape, Der}, Derecha, true},
};

class TecladoCasos : public Teclado, public ::testing::WithParamInterface<Pulsaciones> {};

TEST_P(TecladoCasos, DrainsTheQueueAndSteersUnderTheNoReversalRule) {
    const Pulsaciones& p = GetParam();
    Direccion = p.antes;
    for (const SDL_Event& e : p.eventos)
        ASSERT_TRUE(Empujar(e));
    SDL_Event evento;
    bool fin = false;
    LeerEventos(evento, fin);
    EXPECT_EQ(Direccion, p.despues);
    EXPECT_EQ(fin, p.fin);
    EXPECT_EQ(SDL_PollEvent(&evento), 0) << "the drain left events in the queue";
}

INSTANTIATE_TEST_SUITE_P(Casos, TecladoCasos, ::testing::ValuesIn(casos), NombreDelCaso());

// Elsewhere the suite names the heading codes; this case pins their numbers, which are part of
// the game's state: each arrow, known by its key number, sets up 1, right 2, down 3, left 4.
TEST_F(Teclado, EachArrowSetsItsOwnHeadingCode) {
    const struct { int tecla, codigo; } flechas[] = {{273, 1}, {275, 2}, {274, 3}, {276, 4}};
    for (const auto& f : flechas) {
        Direccion = 0;
        ASSERT_TRUE(Empujar(Tecla(static_cast<SDLKey>(f.tecla))));
        SDL_Event evento;
        bool fin = false;
        LeerEventos(evento, fin);
        EXPECT_EQ(Direccion, f.codigo) << "after the key numbered " << f.tecla;
    }
}

TEST_F(Teclado, AnEndFlagOnceRaisedStaysRaised) {
    SDL_Event evento;
    bool fin = true;
    Direccion = Arriba;
    ASSERT_TRUE(Empujar(Der));
    LeerEventos(evento, fin);
    EXPECT_TRUE(fin);
    EXPECT_EQ(Direccion, Derecha);
}

// SDL's queue is bounded; filled to the brim with a close request among arrows, releases and
// motion, every event is taken and the last accepted arrow rules.
TEST_F(Teclado, AFullQueueIsDrainedInOneGo) {
    // Down and left are refused right after up and right; tras[k] is the heading after mezcla[k].
    const SDL_Event mezcla[] = {Sube, Baja, Tecla(SDLK_UP, SDL_KEYUP), Evento(SDL_MOUSEMOTION),
                                Der,  Izq};
    const int tras[] = {Arriba, Arriba, Arriba, Arriba, Derecha, Derecha};
    for (int ronda = 0; ronda < 20; ronda++) {
        Direccion = Quieta;
        int flechas = 0;
        bool cierre = false;
        for (;;) {
            const bool toca = !cierre && flechas == 40 + ronda;
            if (!Empujar(toca ? Evento(SDL_QUIT) : mezcla[flechas % 6]))
                break;
            if (toca)
                cierre = true;
            else
                flechas++;
        }
        ASSERT_TRUE(cierre);
        ASSERT_GT(flechas, 100) << "SDL's queue held fewer events than expected";
        SDL_Event evento;
        bool fin = false;
        LeerEventos(evento, fin);
        EXPECT_TRUE(fin);
        EXPECT_EQ(SDL_PollEvent(&evento), 0);
        EXPECT_EQ(Direccion, tras[(flechas - 1) % 6]);
    }
}

} // namespace
