"""tipos_test.py -- a host that calls the WebAssembly by another type than application/wasm, as
many do, still serves a game that starts and plays.

    /usr/bin/python3 -m tests.navegador.tipos_test [FOLDER] [unittest options]
"""

from . import pagina
from . import servir
from .pagina import INICIO


class SinTipo(servir.Manejador):
    extensions_map = dict(servir.Manejador.extensions_map, **{".wasm": "application/octet-stream"})


class OtroTipo(pagina.Pagina):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        servir.Parar(cls.servidor)
        cls.servidor, cls.origen = servir.Servir(cls.Carpeta(), SinTipo)

    def test_the_game_plays_when_its_webassembly_comes_as_plain_bytes(self):
        self.Empezada(self.inicio, "served as plain bytes")
        self.Pulsar("ArrowRight")
        self.EsperarA(lambda t: self.Cabeza(t)[0] > INICIO[0], 5,
                      "served as plain bytes, the game should still start and steer")


if __name__ == "__main__":
    pagina.Principal()
