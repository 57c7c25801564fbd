"""esperar.py -- reads until what is read satisfies a condition, or gives up at the deadline."""

import time


def Esperar(leer, condicion, segundos, mensaje, pausa=0.01):
    """What was read once it satisfies the condition; at the deadline, TimeoutError with the
    message and the last thing read."""
    limite = time.monotonic() + segundos
    while True:
        leido = leer()
        if condicion(leido):
            return leido
        if time.monotonic() > limite:
            raise TimeoutError(mensaje + ":" + str(leido))
        time.sleep(pausa)
