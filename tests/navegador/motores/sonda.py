"""sonda.py -- what the page's security policy refused, for an engine whose driver reads no
console: a script run before the page's own notes every refusal in the tab's session storage,
which outlives the page's reloads within the origin."""

SONDA = """
document.addEventListener('securitypolicyviolation', function (e) {
  const rehusados = JSON.parse(sessionStorage.getItem('vorma-rehusados') || '[]');
  rehusados.push(e.violatedDirective + ' ' + (e.blockedURI || 'inline') + ' ' + e.sourceFile +
                 ':' + e.lineNumber);
  sessionStorage.setItem('vorma-rehusados', JSON.stringify(rehusados));
}, true);
"""

# Read where the page is of the game's origin: the suites' blank pages have no storage.
LEER = """
if (location.protocol !== 'http:')
  return [];
const rehusados = JSON.parse(sessionStorage.getItem('vorma-rehusados') || '[]');
sessionStorage.removeItem('vorma-rehusados');
return rehusados;
"""
