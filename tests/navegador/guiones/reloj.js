// reloj.js -- run before the page's own scripts in every engine: a page loaded as
// vorma.html#hora=N reads its clock standing at second N, which the built page never carries
// (reloj.py).
const hora = /^#hora=(\d+)$/.exec(location.hash);
if (hora) {
  const fija = Number(hora[1]) * 1000;
  Date.now = () => fija;
}
