"""reloj.py -- the clock a case gives the page: the hours it loads pages at, each chosen for the
draws it gives, and the script that stands the page's clock at one (docs/tests.md#in-the-browser)."""

from . import guiones

# Every page a case loads reads its clock at one of these hours, each chosen for the draws it
# gives (azar.py finds them; docs/tests.md says how they are chosen): HORA_LIBRE, for a case that
# asks for none, forces nothing; HORA_RECTA and HORA_COMIDA have the first game and the game a
# wall starts eat the apple drawn under the head; HORA_IGUAL the game the wall starts only.
HORA_LIBRE = 1766000000
HORA_RECTA = 1770695455
HORA_COMIDA = 1767294760
HORA_IGUAL = 1766000889

# Run before the page's own scripts in every engine (guiones/reloj.js).
RELOJ = guiones.Guion("reloj")
