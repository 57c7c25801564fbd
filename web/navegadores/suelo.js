// suelo.js -- the oldest release of each engine the page plays in, from MDN's browser
// compatibility data: the first with the runtime's syntax and, where an engine holds
// WebAssembly to the page's security policy, with the policy's 'wasm-unsafe-eval'
"use strict";

const datos = require("@mdn/browser-compat-data");

// The runtime's Closure output assigns with ||= (ES2021): an engine without it cannot read the
// page's script at all.
const sintaxis = datos.javascript.operators.logical_or_assignment;
// Chromium and Safari refuse every compile to a policy without 'wasm-unsafe-eval' when they do
// not know it; Firefox held WebAssembly to no policy before it knew it.
const politica = datos.http.headers["Content-Security-Policy"]["script-src"]["wasm-unsafe-eval"];
const Desde = (dato, motor) => Number(dato.__compat.support[motor].version_added);

const Suelo = {
  chrome: Math.max(Desde(sintaxis, "chrome"), Desde(politica, "chrome")),
  firefox: Desde(sintaxis, "firefox"),
  safari: Math.max(Desde(sintaxis, "safari"), Desde(politica, "safari")),
  ios_saf: Math.max(Desde(sintaxis, "safari_ios"), Desde(politica, "safari_ios")),
};
// As a browserslist query.
module.exports = Object.entries(Suelo).map(([motor, desde]) => motor + " >= " + desde);

if (require.main === module)
  console.log(module.exports.join(", "));
