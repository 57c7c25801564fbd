"""navegador -- the browser layer: the web build served on 127.0.0.1 and played in headless
Chromium, Firefox ESR and WebKitGTK. Run a suite from the repository's root as a module:

    /usr/bin/python3 -m tests.navegador.NAME_test [FOLDER] [unittest options, -k PATTERN]
"""
