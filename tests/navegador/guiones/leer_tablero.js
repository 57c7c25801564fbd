// leer_tablero.js -- the board, every pixel of it, and what the page around it says; after
// lector.js.
const lienzo = document.getElementById('canvas');
const fallo = document.getElementById('fallo');
const fin = document.getElementById('fin');
// A new game loads the page again, and a look may come while its body is still being read.
if (!lienzo || !fallo || !fin)
  return {filas: [], titulo: document.title, ancho: 0, alto: 0, fallo: '', fin: false};
return {filas: VormaCeldas(Todas, true), titulo: document.title, ancho: lienzo.width,
        alto: lienzo.height, fallo: fallo.hidden ? '' : fallo.textContent, fin: !fin.hidden};
