#!/usr/bin/env python3
"""tipos_test.py -- a host that calls the WebAssembly by another type than application/wasm, as
many do, still serves a game that starts and plays.

    python3 tests/web/tipos_test.py [FOLDER] [unittest options]
"""

import pagina
import servir
from pagina import INICIO


class SinTipo(servir.Manejador):
    extensions_map = dict(servir.Manejador.extensions_map, **{".wasm": "application/octet-stream"})


class OtroTipo(pagina.Pagina):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.servidor.shutdown()
        cls.servidor.server_close()
        cls.servidor, cls.origen = servir.Servir(cls.Carpeta(), SinTipo)

    def test_the_game_plays_when_its_webassembly_comes_as_plain_bytes(self):
        self.Empezada(self.inicio, "served as plain bytes")
        self.Pulsar("ArrowRight")
        self.EsperarA(lambda t: self.Cabeza(t)[0] > INICIO[0], 5,
                      "served as plain bytes, the game should still start and steer")


if __name__ == "__main__":
    pagina.Principal()
