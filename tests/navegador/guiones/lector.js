// lector.js -- the one canvas reader: the cells of the rows asked for, each as one letter, as
// the C++ readers give it (tests/comun/lectura.h): 'n' black, 'b' white, 'v' green, '?'
// anything else. A cell is read at its middle pixel, or whole, when a cell of mixed pixels must
// read '?'. Opaque colours only: a transparent cell would show the page behind it, not the game's
// colour. Made anew by every script that reads: one kept on the window from a look taken as a new
// game's page replaced the old one read the old page's board in Firefox for as long as the new
// one ran. LADO, COLUMNAS and FILAS come first, from lectura.py (guiones.py).
const VormaCeldas = function (filas, entera) {
  const lienzo = document.getElementById('canvas');
  const ctx = lienzo.getContext('2d');
  const letras = {'255,255,255,255': 'b', '0,255,0,255': 'v', '0,0,0,255': 'n'};
  const mitad = LADO / 2;
  return filas.map(function (f) {
    const d = ctx.getImageData(0, f * LADO, lienzo.width, LADO).data;
    // Each pixel as one number too: a whole cell is compared word by word, which keeps a look
    // short enough to leave the page's time to the game.
    const palabras = new Uint32Array(d.buffer, d.byteOffset, d.length / 4);
    const Letra = (x, y) => {
      const i = 4 * (y * lienzo.width + x);
      return letras[d[i] + ',' + d[i + 1] + ',' + d[i + 2] + ',' + d[i + 3]] || '?';
    };
    let fila = '';
    for (let c = 0; c < COLUMNAS; c++) {
      let letra = Letra(c * LADO + mitad, mitad);
      const medio = palabras[mitad * lienzo.width + c * LADO + mitad];
      for (let y = 0; entera && y < LADO && letra !== '?'; y++)
        for (let x = c * LADO; x < (c + 1) * LADO; x++)
          if (palabras[y * lienzo.width + x] !== medio) { letra = '?'; break; }
      fila += letra;
    }
    return fila;
  });
};
const Todas = [...Array(FILAS).keys()];
