// paso_del_reloj.js -- the smallest step the page's clock moves by: Firefox and WebKit give
// performance.now() in whole milliseconds (Firefox moving each step's edge at random), Chromium
// in tenths of one.
const vistos = new Set();
const hasta = performance.now() + 30;
for (let t = performance.now(); t < hasta; t = performance.now()) vistos.add(t);
const orden = [...vistos].sort((a, b) => a - b);
return Math.min(...orden.slice(1).map((t, i) => t - orden[i]));
