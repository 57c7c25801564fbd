// puente.js -- Firefox for the Python suites: one order a line on stdin, one answer a line on
// stdout, each order done in one Firefox over WebDriver BiDi.
"use strict";

const readline = require("readline");
const puppeteer = require("puppeteer-core");

let Navegador = null;
let Pestana = null;
const Consola = [];

const Ordenes = {
  async abrir({binario, preferencias, perfil}) {
    Navegador = await puppeteer.launch({
      browser: "firefox", executablePath: binario, headless: true, userDataDir: perfil,
      extraPrefsFirefox: preferencias, args: ["--width=1000", "--height=800"]
    });
    Pestana = (await Navegador.pages())[0] || await Navegador.newPage();
    Pestana.on("console", (m) => Consola.push(m.text()));
  },
  async ir({url}) {
    await Pestana.goto(url, {waitUntil: "load"});
  },
  // The expression is built by the suite: evaluated by the driver itself, so that the page's
  // security policy, which forbids eval, does not stop it.
  async evaluar({expresion}) {
    return await Pestana.evaluate(expresion);
  },
  async antes({guion}) {
    await Pestana.evaluateOnNewDocument(guion);
  },
  async tecla({nombre}) {
    await Pestana.keyboard.press(nombre);
  },
  async control({nombre}) {
    await Pestana.keyboard.down("Control");
    await Pestana.keyboard.press(nombre);
    await Pestana.keyboard.up("Control");
  },
  async clic({x, y}) {
    await Pestana.mouse.click(x, y);
  },
  async ventana({ancho, alto, escala}) {
    await Pestana.setViewport({width: ancho, height: alto, deviceScaleFactor: escala});
  },
  // One finger, as BiDi pointer actions of type touch.
  async tocar({puntos}) {
    const dedo = await Pestana.touchscreen.touchStart(puntos[0][0], puntos[0][1]);
    for (const p of puntos.slice(1))
      await dedo.move(p[0], p[1]);
    await dedo.end();
  },
  async foto() {
    return await Pestana.screenshot({encoding: "base64"});
  },
  async consola() {
    return Consola.splice(0);
  },
  async cerrar() {
    await Navegador.close();
    process.exit(0);
  }
};

readline.createInterface({input: process.stdin}).on("line", async (linea) => {
  const orden = JSON.parse(linea);
  let respuesta;
  try {
    respuesta = {valor: await Ordenes[orden.orden](orden)};
  } catch (e) {
    respuesta = {error: String(e && e.stack || e)};
  }
  process.stdout.write(JSON.stringify(respuesta === undefined ? null : respuesta) + "\n");
});
