// lugar_x.h -- plain X: the game's window straight in Xvfb, bare or framed by openbox

#ifndef VORMA_LUGAR_X_H
#define VORMA_LUGAR_X_H

#include "lugar.h"

// The two differ by one process: openbox, which frames the window and can close it itself.
// Ready (listo) once openbox, where asked for, manages the display.
class LugarX : public Lugar {
  public:
    explicit LugarX(bool conOpenbox);
    bool Hallar(Proceso&) override;
    void Enfocar(Proceso&) override;
    bool GestorCierra() const override;
    bool CerrarConGestor(const std::string& titulo) override;
    bool Matar(int senal) override;
};

#endif
