#!/usr/bin/env python3
"""start_words.py WORDS.js OUT.json CATALOG_DIR LANGUAGE...: the words of
WORDS.js (web/start_words.js, each key: said('...')) in English and in each
language's compiled catalog CATALOG_DIR/LANGUAGE.mo, as one JSON object of
the languages' tokens, for a page to show before its program runs
(web/inline_page.py): Python's own gettext reads the catalogs that msgfmt
wrote."""
import gettext
import json
import pathlib
import re
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit('usage: start_words.py WORDS.js OUT.json CATALOG_DIR LANGUAGE...')
    source, out, catalogs = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    text = pathlib.Path(source).read_text(encoding='utf-8')
    words = {}
    for key, body in re.findall(r"(\w+): said\(((?:'(?:[^'\\]|\\.)*'\s*\+?\s*)+)\)", text):
        words[key] = ''.join(re.findall(r"'((?:[^'\\]|\\.)*)'", body))
    if not words:
        sys.exit(f'start_words.py: {source}: no said(...) words')
    table = {'en': words}
    for language in sys.argv[4:]:
        with open(catalogs / f'{language}.mo', 'rb') as catalog:
            said = gettext.GNUTranslations(catalog)
        table[language] = {key: said.gettext(english) for key, english in words.items()}
    out.write_text(json.dumps(table, ensure_ascii=False, separators=(',', ':')) + '\n',
                   encoding='utf-8')


main()
