"""chromium.py -- Chromium by ChromeDriver, with DevTools for screens, touch and the network.
Found on PATH, or named by VORMA_CHROMIUM and VORMA_CHROMEDRIVER."""

import base64
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

NOMBRE = "Chromium"
# Its driver has not been seen to fail a script whose page a reload replaced under it.
PAGINA_IDA = ()
TECLAS = {"ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN, "ArrowLeft": Keys.ARROW_LEFT,
          "ArrowRight": Keys.ARROW_RIGHT, "Escape": Keys.ESCAPE, "End": Keys.END, "Tab": Keys.TAB,
          "Enter": Keys.ENTER}


def Navegador():
    """A headless Chromium and its profile's folder, to be removed after it."""
    chromium = os.environ.get("VORMA_CHROMIUM") or shutil.which("chromium")
    driver = os.environ.get("VORMA_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium or not driver:
        raise AssertionError("needs chromium and chromedriver on PATH, or VORMA_CHROMIUM and "
                             "VORMA_CHROMEDRIVER")
    opciones = webdriver.ChromeOptions()
    opciones.binary_location = chromium
    # The network is never needed: without these, Chromium keeps calling out at every start.
    for bandera in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--window-size=1000,800"):
        opciones.add_argument(bandera)
    perfil = tempfile.mkdtemp(prefix="vorma-chromium-")
    opciones.add_argument("--user-data-dir=" + perfil)
    # The console is read for what the page's security policy refused.
    opciones.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # Chromium refuses to start its sandbox as root; an ordinary user keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opciones.add_argument("--no-sandbox")
    navegador = webdriver.Chrome(service=Service(executable_path=driver), options=opciones)
    return navegador, perfil


def Emular(navegador, ancho, alto, escala, tactil):
    """A screen of ANCHO x ALTO CSS pixels, ESCALA device pixels to one, by touch or not."""
    navegador.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": ancho, "height": alto, "deviceScaleFactor": escala, "mobile": tactil})
    navegador.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                              {"enabled": tactil, "maxTouchPoints": 5})


def Arrastrar(navegador, puntos):
    """One finger down on the first point, through the others, and up."""
    def Toque(tipo, punto):
        navegador.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": tipo, "touchPoints": [{"x": punto[0], "y": punto[1]}] if punto else []})
    Toque("touchStart", puntos[0])
    for punto in puntos[1:]:
        Toque("touchMove", punto)
    Toque("touchEnd", None)


def ConControl(navegador, tecla):
    """TECLA pressed with Ctrl held."""
    ActionChains(navegador).key_down(Keys.CONTROL).send_keys(tecla).key_up(Keys.CONTROL).perform()


def Clic(navegador, x, y):
    """A mouse's click at X, Y of the page, by the driver's pointer actions."""
    acciones = ActionBuilder(navegador)
    acciones.pointer_action.move_to_location(round(x), round(y))
    acciones.pointer_action.click()
    acciones.perform()


class Motor:
    DEDO = "a finger"

    def __init__(self, tactil=False):
        # Touch is turned on with each screen.
        self.navegador, self.perfil = Navegador()

    def Cerrar(self):
        self.navegador.quit()
        shutil.rmtree(self.perfil, ignore_errors=True)

    def Ir(self, url):
        self.navegador.get(url)

    def Guion(self, cuerpo, *argumentos):
        return self.navegador.execute_script(cuerpo, *argumentos)

    def GuionAsincrono(self, cuerpo, *argumentos):
        return self.navegador.execute_async_script(cuerpo, *argumentos)

    def Previos(self):
        return []

    def Antes(self, guion):
        self.navegador.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": guion})

    def Tecla(self, nombre):
        ActionChains(self.navegador).send_keys(TECLAS.get(nombre, nombre)).perform()

    def ConControl(self, tecla):
        ConControl(self.navegador, tecla)

    def Clic(self, x, y):
        Clic(self.navegador, x, y)

    def EmularPantalla(self, ancho, alto, escala, tactil):
        Emular(self.navegador, ancho, alto, escala, tactil)

    def Arrastrar(self, puntos):
        Arrastrar(self.navegador, puntos)

    def Red(self, hay):
        self.navegador.execute_cdp_cmd("Network.enable", {})
        self.navegador.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": not hay, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def Rehusados(self):
        return [e["message"] for e in self.navegador.get_log("browser")
                if "Content Security Policy" in e["message"]]

    def Foto(self):
        png = self.navegador.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        return base64.b64decode(png)
