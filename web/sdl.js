// sdl.js -- the ten SDL calls the game makes, over the page's canvas, its keys and its title
// All the game needs of SDL, in place of Emscripten's SDL 1.2, which emulates the whole of it.
// The layouts are those of the SDL headers Emscripten ships for wasm32: SDL_Surface's format at
// 4, w 8, h 12, pitch 16; SDL_PixelFormat's BitsPerPixel at 8, BytesPerPixel 9, the masks from
// 12 and the shifts from 32; SDL_Event's type at 0 and key.keysym.sym at 16; SDL_Rect four ints.
mergeInto(LibraryManager.library, {
  $Sdl: {
    contexto: null,
    // The keys the game reads, as the DOM's keyCode to SDL's: the arrows and Escape.
    teclas: {37: 1104, 38: 1106, 39: 1103, 40: 1105, 27: 27},
    pulsadas: [],
    colores: {},
    // SDL_GetError's empty string, made at its first call.
    error: 0,
    // Only the keys the game reads are kept from the browser, and those only without Ctrl, Alt
    // or Meta: every other key, and every shortcut (find, zoom, back, reload), is the browser's.
    // The game still reads an arrow with Ctrl, as the desktop's SDL gives it. SDL's key repeat
    // stays off: a key held down is one press, not the browser's stream of them.
    Tecla: function (e) {
      var tecla = Sdl.teclas[e.keyCode];
      if (tecla && !e.ctrlKey && !e.altKey && !e.metaKey)
        e.preventDefault();
      if (tecla && e.type === 'keydown' && !e.repeat)
        Sdl.pulsadas.push(tecla);
    }
  },

  SDL_Init__deps: ['$Sdl'],
  SDL_Init: function (banderas) {
    var teclado = Module['keyboardListeningElement'] || document;
    ['keydown', 'keyup', 'keypress'].forEach(function (tipo) {
      teclado.addEventListener(tipo, Sdl.Tecla);
    });
    return 0;
  },

  // Each call names its own deps, or it would keep those of Emscripten's SDL, and SDL with them.
  SDL_Quit__deps: [],
  SDL_Quit: function () {},

  // Nothing here fails, so there is never an error to tell.
  SDL_GetError__deps: ['$Sdl', 'malloc'],
  SDL_GetError: function () {
    if (!Sdl.error) {
      Sdl.error = _malloc(1);
      HEAPU8[Sdl.error] = 0;
    }
    return Sdl.error;
  },

  // The board is the page's canvas, drawn on directly: a frame runs in one task of the browser,
  // so no frame half drawn is ever shown, and the flip has nothing left to do.
  SDL_SetVideoMode__deps: ['$Sdl', 'malloc'],
  SDL_SetVideoMode: function (ancho, alto, bits, banderas) {
    var lienzo = Module['canvas'];
    if (lienzo.width !== ancho)
      lienzo.width = ancho;
    if (lienzo.height !== alto)
      lienzo.height = alto;
    Sdl.contexto = lienzo.getContext('2d', {alpha: false});
    // A browser may refuse the canvas a context: the game's start then fails, as SDL's would.
    if (!Sdl.contexto)
      return 0;
    // As a browser does by default, the canvas takes touches and clicks for the game alone.
    ['touchstart', 'touchend', 'touchmove', 'mousedown', 'mouseup', 'wheel'].forEach(
      function (tipo) {
        lienzo.addEventListener(tipo, function (e) { e.preventDefault(); }, {passive: false});
      });
    var formato = _malloc(44), superficie = _malloc(60);
    HEAPU8.fill(0, formato, formato + 44);
    HEAPU8.fill(0, superficie, superficie + 60);
    HEAPU8[formato + 8] = 32;
    HEAPU8[formato + 9] = 4;
    HEAP32[(formato + 12) >> 2] = 0xff0000;
    HEAP32[(formato + 16) >> 2] = 0xff00;
    HEAP32[(formato + 20) >> 2] = 0xff;
    HEAPU8[formato + 32] = 16;
    HEAPU8[formato + 33] = 8;
    HEAP32[(superficie + 4) >> 2] = formato;
    HEAP32[(superficie + 8) >> 2] = ancho;
    HEAP32[(superficie + 12) >> 2] = alto;
    HEAP32[(superficie + 16) >> 2] = ancho * 4;
    return superficie;
  },

  SDL_MapRGB__deps: [],
  SDL_MapRGB: function (formato, r, g, b) {
    return 0xff000000 | r << 16 | g << 8 | b;
  },

  SDL_FillRect__deps: ['$Sdl'],
  SDL_FillRect: function (superficie, rect, color) {
    var c = Sdl.contexto;
    var estilo = Sdl.colores[color];
    if (!estilo)
      estilo = Sdl.colores[color] = '#' + (color & 0xffffff | 0x1000000).toString(16).slice(1);
    c.fillStyle = estilo;
    if (rect) {
      var r = rect >> 2;
      c.fillRect(HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    } else {
      c.fillRect(0, 0, c.canvas.width, c.canvas.height);
    }
    return 0;
  },

  SDL_Flip__deps: [],
  SDL_Flip: function (superficie) {
    return 0;
  },

  // The caption is the tab's title; the game's captions are plain ASCII.
  SDL_WM_SetCaption__deps: [],
  SDL_WM_SetCaption: function (titulo, icono) {
    var texto = '';
    while (HEAPU8[titulo])
      texto += String.fromCharCode(HEAPU8[titulo++]);
    document.title = texto;
  },

  SDL_PollEvent__deps: ['$Sdl'],
  SDL_PollEvent: function (evento) {
    if (!Sdl.pulsadas.length)
      return 0;
    if (evento) {
      HEAP32[evento >> 2] = 768; // SDL_KEYDOWN
      HEAP32[(evento + 16) >> 2] = Sdl.pulsadas.shift();
    }
    return 1;
  },

  // Each frame's wait is a return to the browser, which Asyncify resumes from.
  SDL_Delay__deps: ['emscripten_sleep'],
  SDL_Delay: function (ms) {
    _emscripten_sleep(ms);
  }
});
