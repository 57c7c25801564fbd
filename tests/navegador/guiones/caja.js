// caja.js -- the box of the page's element whose id is arguments[0].
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return {x: r.left, y: r.top, ancho: r.width, alto: r.height};
