"""motores -- the browser engines the suites play the page in, one module each, each with a Motor
of the same few methods: go to a page, run a script, run one before the page's own, press a key, click, size the page, swipe, what the
security policy refused, a picture of the page, and close."""
