// lugar_wine.cpp -- the Windows build under Wine in Xvfb framed by openbox, with a Wine server
// of the place's own, and the workarounds Wine needs

#include "xlib.h"

#include "lugar_x.h"
#include "wine.h"

#include <cstring>
#include <sstream>

bool LineaDeWine(const std::string& linea) {
    if (linea.find_first_not_of("0123456789abcdef") != 4 || linea[4] != ':')
        return false;
    for (const char* clase : {"fixme:", "err:", "warn:", "trace:"})
        if (linea.compare(5, strlen(clase), clase) == 0)
            return true;
    return false;
}

std::string SinWine(const std::string& texto) {
    std::istringstream lineas(texto);
    std::string propio;
    for (std::string l; std::getline(lineas, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!LineaDeWine(l))
            propio += l + "\n";
    }
    return propio;
}

namespace {

// Ends the Wine server of the test's prefix, and every program it runs.
void TerminarWine() {
    Proceso fin({ServidorWine, "-k"}, EntornoWine());
    fin.Esperar(10000);
}

// Plain X framed by openbox: without a window manager Wine waits seconds after Escape for a state
// only a manager sets.
class LugarWine : public LugarX {
  public:
    LugarWine() : LugarX(true) {
        if (!listo)
            return;
        listo = false;
        // A Wine server keeps the display its first program had: one left from another place,
        // or started with none, makes the game fail to create its window. Its services are
        // started here, before the game, so that none of them holds the game's output open.
        TerminarWine();
        servidor = std::make_unique<Proceso>(std::vector<std::string>{ServidorWine, "-f", "-p"},
                                             EntornoWine());
        Proceso arranque(EnWine({"wineboot"}), EntornoDelJuego());
        const int estado = arranque.Esperar(60000);
        if (estado != 0) {
            fallo = "wineboot ended with status " + std::to_string(estado) + ": " +
                    SinWine(arranque.Errores());
            return;
        }
        listo = true;
    }

    ~LugarWine() override {
        if (servidor)
            TerminarWine();
    }

    std::string Motivo() const override {
        return fallo.empty() ? Lugar::Motivo() : fallo;
    }

    std::map<std::string, std::string> EntornoDelJuego() const override {
        std::map<std::string, std::string> entorno = Lugar::EntornoDelJuego();
        for (const auto& [clave, valor] : EntornoWine())
            entorno[clave] = valor;
        return entorno;
    }

    std::vector<std::string> Programa(const std::string& binario) const override {
        return EnWine({binario.empty() ? CarpetaWindows() + "/vorma.exe" : binario});
    }

    std::string ErroresPropios(const std::string& errores) const override {
        return SinWine(errores);
    }

    // The test command plays these games beside its other stages, and Windows' timer is Wine's.
    std::string SinRitmo() const override {
        return "run under Wine";
    }

  private:
    std::unique_ptr<Proceso> servidor;
    std::string fallo;
};

} // namespace

const TipoDeLugar WineConOpenbox{
    [] {
        if (const std::string falta = FaltaWine(); !falta.empty())
            return falta;
        if (!Existe("/usr/bin/openbox"))
            return std::string("openbox is not installed");
        if (!Existe("/usr/bin/wmctrl"))
            return std::string("wmctrl is not installed");
        return std::string();
    },
    []() -> std::unique_ptr<Lugar> { return std::make_unique<LugarWine>(); }, false};
