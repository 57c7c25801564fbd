// arnes.h -- plays the built game in a private X server: the places, the game and the steering

#ifndef VORMA_ARNES_H
#define VORMA_ARNES_H

#include "juego_real.h"
#include "lugar.h"
#include "piloto.h"

#endif
