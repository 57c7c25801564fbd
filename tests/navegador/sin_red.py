"""sin_red.py -- after one visit the game starts and plays with the network off and its server
gone, and a new build put in the same place replaces the kept one on the next visit: the cases
every engine plays, in Chromium by sin_red_test.py and in the others by motores_test.py. Each
class serves its own copy of the build, since it stops the server and changes the build.
"""

import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time


from . import pagina, pantallas, previos, servir
from .lectura import INICIO


FUENTES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# The names of the browser's kept sets of files, and which of the files ARGUMENTS[0] each holds:
# looked up, never opened, since opening a set its worker has just taken away makes it anew.
GUARDADOS = """
const listo = arguments[arguments.length - 1];
const archivos = arguments[0];
caches.keys().then(nombres => Promise.all(nombres.map(n => Promise.all(archivos.map(
  a => caches.match(a, {cacheName: n}).then(r => r ? a : null))).then(
  hallados => [n, hallados.filter(a => a)])))).then(listo, e => listo(String(e)));
"""
TRABAJADOR = """
const listo = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(
  r => listo(r && r.active ? r.active.state : 'none'), e => listo(String(e)));
"""
GUARDADA = """
const listo = arguments[arguments.length - 1];
caches.match(arguments[0]).then(r => r ? r.text() : '').then(listo, e => listo(String(e)));
"""
# Run before the page's own scripts: whether the page's own registration of its worker is done;
# the workers a visit finds for a new build, each state their own statechange reports, those seen
# as the page asked to register (alPedir) and as the registration answered (antes), and why an
# install failed where the worker tells the page.
NUEVO = """
if ('serviceWorker' in navigator && !window.VormaNuevo) {
  window.VormaNuevo = {registrado: false, estados: [], alPedir: null, antes: null, fallos: []};
  const registrar = navigator.serviceWorker.register.bind(navigator.serviceWorker);
  navigator.serviceWorker.register = function () {
    VormaNuevo.alPedir = VormaNuevo.estados.slice();
    return registrar.apply(null, arguments).then(function (r) {
      VormaNuevo.registrado = true;
      VormaNuevo.antes = VormaNuevo.estados.slice();
      return r;
    });
  };
  const Seguir = function (trabajador) {
    VormaNuevo.estados.push(trabajador.state);
    trabajador.addEventListener('statechange', () => VormaNuevo.estados.push(trabajador.state));
  };
  navigator.serviceWorker.addEventListener('message', function (e) {
    if (e.data && e.data.vorma)
      VormaNuevo.fallos.push(e.data.fallo);
  });
  navigator.serviceWorker.getRegistration().then(function (r) {
    if (!r)
      return;
    if (r.installing || r.waiting)
      Seguir(r.installing || r.waiting);
    r.addEventListener('updatefound', () => Seguir(r.installing));
  });
}
"""
LEER_NUEVO = "return window.VormaNuevo || null"
# How long a worker may take to fetch and keep the build and take over, on a loaded machine.
INSTALACION = 120
MARCA = '<meta name="vorma-obra" content="2">'
OBRA = "return !!document.querySelector('meta[name=\"vorma-obra\"]')"


# An inline script, which the page's policy refuses to run.
EN_LINEA = """
const enLinea = document.createElement('script');
enLinea.textContent = 'window.VormaAjeno = 1';
document.body.append(enLinea);
return window.VormaAjeno || 0;
"""


class SinRed(pagina.Pagina):
    PANTALLA = pantallas.TELEFONO
    TACTIL = True

    @classmethod
    def Carpeta(cls):
        return cls.copia

    @classmethod
    def setUpClass(cls):
        cls.copia = tempfile.mkdtemp(prefix="vorma-web-")
        # Dated a minute back, as a build before the visit: the server's dates are whole
        # seconds, and a browser that asks whether a file has changed since (Firefox asks for
        # the worker) would be told it has not, of a file rebuilt within the same second.
        antes = time.time() - 60
        for nombre in os.listdir(cls.carpeta):
            if os.path.isfile(os.path.join(cls.carpeta, nombre)):
                shutil.copy(os.path.join(cls.carpeta, nombre), cls.copia)
                os.utime(os.path.join(cls.copia, nombre), (antes, antes))
        super().setUpClass()
        cls.motor.Antes(NUEVO)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.copia, ignore_errors=True)

    def Parar(self):
        """The network off and the server gone."""
        self.motor.Red(False)
        self.servidor.shutdown()
        self.servidor.server_close()

    def Volver(self):
        self.motor.Red(True)
        # On the same port, so that the page is at the same place.
        viejo = self.servidor
        type(self).servidor = http.server.ThreadingHTTPServer(viejo.server_address,
                                                               viejo.RequestHandlerClass)
        threading.Thread(target=self.servidor.serve_forever, daemon=True).start()

    def Guardados(self):
        archivos = sorted(self.origen + "/" + n for n in os.listdir(self.copia)
                          if os.path.isfile(os.path.join(self.copia, n)))
        return dict(self.motor.GuionAsincrono(GUARDADOS, archivos))

    def Instalado(self):
        """Waits until the page has set itself up to play offline, its own registration of its
        worker done; the kept files by set."""
        self.Esperar(lambda: self.motor.GuionAsincrono(TRABAJADOR),
                     lambda estado: estado == "activated", INSTALACION,
                     "after one visit the page should be kept for offline play, but its offline "
                     "worker is", 0.1)
        self.Esperar(lambda: self.Guion(LEER_NUEVO), lambda n: n["registrado"], INSTALACION,
                     "the page should register its offline worker", 0.05)
        return self.Guardados()

    def Visitar(self, como):
        self.Cargar(self.Enlace())
        if not self.Guion("return !!document.getElementById('canvas')"):
            self.fail("%s, the game did not load: the browser shows %r" % (
                como, self.Guion("return document.body.innerText")[:200]))
        return self.EsperarA(lambda t: t.titulo.startswith("Vorma --"), 20,
                             "%s, the game should start" % como)


class UnaVisita(SinRed):
    def test_after_one_visit_the_game_starts_and_plays_with_the_network_off(self):
        guardados = self.Instalado()
        self.assertEqual(len(guardados), 1, "one set of kept files, not %s" % list(guardados))
        cargados = self.Guion(
            "return [location.origin + location.pathname].concat("
            "performance.getEntriesByType('resource')"
            ".map(e => e.name))")
        # Less the worker itself, which the browser keeps with its registration (WebKit lists
        # it among the page's loads), and what a suite's server puts first in the page.
        faltan = sorted(set(cargados) - set(*guardados.values()) - {
            self.origen + "/trabajador.js", self.origen + previos.Previos.ARCHIVO})
        self.assertEqual(faltan, [], "files the page needs are not kept for offline play: %s" % faltan)
        self.Parar()
        try:
            t = self.Visitar("with the network off after one visit")
            self.Empezada(t, "the first board offline")
            self.assertEqual(self.Guion(EN_LINEA), 0, "with the network off the kept page "
                             "should keep its security policy, but an inline script ran")
            # The refusal asked for; the suite's own check is for the rest.
            self.motor.Rehusados()
            self.Deslizar(self.CentroDe("canvas"), "ArrowRight")
            self.EsperarA(lambda ahora: self.Cabeza(ahora, t)[0] > INICIO[0], 5,
                          "with the network off a swipe right should steer the serpent")
        finally:
            self.Volver()


class NuevaObra(SinRed):
    fecha = 0  # the last date a new build's files were given (Obra)

    def Obra(self):
        """Changes the copy's page, and so its worker, as a new build does, with no page of the
        old build open: its own registration done (Instalado), none looks for a new worker
        before the visit does."""
        self.motor.Ir("about:blank")
        with open(os.path.join(self.copia, "trabajador.js")) as f:
            trabajador = f.read()
        self.assertEqual(self.Rehacer(), trabajador, "the same files should give the same worker")
        pagina = os.path.join(self.copia, "vorma.html")
        with open(pagina) as f:
            html = f.read()
        with open(pagina, "w") as f:
            f.write(html.replace("<head>", "<head>\n" + MARCA, 1))
        self.assertNotEqual(self.Rehacer(), trabajador, "a changed page should give a new worker")
        # Dated past every second a browser may have been told of them: Firefox asks whether
        # the worker changed since the date it was last given, and a file written again within
        # that second, as the same worker a moment before, would be answered unchanged.
        type(self).fecha = max(int(time.time()) + 1, type(self).fecha + 1)
        for nombre in ("vorma.html", "trabajador.js"):
            os.utime(os.path.join(self.copia, nombre), (self.fecha, self.fecha))

    def Reemplazada(self, viejos, como):
        """Fails unless, after the visit, the new build's worker installs and its set replaces the
        old one; the sets kept. Its install is waited for by the worker's own states (a worker
        that installed before this page was there has already replaced the set)."""
        def Hecha(nuevo):
            estados = nuevo["estados"]
            return estados and estados[-1] != "installing" or self.Cambiada(viejos, self.Guardados())
        nuevo = self.Esperar(lambda: self.Guion(LEER_NUEVO), Hecha, INSTALACION,
                             "%s the new build's worker should install, but it is" % como, 0.1)
        if nuevo["estados"][-1:] == ["redundant"]:
            self.fail("%s the new build's worker failed to install (its states %s): %s"
                      % (como, nuevo["estados"], nuevo["fallos"] or "it told no reason"))
        return self.Esperar(self.Guardados, lambda g: self.Cambiada(viejos, g), INSTALACION,
                            "%s the new build should replace the kept one once its worker "
                            "installed (its states %s), but the browser keeps"
                            % (como, nuevo["estados"]), 0.2)

    def Cambiada(self, viejos, guardados):
        return len(guardados) == 1 and guardados.keys() != viejos.keys()

    def Rehacer(self):
        """Writes the copy's worker as the build does."""
        subprocess.run([shutil.which("cmake") or "cmake", "-DCARPETA=" + self.copia,
                        "-DPLANTILLA=" + os.path.join(FUENTES, "web", "trabajador.js"),
                        "-P", os.path.join(FUENTES, "web", "trabajador.cmake")], check=True)
        with open(os.path.join(self.copia, "trabajador.js")) as f:
            return f.read()

    def test_a_new_build_in_the_same_place_replaces_the_kept_one_on_the_next_visit(self):
        viejos = self.Instalado()
        self.Obra()
        self.Visitar("on the visit after a new build")
        nuevos = self.Reemplazada(viejos, "on the next visit")
        self.Nueva(nuevos)

    def test_a_new_build_whose_update_fails_is_kept_on_the_visit_after(self):
        viejos = self.Instalado()
        servir.Rehusar(self.servidor, "/vorma-512.png")
        self.Obra()
        como = "on the visit after a new build, one of its files refused,"
        self.Visitar(como)
        # Each install the browser tries on this visit fails, and tells the page why.
        nuevo = self.Esperar(lambda: self.Guion(LEER_NUEVO),
                             lambda n: n["registrado"] and any("vorma-512.png" in f
                                                               for f in n["fallos"]),
                             INSTALACION, "%s the new build's worker should fail to install and "
                             "say which file it could not keep, but it is" % como, 0.1)
        self.assertNotIn("installed", nuevo["estados"],
                         "%s the new build's worker should not install: %s" % (como, nuevo))
        self.assertEqual(self.Guardados(), viejos, "an update that failed should leave the old "
                         "build's set alone and keep no other")
        self.motor.Ir("about:blank")
        servir.Rehusar(self.servidor)
        self.Visitar("on the visit after the failed one")
        nuevos = self.Reemplazada(viejos, "on the visit after the failed one")
        self.Nueva(nuevos)

    def test_a_new_build_installing_as_the_page_registers_takes_over_on_that_visit(self):
        viejos = self.Instalado()
        como = "on the visit after a new build, one of its files held back by the host,"
        # Held until the new worker is installing and the page has asked to register its own,
        # and no longer: where the navigation's own update check began the install first, the
        # registration cannot answer before that install ends (the browser runs one job of a
        # registration at a time), and a file held for it would hold the answer too.
        suelta = servir.Retener(self.servidor, "/vorma-512.png")
        try:
            self.Obra()
            self.Visitar(como)
            nuevo = self.Esperar(
                lambda: self.Guion(LEER_NUEVO),
                lambda n: "installing" in n["estados"] and n["alPedir"] is not None,
                INSTALACION, "%s the new build's worker should be installing as the page "
                "registers its own, but it is" % como, 0.05)
        finally:
            suelta()
        # No other visit: the page that has all it needs of the old build lets the new one
        # take over as soon as it is installed, whenever its install began.
        nuevo = self.Esperar(lambda: self.Guion(LEER_NUEVO),
                             lambda n: n["estados"][-1:] in (["activated"], ["redundant"]),
                             INSTALACION, "%s the new build's worker should take over on that "
                             "visit once the file came (before the page asked: %s; as its "
                             "registration answered: %s), but it is"
                             % (como, nuevo["alPedir"], nuevo["antes"]), 0.1)
        self.assertEqual(nuevo["estados"][-1], "activated", "%s the new build's worker failed to "
                         "install: %s" % (como, nuevo))
        self.Reemplazada(viejos, como)

    def Nueva(self, nuevos):
        """Fails unless the new build is the one kept and shown, with the network on and off."""
        self.assertIn(MARCA, self.motor.GuionAsincrono(GUARDADA, self.origen + "/vorma.html"),
                      "the new build's page should be the one kept: %s" % list(nuevos))
        self.Visitar("on the visit after that")
        self.assertTrue(self.Guion(OBRA),
                        "the page shown is still the old build's")
        self.assertEqual(self.Guardados().keys(), nuevos.keys(),
                         "on a new page the new build's set should still be the only one kept")
        self.Parar()
        try:
            t = self.Visitar("with the network off after a new build")
            self.Empezada(t, "the first board offline")
            self.assertTrue(self.Guion(OBRA),
                            "with the network off the page shown is the old build's")
        finally:
            self.Volver()
