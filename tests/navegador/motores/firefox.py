"""firefox.py -- Debian's Firefox ESR over WebDriver BiDi, by Puppeteer in Node (Debian has no
geckodriver): firefox/puente.js takes one order a line. Touch is turned on by Firefox's own
preferences as it starts, so a browser asked for touch has a touch screen at every size. Found on PATH as firefox-esr, or
named by VORMA_FIREFOX."""

import base64
import json
import os
import shutil
import subprocess
import tempfile

from . import sonda

NOMBRE = "Firefox"
# Its driver has not been seen to fail a script whose page a reload replaced under it.
PAGINA_IDA = ()
PUENTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox", "puente.js")
# A touch screen, as a phone's: touch events, a coarse pointer, five fingers.
TACTIL = {
    "dom.w3c_touch_events.enabled": 1,
    "ui.primaryPointerCapabilities": 1,
    "dom.maxtouchpoints.testing.value": 5,
}
PREFERENCIAS = {
    # The network is never needed.
    "app.update.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
}


class Motor:
    DEDO = "a finger"

    def __init__(self, tactil=False):
        binario = os.environ.get("VORMA_FIREFOX") or shutil.which("firefox-esr")
        if not binario:
            raise AssertionError("needs firefox-esr on PATH, or VORMA_FIREFOX")
        if not os.path.isdir(os.path.join(os.path.dirname(PUENTE), "node_modules")):
            raise AssertionError("Puppeteer is not installed: bash scripts/lib/check-web installs it")
        self.perfil = tempfile.mkdtemp(prefix="vorma-firefox-")
        self.puente = subprocess.Popen(["node", PUENTE], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, text=True)
        preferencias = dict(PREFERENCIAS, **(TACTIL if tactil else {}))
        self.Orden("abrir", binario=binario, preferencias=preferencias, perfil=self.perfil)
        self.Antes(sonda.SONDA)

    def Orden(self, orden, **datos):
        self.puente.stdin.write(json.dumps(dict(datos, orden=orden)) + "\n")
        self.puente.stdin.flush()
        linea = self.puente.stdout.readline()
        if not linea:
            raise AssertionError("Firefox's driver ended at the order %r" % orden)
        respuesta = json.loads(linea)
        if "error" in respuesta:
            raise AssertionError("Firefox failed at %r: %s" % (orden, respuesta["error"]))
        return respuesta.get("valor")

    def Cerrar(self):
        try:
            self.Orden("cerrar")
        except AssertionError:
            pass
        self.puente.wait(30)
        self.puente.stdin.close()
        self.puente.stdout.close()
        shutil.rmtree(self.perfil, ignore_errors=True)

    def Ir(self, url):
        self.Orden("ir", url=url)

    # The script is sent as an expression the driver evaluates itself: the page's policy
    # forbids building a function from text inside it.
    def Guion(self, cuerpo, *argumentos):
        return self.Orden("evaluar", expresion="(function () {%s\n}).apply(null, %s)"
                          % (cuerpo, json.dumps(argumentos)))

    def GuionAsincrono(self, cuerpo, *argumentos):
        return self.Orden("evaluar", expresion="new Promise(function (listo) { (function () {%s\n})"
                          ".apply(null, %s.concat([listo])); })" % (cuerpo, json.dumps(argumentos)))

    def Previos(self):
        return []

    def Antes(self, guion):
        self.Orden("antes", guion=guion)

    def Tecla(self, nombre):
        self.Orden("tecla", nombre=nombre)

    def ConControl(self, tecla):
        self.Orden("control", nombre=tecla)

    def Clic(self, x, y):
        self.Orden("clic", x=round(x), y=round(y))

    def EmularPantalla(self, ancho, alto, escala, tactil):
        self.Orden("ventana", ancho=ancho, alto=alto, escala=escala)

    def Arrastrar(self, puntos):
        self.Orden("tocar", puntos=[[round(x), round(y)] for x, y in puntos])

    # The server on 127.0.0.1 gone is the network gone.
    def Red(self, hay):
        pass

    def Rehusados(self):
        return self.Guion(sonda.LEER)

    def Foto(self):
        return base64.b64decode(self.Orden("foto"))
