// letras_lienzo.js -- the letter of the middle of every cell, as the game drew it; after
// lector.js.
return VormaCeldas(Todas, false);
