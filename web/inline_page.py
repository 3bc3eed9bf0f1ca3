#!/usr/bin/env python3
"""inline_page.py PARTS.html OUT.html: Emscripten's page, its script and its
WebAssembly (PARTS.html, PARTS.js, PARTS.wasm) as one self-contained file.

The WebAssembly goes in compressed with zlib and written in base64, which the
page inflates with the browser's DecompressionStream (its Module's
instantiateWasm, web_page.html.in): a third of the size of Emscripten's own
single file, which holds it in base64 uncompressed."""
import base64
import pathlib
import sys
import zlib


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: inline_page.py PARTS.html OUT.html')
    parts, out = (pathlib.Path(name) for name in sys.argv[1:])
    page = parts.read_text(encoding='utf-8')
    script = parts.with_suffix('.js').read_text(encoding='utf-8')
    wasm = parts.with_suffix('.wasm').read_bytes()
    tag = f'<script async type="text/javascript" src="{parts.with_suffix(".js").name}"></script>'
    if page.count(tag) != 1:
        sys.exit(f'inline_page.py: {parts}: the script tag to replace is not there once: {tag}')
    if '</script' in script.lower():
        sys.exit(f'inline_page.py: {parts.with_suffix(".js")}: holds </script, which would end it early')
    packed = base64.b64encode(zlib.compress(wasm, 9)).decode('ascii')
    whole = f'<script>var fourierWasm = "{packed}";</script>\n<script>\n{script}</script>'
    out.write_text(page.replace(tag, whole), encoding='utf-8')


main()
