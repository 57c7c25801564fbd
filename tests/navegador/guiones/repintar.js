// repintar.js -- answers once the browser has drawn the page arguments[0] times more: by then a
// key, a touch or a gamepad's read has done all it would, so a check that nothing happened
// looks after it.
const listo = arguments[arguments.length - 1];
let quedan = arguments[0];
const Otro = () => (--quedan > 0 ? requestAnimationFrame(Otro) : listo(true));
requestAnimationFrame(Otro);
