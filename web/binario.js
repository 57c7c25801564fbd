// binario.js -- the game's WebAssembly, written in by the build as hex, for the runtime to compile
// as soon as its script is read: no fetch, and no wait for one
Module["wasmBinary"] = (function (hex) {
  if (Uint8Array.fromHex)
    return Uint8Array.fromHex(hex);
  // Each digit's value looked up by its character code: on a phone's CPU, little more than half
  // the time of parseInt over each pair (docs/performance.md#page-weight).
  var valor = new Uint8Array(103);
  for (var d = 0; d < 10; d++)
    valor[48 + d] = d;
  for (d = 0; d < 6; d++)
    valor[97 + d] = 10 + d;
  var bytes = new Uint8Array(hex.length >> 1);
  for (var i = 0, j = 0; i < bytes.length; i++, j += 2)
    bytes[i] = valor[hex.charCodeAt(j)] << 4 | valor[hex.charCodeAt(j + 1)];
  return bytes;
})("@VORMA_HEX@");
