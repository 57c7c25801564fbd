// extremo_test.cpp -- the built game played with real keys in each place a player runs it

#include "arnes.h"
#include "casos.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using Reloj = std::chrono::steady_clock;

double Milisegundos(Reloj::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A place of its own, with the game in it, for every game a case plays: a window manager or
// compositor may still show the last one's window for a while.
class Extremo : public EnCadaLugar<Escenario> {
  protected:
    // The game as a player first sees it, with its first board in inicio.
    void Abrir(const std::vector<std::string>& argumentos = {}) {
        const std::string fallo = EmpezarEnCero(GetParam(), partida, inicio, argumentos);
        ASSERT_TRUE(fallo.empty()) << fallo;
        juego = partida.juego.get();
        lugar = partida.lugar.get();
    }

    // Waits until the game has shown n frames more than it had: a look taken then comes after
    // n - 1 whole frames, however slow the machine, and one that finds nothing changed shows
    // the board standing still.
    void EsperarFotogramas(int n) {
        const int desde = juego->Fotogramas();
        ASSERT_GE(desde, 0) << "the game's frames cannot be counted here";
        const int plazo = SinCronometro().empty() ? 10000 : 60000;
        ASSERT_TRUE(EsperarHasta([&] { return juego->Fotogramas() >= desde + n; }, plazo,
                                 PausaEntreMiradas(5)))
            << "the game showed " << juego->Fotogramas() - desde << " frames in " << plazo / 1000
            << " s";
    }

    // The generous wait is for a game run under valgrind.
    void ExpectFinLimpio() {
        EXPECT_EQ(juego->Hijo().Esperar(60000), 0) << "the game should end with status 0";
        EXPECT_EQ(juego->Hijo().Escrito(), "") << "a normal run prints nothing";
        EXPECT_EQ(juego->Errores(), "") << "a normal run prints nothing";
    }

    Partida partida;
    Juego* juego = nullptr;
    Lugar* lugar = nullptr;
    Vista inicio;
};

TEST_P(Extremo, OpensTheBoardWithOneStillCellInTheMiddleAndOneApple) {
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{}, std::vector<std::string>{"--help", "-x", "nivel=9"}}) {
        SCOPED_TRACE(argumentos.empty() ? "no arguments" : "with arguments");
        ASSERT_NO_FATAL_FAILURE(Abrir(argumentos));
        if (const auto tamano = juego->Tamano()) {
            EXPECT_EQ(*tamano, std::make_pair(640, 480));
        }
        EXPECT_EQ(juego->LeerTitulo(), "Vorma -- Puntos: 0");
        ASSERT_TRUE(inicio.Valida());
        EXPECT_EQ(inicio.Donde('b'),
                  (std::vector<std::pair<int, int>>{{ColumnaInicial, FilaInicial}}))
            << "the serpent should be one white cell at column " << ColumnaInicial << ", row "
            << FilaInicial << ":" << inicio.Texto();
        const auto manzanas = inicio.Donde('v');
        ASSERT_EQ(manzanas.size(), 1u) << "one green apple:" << inicio.Texto();
        EXPECT_LE(manzanas[0].first, Columnas - 2) << "the apple never lands in the last column";
        EXPECT_LE(manzanas[0].second, Filas - 2) << "the apple never lands in the last row";
        EXPECT_EQ(inicio.Contar('n'), Columnas * Filas - 2)
            << "nothing else lit:" << inicio.Texto();
        ASSERT_NO_FATAL_FAILURE(EsperarFotogramas(8));
        EXPECT_EQ(juego->Mirar().filas, inicio.filas) << "something moved before any key";
    }
}

// When one frame's change reached the window: after the start of the last look that did not
// show it, and before the end of the first look that did.
struct Cambio {
    Reloj::time_point desde, hasta;
};

// Other processes can only make a frame later, never sooner: every frame must take at least
// the 85 ms wait, and the least delayed of them shows what the game itself adds to it.
void ExpectRitmo(const std::vector<Cambio>& cambios) {
    double masCorto = 1e9, masRapido = 1e9;
    for (size_t k = 0; k + 1 < cambios.size(); k++) {
        const double alto = Milisegundos(cambios[k + 1].hasta - cambios[k].desde);
        const double bajo = Milisegundos(cambios[k + 1].desde - cambios[k].hasta);
        masCorto = std::min(masCorto, alto);
        masRapido = std::min(masRapido, (alto + bajo) / 2);
    }
    ::testing::Test::RecordProperty("fastest_frame_ms", std::to_string(masRapido));
    ::testing::Test::RecordProperty("shortest_frame_bound_ms", std::to_string(masCorto));
    EXPECT_GE(masCorto, 84.5) << "a frame took less than the 85 ms wait";
    EXPECT_LE(masRapido, 95.0) << "even the fastest of " << cambios.size() - 1
                               << " frames took more than the 85 ms wait and its small work";
}

using Celdas = std::vector<std::pair<int, int>>;

// What a wall leaves: a new game, one cell standing in the middle at 0 points, or one that ate
// the apple drawn under that head at once (docs/tests.md#the-games-chance), at 10 points with a
// second cell where the ended game's last cell stood. The caption tells which of the two it is.
struct NuevaPartida {
    std::string titulo;
    Celdas celdas; // row by row, as Vista::Donde lists them
};

NuevaPartida TrasElMuro(const std::string& titulo, std::pair<int, int> cola) {
    if (titulo != "Vorma -- Puntos: 10")
        return {"Vorma -- Puntos: 0", {{ColumnaInicial, FilaInicial}}};
    Celdas celdas{{ColumnaInicial, FilaInicial}, cola};
    std::sort(celdas.begin(), celdas.end(), [](auto a, auto b) {
        return std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first);
    });
    return {titulo, celdas};
}

bool EsNuevaPartida(const Vista& v, const std::string& titulo, std::pair<int, int> cola) {
    const NuevaPartida esperada = TrasElMuro(titulo, cola);
    return titulo == esperada.titulo && v.Donde('b') == esperada.celdas;
}

// vorma_partida_grabada plays a case again at an hour whose draw puts the new game's apple under
// its head, and names the points that game shows in the wall's frame (VORMA_TRAS_EL_MURO): a
// new game first seen with any other caption there did not play the draw the hour forces.
void ExpectSorteoForzado(const std::string& enElMuro, const Vista& v) {
    if (const char* puntos = getenv("VORMA_TRAS_EL_MURO")) {
        EXPECT_EQ(enElMuro, std::string("Vorma -- Puntos: ") + puntos)
            << "the fixed clock's draw should have put the new game's apple under its head, "
               "eaten in the wall's frame; the first look at the new game shows:"
            << v.Texto();
    }
}

// Where the last of a serpent's `largo` cells stands in its frame before the wall, when it runs
// straight on from `cabeza` by `paso` each frame: `largo` - 1 cells back from the last cell
// on the board.
std::pair<int, int> ColaAnteElMuro(std::pair<int, int> cabeza, std::pair<int, int> paso,
                                   int largo) {
    auto dentro = [](int c, int f) { return c >= 0 && c < Columnas && f >= 0 && f < Filas; };
    while (dentro(cabeza.first + paso.first, cabeza.second + paso.second))
        cabeza = {cabeza.first + paso.first, cabeza.second + paso.second};
    return {cabeza.first - (largo - 1) * paso.first, cabeza.second - (largo - 1) * paso.second};
}

// Heading right from the middle: one column per frame up to the last column, a left press on
// the way refused, then the wall and a new game standing still. Only the serpent's row is
// looked at while it runs, so that each look is short and the pace is timed closely.
TEST_P(Extremo, MovesOneCellPerFrameAtThePaceAndDiesAtTheWall) {
    ASSERT_NO_FATAL_FAILURE(Abrir());
    juego->Pulsar(XK_Right);
    std::vector<Cambio> cambios;
    std::pair<int, int> cabeza{ColumnaInicial, FilaInicial};
    Vista anterior = inicio;
    auto previa = Reloj::now();
    int mayor = ColumnaInicial, largo = 1;
    bool izquierda = false;
    std::string enElMuro; // the caption as the new game is first seen
    // Where the pace is not timed, the window may show two frames at once, as Wine's has on two
    // busy cores: there the head need only move on right along its row.
    const bool cadaFotograma = lugar->SinRitmo().empty();
    // A game run slowly (under a sanitizer, valgrind or an emulator) may take a second a frame.
    const auto limite = Reloj::now() + std::chrono::seconds(SinCronometro().empty() ? 10 : 60);
    while (Reloj::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto antes = Reloj::now();
        const Vista v = juego->Mirar(FilaInicial, 1);
        const Cambio cambio{previa, Reloj::now()};
        previa = antes;
        const auto nueva = SeguirCabeza(anterior, v, cabeza);
        anterior = v;
        if (nueva == cabeza)
            continue;
        if (cabeza.first > ColumnaInicial) {
            enElMuro = juego->LeerTitulo();
            if (EsNuevaPartida(v, enElMuro, ColaAnteElMuro(cabeza, {1, 0}, largo)))
                break;
        }
        if (cadaFotograma) {
            ASSERT_EQ(nueva, std::make_pair(cabeza.first + 1, FilaInicial))
                << "the head should move one cell right per frame, from column " << cabeza.first
                << ":" << v.Texto();
        } else {
            ASSERT_TRUE(nueva.second == FilaInicial && nueva.first > cabeza.first)
                << "the head should move right along its row, from column " << cabeza.first << ":"
                << v.Texto();
        }
        cabeza = nueva;
        largo = v.Contar('b'); // an apple in this row makes it two
        mayor = std::max(mayor, cabeza.first);
        cambios.push_back(cambio);
        if (cabeza.first >= ColumnaInicial + 4 && !izquierda) {
            juego->Pulsar(XK_Left); // a reversal, straight back: refused
            izquierda = true;
        }
    }
    EXPECT_EQ(mayor, Columnas - 1)
        << "the serpent should reach the last column before the wall kills it";
    if (cadaFotograma) {
        ASSERT_GE(cambios.size(), 10u);
    }
    std::string sin = SinCronometro();
    if (sin.empty())
        sin = lugar->SinRitmo();
    if (sin.empty())
        ExpectRitmo(cambios);
    else
        printf("pace not measured: %s\n", sin.c_str());

    // The new game stands still until an arrow.
    const Vista nueva = juego->Mirar();
    ASSERT_NO_FATAL_FAILURE(EsperarFotogramas(7));
    const std::string titulo = juego->LeerTitulo();
    const NuevaPartida esperada = TrasElMuro(titulo, ColaAnteElMuro(cabeza, {1, 0}, largo));
    EXPECT_EQ(titulo, esperada.titulo);
    EXPECT_EQ(juego->Mirar().Donde('b'), esperada.celdas)
        << "after the wall, a new game in the middle, standing still:" << juego->Mirar().Texto();
    EXPECT_EQ(juego->Mirar().filas, nueva.filas);
    ExpectSorteoForzado(enElMuro, nueva);
}

// Start, steer to the apple, eat, run on into a wall, then Escape: also the run that a
// valgrind-watched game is put through.
TEST_P(Extremo, AWholeGameEatsRunsIntoTheWallAndEndsCleanly) {
    ASSERT_NO_FATAL_FAILURE(Abrir());
    Piloto piloto;
    // Some fifty cells at most; a slowed game has taken two seconds a frame.
    const auto limite = Reloj::now() + std::chrono::seconds(SinCronometro().empty() ? 60 : 180);
    Vista v = inicio;
    while (Reloj::now() < limite && juego->LeerTitulo() == "Vorma -- Puntos: 0") {
        if (const unsigned long tecla = piloto.Paso(v))
            juego->Pulsar(tecla);
        std::this_thread::sleep_for(std::chrono::milliseconds(PausaEntreMiradas(5)));
        v = juego->Mirar();
    }
    ASSERT_EQ(juego->LeerTitulo(), "Vorma -- Puntos: 10")
        << "the caption should show 10 points once the head reaches the apple:" << v.Texto()
        << juego->Perdidas();
    // The caption is set just before the flip, and the flip's pixels may reach the X server a
    // little later than the caption does (seconds later for an emulated game).
    const Vista tras = juego->MirarHasta(
        [](const Vista& w) { return w.Contar('b') == 2 && w.Contar('v') == 1; }, 10000);
    ASSERT_EQ(tras.Contar('b'), 2) << "the serpent should be two cells long:" << tras.Texto();
    EXPECT_EQ(tras.Contar('v'), 1) << "a new apple should be on the board:" << tras.Texto();

    // No more keys: the serpent runs on in its heading until a wall starts a new game. Its head
    // is the cell farther from where the head was before the apple.
    std::pair<int, int> cabeza = tras.Donde('b')[0], cuello = tras.Donde('b')[1];
    const std::pair<int, int> desde = piloto.Cabeza();
    auto lejos = [&](std::pair<int, int> c) {
        return abs(c.first - desde.first) + abs(c.second - desde.second);
    };
    if (lejos(cuello) > lejos(cabeza))
        std::swap(cabeza, cuello);
    const std::pair<int, int> paso{cabeza.first - cuello.first, cabeza.second - cuello.second};
    int largo = 2;
    std::string enElMuro; // the caption as the new game is first seen
    const Vista nueva = juego->MirarHasta(
        [&](const Vista& w) {
            enElMuro = juego->LeerTitulo();
            if (EsNuevaPartida(w, enElMuro, ColaAnteElMuro(cabeza, paso, largo)))
                return true;
            largo = w.Contar('b'); // the old game still, and it may eat again
            return false;
        },
        SinCronometro().empty() ? 30000 : 90000);
    const std::string titulo = juego->LeerTitulo();
    const NuevaPartida esperada = TrasElMuro(titulo, ColaAnteElMuro(cabeza, paso, largo));
    EXPECT_EQ(titulo, esperada.titulo);
    ASSERT_EQ(nueva.Donde('b'), esperada.celdas)
        << "the wall should have started a new game (caption \"" << titulo
        << "\"):" << nueva.Texto();
    ExpectSorteoForzado(enElMuro, nueva);
    juego->Pulsar(XK_Escape);
    ExpectFinLimpio();
}

// The arrow that moves the head by paso.
unsigned long Flecha(std::pair<int, int> paso) {
    if (paso.first)
        return paso.first > 0 ? XK_Right : XK_Left;
    return paso.second > 0 ? XK_Down : XK_Up;
}

// A serpent of three cells or more seen as one cell in the middle, or two: a new game.
bool Reiniciada(const Vista& v) {
    const auto celdas = v.Donde('b');
    return celdas.size() <= 2 &&
           std::find(celdas.begin(), celdas.end(), std::make_pair(ColumnaInicial, FilaInicial)) !=
               celdas.end();
}

// Apples eaten until the serpent is three cells long; then, five cells or more from every
// wall, an arrow across its heading and one straight back are pressed together. Taken among
// one frame's events they turn the head back onto its neck's cell, which the body holds, and a
// new game starts at 0. Where the game took them in two frames the serpent only turned twice
// and lives, and they are pressed again further on. A game that let the head through its body
// would run back to a wall, six frames at least: the new game must come within four frames
// of the press.
TEST_P(Extremo, TurnedBackIntoItsBodyItStartsANewGameAtZero) {
    ASSERT_NO_FATAL_FAILURE(Abrir());
    Piloto piloto;
    const auto limite = Reloj::now() + std::chrono::seconds(SinCronometro().empty() ? 90 : 270);
    auto lejos = [](std::pair<int, int> c) {
        return std::min({c.first, Columnas - 1 - c.first, c.second, Filas - 1 - c.second}) >= 5;
    };
    Vista v = inicio;
    std::pair<int, int> antes = piloto.Cabeza();
    int veces = 0;
    while (Reloj::now() < limite) {
        const unsigned long tecla = piloto.Paso(v);
        const std::pair<int, int> cabeza = piloto.Cabeza();
        const std::pair<int, int> paso{cabeza.first - antes.first, cabeza.second - antes.second};
        if (cabeza != antes)
            antes = cabeza;
        if (v.Contar('b') >= 3 && abs(paso.first) + abs(paso.second) == 1 && lejos(cabeza)) {
            juego->PulsarJuntas(paso.first ? XK_Up : XK_Left, Flecha({-paso.first, -paso.second}));
            veces++;
            Vista previa = v;
            int fotogramas = 0;
            const Vista tras = juego->MirarHasta(
                [&](const Vista& w) {
                    if (w.filas == previa.filas)
                        return false;
                    previa = w;
                    return Reiniciada(w) || ++fotogramas == 4;
                },
                SinCronometro().empty() ? 10000 : 60000);
            if (Reiniciada(tras)) {
                // Where the new apple landed under the new head, it is eaten in that frame.
                const std::string titulo =
                    tras.Contar('b') == 1 ? "Vorma -- Puntos: 0" : "Vorma -- Puntos: 10";
                EsperarHasta([&] { return juego->LeerTitulo() == titulo; }, 5000);
                EXPECT_EQ(juego->LeerTitulo(), titulo) << "the new game's score:" << tras.Texto();
                RecordProperty("presses_of_the_two_arrows", std::to_string(veces));
                juego->Pulsar(XK_Escape);
                ExpectFinLimpio();
                return;
            }
            v = tras;
            continue;
        }
        if (tecla)
            juego->Pulsar(tecla);
        std::this_thread::sleep_for(std::chrono::milliseconds(PausaEntreMiradas(5)));
        v = juego->Mirar();
    }
    // A board that no longer changes is a game that stopped or a compositor that stopped showing
    // it: the captions the game set meanwhile, one a frame, tell which.
    const int fotogramas = juego->Fotogramas();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    FAIL() << "the serpent never ran into its body; the two arrows were pressed together " << veces
           << " times, and the board is now:" << v.Texto() << juego->Perdidas()
           << "\nin the last second the game set its caption " << juego->Fotogramas() - fotogramas
           << " times, once a frame";
}

// Escape and a close request end the game alike: the request sent as a window manager sends
// it, and under a real window manager also as the manager's own close.
TEST_P(Extremo, EscapeOrClosingTheWindowEndsWithStatusZeroAndPrintsNothing) {
    enum Fin { Tecla, Peticion, Gestor };
    for (const Fin fin : {Tecla, Peticion, Gestor}) {
        SCOPED_TRACE(fin == Tecla ? "Escape" : fin == Peticion ? "close request" : "wmctrl -c");
        // Escape comes first: the place its game was played in tells what else it offers.
        if (fin == Peticion && !lugar->VentanaX())
            continue; // no X window to send it to
        if (fin == Gestor && !lugar->GestorCierra())
            continue;
        ASSERT_NO_FATAL_FAILURE(Abrir());
        if (fin == Tecla)
            juego->Pulsar(XK_Escape);
        else if (fin == Peticion)
            ASSERT_TRUE(juego->PedirCierre());
        else
            ASSERT_TRUE(juego->CerrarConGestor()) << "wmctrl could not close the window";
        ExpectFinLimpio();
    }
}

// On Wayland the caption lives in the title bar that the client draws itself (through
// libdecor's plugin); without one the score cannot be seen.
TEST_P(Extremo, AWaylandWindowHasATitleBarShowingTheCaption) {
    if (!GetParam().tipo->barraPropia)
        GTEST_SKIP() << "only a Wayland client draws its own title bar";
    ASSERT_NO_FATAL_FAILURE(Abrir());
    EXPECT_EQ(juego->LeerTitulo(), "Vorma -- Puntos: 0") << "the caption given to the compositor";
    EXPECT_GT(juego->PuntosDeBarra(), 600)
        << "no title bar above the window (is libdecor-0-plugin-1-cairo installed?)";
}

INSTANTIATE_TEST_SUITE_P(Escenarios, Extremo, ::testing::ValuesIn(Escenarios), NombreDelCaso());

} // namespace
