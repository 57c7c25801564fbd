"""webkit.py -- WebKitGTK's MiniBrowser by WebKitWebDriver, on an X server of its own. Its window
cannot be narrower than about 447 px, so a phone's screen is a frame of the phone's size inside
it; its driver reads no console and runs no script before the page's own, so those scripts come
from the suite's server, first in the page (previos.Previos). It has no touch, but passes a pen
as a pen. Named by VORMA_WEBKITDRIVER and VORMA_MINIBROWSER when not in Debian's places."""

import glob
import os
import shutil
import subprocess
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import NoSuchFrameException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

from .. import esperar, previos
from . import chromium, sonda

NOMBRE = "WebKit"
# A script whose page is replaced under it (a reload) fails with "Callback was not called
# before the unload event".
PAGINA_IDA = (NoSuchFrameException,)
ANCHO_MINIMO = 447


# The options of every Xvfb the project starts, with their reasons.
OPCIONES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts",
                        "lib", "xvfb-opciones")


def Xvfb():
    """A private X server on a display number it picks itself, with the options of every Xvfb of
    the project (scripts/lib/xvfb-opciones) but a larger screen: MiniBrowser's window must hold
    the laptop's 1366 pixels across (pantallas.PORTATIL)."""
    orden = ["Xvfb"]
    with open(OPCIONES) as f:
        for linea in f.read().splitlines():
            if linea.startswith("-screen"):
                linea = "-screen 0 1600x1200x24"
            if linea.startswith("-"):
                orden += linea.split()
    servidor = subprocess.Popen(orden, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    numero = servidor.stdout.readline().strip()
    if not numero:
        raise AssertionError("Xvfb did not start")
    return servidor, ":" + numero.decode()


class Motor:
    DEDO = "a pen"

    def __init__(self, tactil=False):
        driver = os.environ.get("VORMA_WEBKITDRIVER") or shutil.which("WebKitWebDriver")
        navegador = os.environ.get("VORMA_MINIBROWSER") or next(
            iter(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")), None)
        if not driver or not navegador:
            raise AssertionError("needs WebKitWebDriver and MiniBrowser (webkit2gtk-driver), or "
                                 "VORMA_WEBKITDRIVER and VORMA_MINIBROWSER")
        self.xvfb, pantalla = Xvfb()
        os.environ["DISPLAY"] = pantalla
        opciones = webdriver.WebKitGTKOptions()
        opciones.binary_location = navegador
        opciones.add_argument("--automation")
        self.navegador = webdriver.WebKitGTK(executable_path=driver, options=opciones)
        self.marco = None
        self.previos = [sonda.SONDA]

    def Cerrar(self):
        self.navegador.quit()
        self.xvfb.terminate()
        self.xvfb.wait()
        self.xvfb.stdout.close()

    def Ir(self, url):
        self.navegador.switch_to.default_content()
        if not self.marco or not url.startswith("http"):
            self.navegador.get(url)
            return
        # The phone's screen: the page in a frame of its size, at the window's corner, on a
        # page of its origin, without which WebKit gives the frame no offline worker.
        partes = urllib.parse.urlsplit(url)
        self.navegador.get("%s://%s%s" % (partes.scheme, partes.netloc, previos.Previos.MARCO))
        self.navegador.execute_script(
            "const m = Object.assign(document.createElement('iframe'), {src: arguments[0]});"
            "m.style = 'border: 0; display: block; width: ' + arguments[1] + 'px; height: ' +"
            "  arguments[2] + 'px';"
            "document.body.append(m);", url, *self.marco)
        self.navegador.switch_to.frame(self.navegador.find_element("tag name", "iframe"))
        esperar.Esperar(lambda: self.navegador.execute_script(
            "return document.readyState === 'complete' && location.href"), bool, 20,
            "the page in the phone's frame never loaded")
        self.navegador.execute_script("window.focus()")

    def Guion(self, cuerpo, *argumentos):
        return self.navegador.execute_script(cuerpo, *argumentos)

    def GuionAsincrono(self, cuerpo, *argumentos):
        return self.navegador.execute_async_script(cuerpo, *argumentos)

    def Previos(self):
        return self.previos

    # From the suite's server, which puts the scripts first in the page (previos.Previos).
    def Antes(self, guion):
        self.previos.append(guion)

    def Tecla(self, nombre):
        ActionChains(self.navegador).send_keys(chromium.TECLAS.get(nombre, nombre)).perform()

    def ConControl(self, tecla):
        chromium.ConControl(self.navegador, tecla)

    def Clic(self, x, y):
        chromium.Clic(self.navegador, x, y)

    def EmularPantalla(self, ancho, alto, escala, tactil):
        self.marco = (ancho, alto) if ancho < ANCHO_MINIMO else None
        self.navegador.set_window_size(max(ancho, ANCHO_MINIMO) + 40, alto + 80)
        if not self.marco:
            self.navegador.set_window_size(ancho, alto)

    def Arrastrar(self, puntos):
        pen = PointerInput(interaction.POINTER_PEN, "pen")
        acciones = ActionBuilder(self.navegador, mouse=pen)
        acciones.pointer_action.move_to_location(*map(round, puntos[0]))
        acciones.pointer_action.pointer_down()
        for x, y in puntos[1:]:
            acciones.pointer_action.move_to_location(round(x), round(y))
        acciones.pointer_action.pointer_up()
        acciones.perform()

    # The server on 127.0.0.1 gone is the network gone.
    def Red(self, hay):
        pass

    def Rehusados(self):
        return self.Guion(sonda.LEER)

    def Foto(self):
        return self.navegador.get_screenshot_as_png()
