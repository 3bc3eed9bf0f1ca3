#!/usr/bin/env python3
"""inline_page.py PARTS.html OUT.html START_WORDS.json TERSER: Emscripten's
page, its script and its WebAssembly (PARTS.html, PARTS.js, PARTS.wasm) as
one self-contained file, with the words it shows before its program runs;
TERSER is the program that compresses the page's own script.

The WebAssembly and the script go in compressed as zlib streams and written
in base85, which the page inflates with the browser's DecompressionStream
(fourierInflate, web_page.html.in): a third of the size of Emscripten's own
single file, which holds the WebAssembly in base64 uncompressed. The streams
are zopfli's, a tenth smaller than zlib's own at its best and read alike.

Base85 takes five characters for four bytes where base64 takes 5⅓: the
browser decodes base64 itself, but base85 leaves the page 16 KB smaller. Its
digits are RFC 1924's with '.' for '<', so that the text can hold no tag and
no "<!--" in the script, and no quote or backslash of the string."""
import base64
import html
import json
import pathlib
import re
import subprocess
import sys
import tempfile


# base64.b85encode's digits, RFC 1924's, and those of fourierInflate
# (web_page.html.in) in the same order.
RFC1924 = b'0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-;<=>?@^_`{|}~'
DIGITS = RFC1924.replace(b'<', b'.')


def packed(data):
    """data as zopfli's zlib stream, in base85."""
    with tempfile.NamedTemporaryFile() as file:
        file.write(data)
        file.flush()
        stream = subprocess.run(['zopfli', '--zlib', '-c', file.name], check=True,
                                stdout=subprocess.PIPE).stdout
    return base64.b85encode(stream).translate(bytes.maketrans(RFC1924, DIGITS)).decode('ascii')


def minified(page, terser):
    """The page with its own script compressed by terser, as the page's other
    scripts are, and its style without the spaces that only its readers need."""
    start = page.index('<script>') + len('<script>')
    end = page.index('</script>', start)
    script = subprocess.run([terser, '--compress', '--mangle'], input=page[start:end].encode('utf-8'),
                            check=True, stdout=subprocess.PIPE).stdout.decode('utf-8').strip()
    page = page[:start] + script + page[end:]
    start = page.index('<style>') + len('<style>')
    end = page.index('</style>', start)
    # No space is wanted after a ':' in a selector either: one starts a pseudo-class.
    style = re.sub(r'\s*([{};,>])\s*', r'\1', page[start:end])
    style = re.sub(r':\s+', ':', style).replace(';}', '}')
    return page[:start] + style + page[end:]


def main():
    if len(sys.argv) != 5:
        sys.exit('usage: inline_page.py PARTS.html OUT.html START_WORDS.json TERSER')
    parts, out, start_words = (pathlib.Path(name) for name in sys.argv[1:4])
    page = parts.read_text(encoding='utf-8')
    script = parts.with_suffix('.js').read_text(encoding='utf-8')
    wasm = parts.with_suffix('.wasm').read_bytes()
    tag = f'<script async type="text/javascript" src="{parts.with_suffix(".js").name}"></script>'
    if DIGITS.decode('ascii') not in page:
        sys.exit(f'inline_page.py: {parts}: fourierInflate reads other base85 digits than these')
    if page.count(tag) != 1:
        sys.exit(f'inline_page.py: {parts}: the script tag to replace is not there once: {tag}')
    if '</script' in script.lower():
        sys.exit(f'inline_page.py: {parts.with_suffix(".js")}: holds </script, which would end it early')
    # The script runs once inflated, as Emscripten's own page runs its script
    # tag: after the page's Module is set up. The WebAssembly is inflated and
    # compiled meanwhile, which the browser does on threads of its own, so
    # that the program is ready when its script asks. Without
    # DecompressionStream the page has already said why it cannot start.
    whole = (f'<script>var fourierWasm = "{packed(wasm)}";\n'
             f'var fourierScript = "{packed(script.encode("utf-8"))}";\n'
             'var fourierModule;\n'
             'if (typeof DecompressionStream === "function") {\n'
             '  fourierModule = fourierInflate(fourierWasm).then(function (bytes) {\n'
             '    return WebAssembly.compile(bytes);\n'
             '  });\n'
             '  fourierInflate(fourierScript).then(function (bytes) {\n'
             '    var program = document.createElement("script");\n'
             '    program.textContent = new TextDecoder().decode(bytes);\n'
             '    document.body.appendChild(program);\n'
             '  });\n'
             '}</script>')
    # The words it shows before its program runs, in every language
    # (start_words.py); those without scripts all at once, English first.
    words = json.loads(start_words.read_text(encoding='utf-8'))
    no_script = ''.join(f'<p lang="{language.replace("_", "-")}">{html.escape(said.pop("noScript"))}</p>'
                        for language, said in words.items())
    for empty, filled in (('var fourierStartWords = {};',
                           'var fourierStartWords = ' +
                           json.dumps(words, ensure_ascii=False, separators=(',', ':')) + ';'),
                          ('<noscript></noscript>', f'<noscript>{no_script}</noscript>')):
        if page.count(empty) != 1:
            sys.exit(f'inline_page.py: {parts}: {empty} is not there once to fill')
        page = page.replace(empty, filled)
    out.write_text(minified(page, sys.argv[4]).replace(tag, whole), encoding='utf-8')


main()
