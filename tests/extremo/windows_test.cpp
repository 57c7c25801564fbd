// windows_test.cpp -- what only the Windows build has, played under Wine: its start-up failure
// told on standard output or in a box, and its installer installing, starting and removing it

#include "arnes.h"
#include "casos.h"
#include "wine.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The Windows place of its own for each case, its Wine server started.
class Windows : public ::testing::Test {
  protected:
    void SetUp() override {
        const Escenario& wine = EscenarioLlamado("wine");
        if (const std::string falta = Falta(wine); !falta.empty()) {
            SaltarPorFalta(falta);
            return;
        }
        lugar = wine.tipo->crear();
        ASSERT_TRUE(lugar->Listo()) << lugar->Motivo();
    }

    // The game's environment in this place, with SDL made to fail at start.
    std::map<std::string, std::string> SinVideo() const {
        std::map<std::string, std::string> entorno = lugar->EntornoDelJuego();
        entorno["SDL_VIDEODRIVER"] = "no-such";
        return entorno;
    }

    // Waits for a window whose caption begins with "Vorma", and gives it the keyboard.
    bool Hallar(Proceso& p, int milisegundos) {
        if (!EsperarHasta([&] { return !p.Vivo() || lugar->Hallar(p); }, milisegundos, 50) ||
            !p.Vivo())
            return false;
        lugar->Enfocar(p);
        return true;
    }

    std::unique_ptr<Lugar> lugar;
};

const char PrimerAviso[] = "Imposible iniciar la libreria SDL: ";

// Started from a terminal or a pipe, as the tests start it, the program has a standard output.
TEST_F(Windows, AFailedStartIsOneLineOnStandardOutputAndStatusOne) {
    Proceso p(lugar->Programa(""), SinVideo());
    ASSERT_EQ(p.Esperar(30000), 1) << SinWine(p.Errores());
    const std::string escrito = SinWine(p.Escrito());
    ASSERT_EQ(escrito.compare(0, strlen(PrimerAviso), PrimerAviso), 0) << escrito;
    EXPECT_GT(escrito.size(), strlen(PrimerAviso) + 1) << "SDL's error text is missing";
    EXPECT_EQ(escrito.find('\n'), escrito.size() - 1) << "one line: " << escrito;
    EXPECT_EQ(SinWine(p.Errores()), "");
}

// Started by start, as the Start menu or a double click starts it, the program has no standard
// output: the message is in a box titled Vorma, read back from Wine's trace of the box, and the
// program ends with status 1 once the player has dismissed it.
TEST_F(Windows, WithNoStandardOutputAFailedStartIsShownInABoxTitledVorma) {
    std::map<std::string, std::string> entorno = SinVideo();
    entorno["WINEDEBUG"] = "fixme-all,trace+msgbox";
    Proceso p(EnWine({"start", "/wait", "/unix", CarpetaWindows() + "/vorma.exe"}), entorno);
    ASSERT_TRUE(Hallar(p, 30000)) << "no box came up; " << SinWine(p.Errores());
    EXPECT_EQ(lugar->LeerTitulo(p), "Vorma");
    const std::string traza = p.Errores();
    const std::string texto = std::string("MSGBOX_OnInit L\"") + PrimerAviso;
    EXPECT_NE(traza.find(texto), std::string::npos) << "the box shows another text: " << traza;
    lugar->Pulsar(XK_Return, p);
    EXPECT_EQ(p.Esperar(30000), 1) << "the program should end with status 1 once the box is gone";
    EXPECT_EQ(SinWine(p.Escrito()), "");
}

// The installer, silent as a deployment tool runs it: the program and its documents, a
// Start-menu entry and an entry among the installed programs; the game started from that menu
// entry; then the uninstaller, which copies itself away and returns at once, leaves nothing.
TEST_F(Windows, TheInstallerInstallsTheGameItsMenuEntryStartsItAndTheUninstallerRemovesIt) {
    std::string instalador;
    for (const auto& f : fs::directory_iterator(CarpetaWindows()))
        if (f.path().filename().string().rfind("-win64-setup.exe") != std::string::npos)
            instalador = f.path();
    ASSERT_FALSE(instalador.empty()) << "no installer in " << CarpetaWindows();
    const fs::path c = fs::path(getenv("WINEPREFIX")) / "drive_c";
    const fs::path carpeta = c / "Program Files/Vorma";
    const fs::path menu = c / "ProgramData/Microsoft/Windows/Start Menu/Programs/Vorma/Vorma.lnk";
    const std::map<std::string, std::string> entorno = lugar->EntornoDelJuego();
    auto Entrada = [&] {
        Proceso reg(
            EnWine({"reg", "query",
                    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vorma"}),
            entorno);
        return reg.Esperar(30000) == 0 ? SinWine(reg.Escrito()) : "";
    };

    Proceso instalar(EnWine({instalador, "/S"}), entorno);
    ASSERT_EQ(instalar.Esperar(120000), 0) << SinWine(instalar.Errores());
    for (const char* archivo : {"vorma.exe", "LICENSE.txt", "README.txt", "Uninstall.exe"})
        EXPECT_TRUE(fs::exists(carpeta / archivo)) << archivo << " is not installed";
    EXPECT_TRUE(fs::exists(menu)) << "no Start-menu entry";
    const std::string entrada = Entrada();
    for (const char* valor :
         {"DisplayName    REG_SZ    Vorma\n", "DisplayVersion    REG_SZ    " VORMA_VERSION "\n",
          "Publisher    REG_SZ    The Vorma developers\n",
          "DisplayIcon    REG_SZ    C:\\Program Files\\Vorma\\vorma.exe\n",
          "UninstallString    REG_SZ    \"C:\\Program Files\\Vorma\\Uninstall.exe\"\n"})
        EXPECT_NE(entrada.find(valor), std::string::npos)
            << "the uninstall entry lacks " << valor << entrada;

    {
        // start hands the menu entry to the shell, which starts the game and returns at once:
        // the game is known to have ended when its window has gone.
        Proceso juego(EnWine({"start", "/unix", menu.string()}), entorno);
        ASSERT_TRUE(EsperarHasta([&] { return lugar->Hallar(juego); }, 60000, 50))
            << "the menu entry started no game; " << SinWine(juego.Errores());
        lugar->Enfocar(juego);
        Vista v;
        EXPECT_TRUE(EsperarHasta(
            [&] {
                v = lugar->Mirar(0, Filas);
                return v.Contar('b') == 1 && v.Contar('v') == 1;
            },
            15000, 25))
            << "the installed game's board:" << v.Texto();
        EXPECT_EQ(lugar->LeerTitulo(juego), "Vorma -- Puntos: 0");
        lugar->Pulsar(XK_Escape, juego);
        lugar->Soltar();
        EXPECT_TRUE(EsperarHasta([&] { return !lugar->Hallar(juego); }, 30000, 50))
            << "the game started from the menu did not end on Escape";
        lugar->Soltar();
    }

    Proceso desinstalar(EnWine({(carpeta / "Uninstall.exe").string(), "/S"}), entorno);
    EXPECT_EQ(desinstalar.Esperar(60000), 0);
    // Its copy removes the uninstall entry, then the folder, then the menu entry, and last the
    // menu's folder: once that is gone, all of them are.
    const fs::path carpetaMenu = menu.parent_path();
    EXPECT_TRUE(
        EsperarHasta([&] { return !fs::exists(carpeta) && !fs::exists(carpetaMenu); }, 60000, 100))
        << "the uninstaller left " << (fs::exists(carpeta) ? carpeta : carpetaMenu);
    EXPECT_EQ(Entrada(), "") << "the uninstall entry is still there";
    EXPECT_FALSE(fs::exists(menu)) << "the Start-menu entry is still there";
}

} // namespace
