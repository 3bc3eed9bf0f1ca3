#!/usr/bin/env python3
"""embed_catalogs.py OUT.cpp DIR LANGUAGE...: writes OUT.cpp, the C++ source
of builtInCatalogs (i18n/built_in_catalogs.h), from each language's catalog
DIR/LANGUAGE.mo that msgfmt compiled: every original once, and each
language's translations in the originals' order, as NUL-ended strings."""
import pathlib
import re
import struct
import sys

MAGIC = 0x950412de


def messages(path):
    """The catalog's originals and their translations, as bytes."""
    data = path.read_bytes()
    magic, revision, count, originals, translations = struct.unpack_from('<5I', data)
    if magic != MAGIC or revision != 0:
        sys.exit(f'embed_catalogs.py: {path}: not a little-endian catalog of revision 0')

    def string(table, i):
        length, offset = struct.unpack_from('<2I', data, table + 8 * i)
        return data[offset:offset + length]
    return {string(originals, i): string(translations, i) for i in range(count)}


def forms(path, catalog):
    found = re.search(rb'^Plural-Forms: *nplurals=(\d+);', catalog.get(b'', b''), re.MULTILINE)
    if found is None:
        sys.exit(f'embed_catalogs.py: {path}: its header has no Plural-Forms')
    return int(found.group(1))


def literal(strings):
    """strings as the lines of one C++ literal, each ended by a NUL."""
    def escaped(byte):
        if byte in b'"\\':
            return '\\' + chr(byte)
        if 0x20 <= byte < 0x7f or byte >= 0x80:
            return chr(byte)
        return f'\\{byte:03o}'
    lines = []
    for text in strings:
        # UTF-8 goes in as its characters; an octal escape takes three digits,
        # so a digit after it stays a digit.
        body = ''.join(escaped(byte) for byte in text)
        lines.append('    "' + body.encode('latin-1').decode('utf-8') + '\\000"')
    return '\n'.join(lines) if lines else '    ""'


def main():
    if len(sys.argv) < 3:
        sys.exit('usage: embed_catalogs.py OUT.cpp DIR LANGUAGE...')
    out, folder, languages = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    catalogs = [(language, messages(folder / f'{language}.mo')) for language in languages]
    originals = sorted(set().union(*(catalog.keys() for _, catalog in catalogs)))
    plurals = [i for i, original in enumerate(originals) if b'\0' in original]
    arrays = []
    rows = []
    for language, catalog in catalogs:
        count = forms(folder / f'{language}.mo', catalog)
        translations = []
        for original in originals:
            wanted = count if b'\0' in original else 1  # a plural's forms
            translation = catalog.get(original, b'\0' * (wanted - 1))
            if translation.count(b'\0') + 1 != wanted:
                sys.exit(f'embed_catalogs.py: {language}.mo: {original!r} has not {wanted} forms')
            translations.append(translation)
        name = 'k_' + language
        arrays.append(f'constexpr char {name}[] =\n{literal(translations)};\n')
        rows.append(f'    {{"{language}", {{{name}, sizeof {name} - 1}}, {count}}},')
    source = f'''// Made by cmake/embed_catalogs.py from po/*.po: not to be edited.
#include "i18n/built_in_catalogs.h"

namespace {{

constexpr char kOriginals[] =
{literal(originals)};

constexpr int kPlurals[] = {{{', '.join(str(i) for i in plurals) or '-1'}}};

{chr(10).join(arrays)}
constexpr BuiltInLanguage kLanguages[] = {{
{chr(10).join(rows)}
}};

}}  // namespace

const BuiltInCatalogs& builtInCatalogs() {{
    static constexpr BuiltInCatalogs catalogs{{
        {{kOriginals, sizeof kOriginals - 1}}, {{kPlurals, {len(plurals)}}}, kLanguages}};
    return catalogs;
}}
'''
    new = source.encode('utf-8')
    if not out.exists() or out.read_bytes() != new:
        out.write_bytes(new)


main()
