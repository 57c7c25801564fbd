// encima.js -- what covers each corner of the board, a pixel inside it, and its middle.
const r = document.getElementById('canvas').getBoundingClientRect();
return [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + 1, r.bottom - 1],
        [r.right - 1, r.bottom - 1], [r.left + r.width / 2, r.top + r.height / 2]].map(
  p => { const e = document.elementFromPoint(p[0], p[1]); return e ? e.id || e.tagName : 'nothing'; });
