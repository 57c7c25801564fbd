// eslint.config.js -- every API the page's scripts and the runtime use, and their syntax, held to
// the oldest release of each engine the page plays in (suelo.js)
"use strict";

const compat = require("eslint-plugin-compat");

module.exports = [{
  files: ["**/*.js"],
  languageOptions: {ecmaVersion: 2021, sourceType: "script"},
  plugins: {compat},
  rules: {"compat/compat": "error"},
  settings: {
    browsers: require("./suelo.js"),
    lintAllEsApis: true,
    // Looked for before they are used: a browser without them plays, without offline play,
    // gamepads or the quicker ways of reading hex and text.
    polyfills: ["navigator.serviceWorker", "navigator.getGamepads", "TextDecoder",
      "Uint8Array.fromHex"],
  },
}];
