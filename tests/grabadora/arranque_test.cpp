// arranque_test.cpp -- the built game's start-up failures, on both SDL 1.2 builds

#include "binario.h"
#include "casos.h"
#include "implementaciones.h"
#include "proceso.h"
#include "rutas.h"

#include <gtest/gtest.h>

namespace {

class Arranque : public EnCadaLugar<Implementacion> {
  protected:
    std::map<std::string, std::string> Entorno(std::map<std::string, std::string> extra) {
        return EntornoPrecargado(GetParam(), std::move(extra));
    }
};

TEST_P(Arranque, AVideoDriverThatDoesNotExistEndsWithTheFirstMessage) {
    Proceso p({Binario()}, Entorno({{"SDL_VIDEODRIVER", "no-such"}}));
    ASSERT_EQ(p.Esperar(10000), 1);
    const std::string escrito = p.Escrito();
    const std::string inicio = "Imposible iniciar la libreria SDL: ";
    ASSERT_EQ(escrito.compare(0, inicio.size(), inicio), 0) << escrito;
    EXPECT_GT(escrito.size(), inicio.size() + 1) << "SDL's error text is missing";
    EXPECT_EQ(escrito.find('\n'), escrito.size() - 1)
        << "one line, ended by a newline: " << escrito;
    EXPECT_EQ(p.Errores(), "");
}

// The preloaded library makes the window fail and leaves a line in the mark file each time
// SDL shuts down; SDL's shut-down is registered only once SDL has started.
TEST_P(Arranque, SdlShutsDownOnlyAfterItHasStarted) {
    const struct {
        const char* driver;
        const char* escrito;
        const char* marca;
    } casos[] = {
        {"no-such", nullptr, ""},
        {"dummy", "Imposible crear la ventana Principal: sin modo de video para la prueba\n",
         "SDL_Quit\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.driver);
        const CarpetaTemporal carpeta("vorma-marca");
        const std::string marca = carpeta / "marca";
        Proceso p({Binario(), "--ignored", "argument"}, Entorno({{"SDL_VIDEODRIVER", c.driver},
                                                                 {"LD_PRELOAD", RutaSinVentana},
                                                                 {"VORMA_PRUEBA_MARCA", marca}}));
        ASSERT_EQ(p.Esperar(10000), 1);
        if (c.escrito) {
            EXPECT_EQ(p.Escrito(), c.escrito);
        }
        EXPECT_EQ(p.Errores(), "");
        EXPECT_EQ(LeerArchivo(marca), c.marca);
    }
}

// When its display goes away, Xlib reports either a protocol error or a lost connection; the
// game must end at once with status 1, silently, whichever comes (real displays are taken away
// in tests/extremo/conexion_test.cpp; this makes each report happen every time).
TEST_P(Arranque, EitherReportOfALostDisplayEndsTheGameAtOnceWithStatusOne) {
    for (const char* perdida : {"protocolo", "conexion"}) {
        SCOPED_TRACE(perdida);
        Proceso p({Binario()}, Entorno({{"SDL_VIDEODRIVER", "dummy"},
                                        {"LD_PRELOAD", RutaSinConexion},
                                        {"VORMA_PERDIDA", perdida}}));
        EXPECT_EQ(p.Esperar(10000), 1) << p.Errores();
        EXPECT_EQ(p.Escrito(), "");
        EXPECT_EQ(p.Errores(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Sdl, Arranque, ::testing::ValuesIn(Implementaciones), NombreDelCaso());

} // namespace
