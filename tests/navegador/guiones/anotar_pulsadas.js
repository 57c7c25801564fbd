// anotar_pulsadas.js -- every key-down that reaches the window from now on, in
// window.VormaPulsadas, for a check that waits until the page has seen its keys.
window.VormaPulsadas = [];
window.addEventListener('keydown', e => VormaPulsadas.push(e.key), true);
