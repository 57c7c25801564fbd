"""politica_test.py -- the page's security policy is in force: what is not the page's own file,
an inline script or a script from elsewhere, is refused, while the game itself runs.

    /usr/bin/python3 -m tests.navegador.politica_test [FOLDER] [unittest options]

Every suite fails on anything the policy refuses of the page itself (navegador_test.py).
"""

from . import pagina, pantallas
from .dispositivo import Movil

# Tries an inline script and one from another place; the refusals the page was told of.
AJENOS = """
const listo = arguments[arguments.length - 1];
const rehusados = [];
document.addEventListener('securitypolicyviolation', e => rehusados.push(e.effectiveDirective));
const enLinea = document.createElement('script');
enLinea.textContent = 'window.VormaAjeno = 1';
document.body.append(enLinea);
const lejano = document.createElement('script');
lejano.src = 'http://127.0.0.2:9/ajeno.js';
document.body.append(lejano);
setTimeout(() => listo({rehusados: rehusados.sort(), ajeno: window.VormaAjeno || 0}), 500);
"""


class Politica(Movil):
    PANTALLA = pantallas.PORTATIL

    def test_only_the_page_own_files_run(self):
        hecho = self.navegador.execute_async_script(AJENOS)
        self.assertEqual(hecho["ajeno"], 0, "an inline script ran: the page sets no security policy")
        self.assertEqual(hecho["rehusados"], ["script-src-elem", "script-src-elem"],
                         "both scripts that are not the page's own should be refused: %s" % hecho)
        # Those two refusals were asked for; the suite's own check is for the rest.
        self.navegador.get_log("browser")


if __name__ == "__main__":
    pagina.Principal()
