// lugar_x.cpp -- plain X: the game's window straight in Xvfb, bare or framed by openbox

#include "xlib.h"

#include "lugar_x.h"

#include "espera.h"

#include <signal.h>

LugarX::LugarX(bool conOpenbox) {
    if (!conexion)
        return;
    if (!conOpenbox) {
        listo = true;
        return;
    }
    gestor =
        std::make_unique<Proceso>(std::vector<std::string>{"openbox"},
                                  std::map<std::string, std::string>{
                                      {"DISPLAY", nombre}, {"XDG_CONFIG_HOME", "/nonexistent"}});
    listo = EsperarHasta([&] { return HayGestor(conexion); }, 10000) && GestorAtiende(conexion);
}

bool LugarX::Hallar(Proceso&) {
    ventana = BuscarPorNombre(conexion, DefaultRootWindow(conexion), "Vorma");
    return ventana != 0;
}

// Keys go to the focused window; the pointer goes inside it as well, since a focused parent hands
// key presses to the child under the pointer.
void LugarX::Enfocar(Proceso&) {
    fuente = ventana;
    XWindowAttributes a;
    XGetWindowAttributes(conexion, ventana, &a);
    XWarpPointer(conexion, None, ventana, 0, 0, 0, 0, a.width / 2, a.height / 2);
    XSetInputFocus(conexion, ventana, RevertToPointerRoot, CurrentTime);
    XSelectInput(conexion, ventana, PropertyChangeMask);
    XSync(conexion, False);
}

bool LugarX::GestorCierra() const {
    return gestor != nullptr;
}

// wmctrl asks the manager by _NET_CLOSE_WINDOW, and the manager asks the game.
bool LugarX::CerrarConGestor(const std::string& titulo) {
    if (!gestor)
        return false;
    Proceso wmctrl({"wmctrl", "-F", "-c", titulo}, {{"DISPLAY", nombre}});
    return wmctrl.Esperar(10000) == 0;
}

// The X server itself goes, and our connection to it with it.
bool LugarX::Matar(int senal) {
    Tolerar(conexion);
    kill(xvfb->Pid(), senal);
    return EsperarHasta([&] { return !xvfb->Vivo(); }, 10000);
}

const TipoDeLugar XDesnudo{
    [] { return std::string(); },
    []() -> std::unique_ptr<Lugar> { return std::make_unique<LugarX>(false); }, false};

const TipoDeLugar XConOpenbox{
    [] {
        if (!Existe("/usr/bin/openbox"))
            return std::string("openbox is not installed");
        if (!Existe("/usr/bin/wmctrl"))
            return std::string("wmctrl is not installed");
        return std::string();
    },
    []() -> std::unique_ptr<Lugar> { return std::make_unique<LugarX>(true); }, false};
