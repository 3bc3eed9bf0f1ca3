#!/usr/bin/env python3
"""glossary_test.py: every catalog of po/LINGUAS words each idea of
po/glossary.tsv as the glossary does: each translation of a message that
names the term (as a word of its own, not within an option, a view's or a
lesson's token) holds the language's stem, in any case and without accents."""
import json
import os
import re
import sys
import unicodedata

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')


def plain(text):
    """Text in lower case without its accents: Δ\u03ac and \u03b1 alike."""
    decomposed = unicodedata.normalize('NFD', text.lower())
    return ''.join(c for c in decomposed if not unicodedata.combining(c))


def entries(path):
    """(msgid, every msgstr joined) of a PO file."""
    found = []
    for block in open(path, encoding='utf-8').read().split('\n\n'):
        lines = block.split('\n')
        starts = [i for i, line in enumerate(lines) if line.startswith(('msgid', 'msgstr'))]
        if not starts:
            continue
        parts = {}
        for i in starts:
            end = i + 1
            while end < len(lines) and lines[end].startswith('"'):
                end += 1
            key = lines[i].split(' ')[0]
            text = ''.join(json.loads(line[line.index('"'):]) for line in lines[i:end])
            parts[key] = parts.get(key, '') + text + '\n'
        msgid = parts.get('msgid', '').rstrip('\n')
        strings = ''.join(value for key, value in parts.items() if key.startswith('msgstr'))
        if msgid:
            found.append((msgid, strings))
    return found


def names(term, msgid):
    """Whether the message names the term as a word of the prose: not within
    --an-option, a-hyphened-token or a lesson's step ("terms 1..3")."""
    prose = re.sub(r'--?[\w-]+|\b\w+(?:-\w+)+\b', ' ', msgid)
    prose = re.sub(r'rect, circle or ellipse', ' ', prose)  # SVG's elements, by name
    prose = re.sub(r'^\w+ %s:|^\w+:', ' ', prose)
    return re.search(r'\b' + re.escape(term) + r's?\b', prose, re.IGNORECASE) is not None


def main():
    languages = open(os.path.join(root, 'po', 'LINGUAS')).read().split()
    rows = [line.rstrip('\n').split('\t') for line in
            open(os.path.join(root, 'po', 'glossary.tsv'), encoding='utf-8')
            if line.strip() and not line.startswith('#')]
    failed = 0
    for row in rows:
        term, stems = row[0], dict(zip(languages, row[1:]))
        for language in languages:
            for msgid, strings in entries(os.path.join(root, 'po', language + '.po')):
                if names(term, msgid) and '\n  ' not in msgid and not msgid.startswith('  ') \
                        and plain(stems[language]) not in plain(strings):
                    print(f'FAIL: {language}: "{term}" is not "{stems[language]}" in: '
                          f'{msgid[:70]!r} -> {strings[:70]!r}')
                    failed += 1
    print(f'{failed} failed')
    sys.exit(1 if failed else 0)


main()
