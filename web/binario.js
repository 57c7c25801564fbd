// binario.js -- the game's WebAssembly, written in by the build as hex, for the runtime to compile
// as soon as its script is read: no fetch, and no wait for one
Module["wasmBinary"] = (function (hex) {
  if (Uint8Array.fromHex)
    return Uint8Array.fromHex(hex);
  var bytes = new Uint8Array(hex.length / 2);
  for (var i = 0; i < bytes.length; i++)
    bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
  return bytes;
})("@VORMA_HEX@");
