// teclado_test.cpp -- steering and quitting through SDL's event queue

#include "ventana.h"

#include <vector>

namespace {

class Teclado : public VentanaFicticia {};

// One steering case: antes is the heading before the drain, despues and fin the heading and end
// flag expected after it.
struct Pulsaciones {
    const char* nombre;
    int antes;
    std::vector<SDL_Event> eventos;
    int despues;
    bool fin;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const Pulsaciones& p, std::ostream* os) {
    *os << p.nombre;
}

// Must stay above casos, which copies these events during its own initialisation.
const SDL_Event Arriba = Tecla(SDLK_UP), Abajo = Tecla(SDLK_DOWN), Izquierda = Tecla(SDLK_LEFT),
                Derecha = Tecla(SDLK_RIGHT), Escape = Tecla(SDLK_ESCAPE);

// Headings are 0 still, 1 up, 2 right, 3 down, 4 left, so opposites differ by two. Each arrow is
// judged against the heading left by the one before it: from 2, up gives 1, and left is then
// allowed and gives 4, though left alone would be refused.
const Pulsaciones casos[] = {
    {"empty_queue", 2, {}, 2, false},
    {"up_from_still", 0, {Arriba}, 1, false},
    {"right_from_still", 0, {Derecha}, 2, false},
    {"down_from_still", 0, {Abajo}, 3, false},
    {"left_from_still", 0, {Izquierda}, 4, false},
    {"same_heading", 2, {Derecha}, 2, false},
    {"up_refused_heading_down", 3, {Arriba}, 3, false},
    {"down_refused_heading_up", 1, {Abajo}, 1, false},
    {"left_refused_heading_right", 2, {Izquierda}, 2, false},
    {"right_refused_heading_left", 4, {Derecha}, 4, false},
    {"up_then_left_turns_back", 2, {Arriba, Izquierda}, 4, false},
    {"left_refused_then_up", 2, {Izquierda, Arriba}, 1, false},
    {"last_accepted_arrow_wins", 0, {Arriba, Derecha, Abajo}, 3, false},
    {"arrow_with_modifiers", 1, {Tecla(SDLK_LEFT, SDL_KEYDOWN, KMOD_LSHIFT)}, 4, false},
    {"arrow_with_control", 1, {Tecla(SDLK_RIGHT, SDL_KEYDOWN, KMOD_RCTRL)}, 2, false},
    {"release_ignored", 1, {Tecla(SDLK_LEFT, SDL_KEYUP)}, 1, false},
    {"other_keys_ignored", 1, {Tecla(SDLK_a), Tecla(SDLK_SPACE), Tecla(SDLK_KP8)}, 1, false},
    {"other_events_ignored", 1, {Evento(SDL_MOUSEMOTION), Evento(SDL_ACTIVEEVENT)}, 1, false},
    {"escape_ends", 2, {Escape}, 2, true},
    {"close_request_ends", 2, {Evento(SDL_QUIT)}, 2, true},
    {"escape_release_does_not_end", 2, {Tecla(SDLK_ESCAPE, SDL_KEYUP)}, 2, false},
    {"arrow_after_escape_still_steers", 2, {Escape, Arriba}, 1, true},
    {"several_ends_act_as_one", 0, {Escape, Evento(SDL_QUIT), Escape, Derecha}, 2, true},
};

class TecladoCasos : public Teclado, public ::testing::WithParamInterface<Pulsaciones> {};

TEST_P(TecladoCasos, DrainsTheQueueAndSteersUnderTheNoReversalRule) {
    const Pulsaciones& p = GetParam();
    Direccion = p.antes;
    // The whole sequence is queued before the single LeerEventos call, so one drain has to handle
    // all of it.
    for (const SDL_Event& e : p.eventos)
        ASSERT_TRUE(Empujar(e));
    SDL_Event evento;
    bool fin = false;
    LeerEventos(evento, fin);
    EXPECT_EQ(Direccion, p.despues);
    EXPECT_EQ(fin, p.fin);
    EXPECT_EQ(SDL_PollEvent(&evento), 0) << "the drain left events in the queue";
}

// The names become test name suffixes, so each nombre must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, TecladoCasos, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Teclado, AnEndFlagOnceRaisedStaysRaised) {
    SDL_Event evento;
    // Starts raised with no end event queued, so a drain that reset the flag would fail here.
    bool fin = true;
    Direccion = 1;
    ASSERT_TRUE(Empujar(Derecha));
    LeerEventos(evento, fin);
    EXPECT_TRUE(fin);
    EXPECT_EQ(Direccion, 2);
}

// SDL's queue is bounded; filled to the brim with a close request among arrows, releases and
// motion, every event is taken and the last accepted arrow rules.
TEST_F(Teclado, AFullQueueIsDrainedInOneGo) {
    // Down and left are refused right after up and right; tras[k] is the heading after mezcla[k].
    const SDL_Event mezcla[] = {
        Arriba, Abajo, Tecla(SDLK_UP, SDL_KEYUP), Evento(SDL_MOUSEMOTION), Derecha, Izquierda};
    // Holds for repeated passes too: a pass starts from 0 or 2, and up is accepted from both.
    const int tras[] = {1, 1, 1, 1, 2, 2};
    for (int ronda = 0; ronda < 20; ronda++) {
        Direccion = 0;
        int flechas = 0;
        bool cierre = false;
        for (;;) {
            // The close request goes in after 40 to 59 mix events, a different spot each round,
            // and takes no slot in the mix.
            const bool toca = !cierre && flechas == 40 + ronda;
            if (!Empujar(toca ? Evento(SDL_QUIT) : mezcla[flechas % 6]))
                break;
            if (toca)
                cierre = true;
            else
                flechas++;
        }
        ASSERT_TRUE(cierre);
        // Guarantees that more than 40 events sit behind the close request, so a drain stopping
        // there would be caught.
        ASSERT_GT(flechas, 100) << "SDL's queue held fewer events than expected";
        SDL_Event evento;
        bool fin = false;
        LeerEventos(evento, fin);
        EXPECT_TRUE(fin);
        EXPECT_EQ(SDL_PollEvent(&evento), 0);
        // The last mix event pushed has index flechas - 1; with 125 pushed, 124 % 6 is 4 and the
        // heading must be 2.
        EXPECT_EQ(Direccion, tras[(flechas - 1) % 6]);
    }
}

} // namespace
