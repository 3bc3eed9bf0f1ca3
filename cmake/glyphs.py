#!/usr/bin/env python3
"""glyphs.py OUT SET PCF2BDF HALF.pcf.gz FULL.pcf.gz CATALOG.po...: writes OUT, the C++
table of the glyphs that lines past ASCII are drawn with (raster/glyphs.h),
8 x 16 where HALF has the character, else 16 x 16 from FULL, each font read as
BDF through PCF2BDF. SET is "all", every glyph of the two fonts in the Basic
Multilingual Plane, for the desktop and the export; "catalog", ASCII and the
catalogs' characters alone, for the demo's page, which says nothing else; or
"page", what the explorer's page carries: ASCII, Latin-1 and Latin Extended-A, general punctuation,
superscripts and subscripts, currency symbols, arrows, mathematical operators, Greek, Cyrillic, CJK punctuation and full-width forms, the 3,755 common Chinese
characters of GB 2312's first level, and every character the catalogs use.
A catalog's character that neither font has fails the build, named."""
import gzip
import os
import re
import subprocess
import sys
import tempfile

ASCENT = 14  # rows above the baseline in a 16-row cell, as the BDF fonts have it


def catalog_characters(path):
    """Every character of the msgstr strings of a PO file."""
    text = open(path, encoding='utf-8').read()
    found = set()
    in_msgstr = False
    for line in text.splitlines():
        if line.startswith('msgstr'):
            in_msgstr = True
        elif line.startswith(('msgid', 'msgctxt', '#')) or not line.strip():
            in_msgstr = False
        if not in_msgstr:
            continue
        # An escape writes ASCII alone, which needs no glyph here.
        for quoted in re.findall(r'"((?:[^"\\]|\\.)*)"', line):
            found.update(quoted)
    return found


def read_font(pcf2bdf, path):
    """The glyphs of a gzipped PCF font: code -> (width, rows of the 16-row cell as ints)."""
    with tempfile.TemporaryDirectory() as work:
        pcf = os.path.join(work, 'font.pcf')
        with gzip.open(path) as packed, open(pcf, 'wb') as unpacked:
            unpacked.write(packed.read())
        bdf = subprocess.run([pcf2bdf, pcf], check=True, capture_output=True).stdout
    glyphs = {}
    lines = iter(bdf.decode('latin-1').splitlines())
    for line in lines:
        if not line.startswith('STARTCHAR'):
            continue
        code = width = None
        box = None
        bitmap = []
        for line in lines:
            if line.startswith('ENCODING'):
                code = int(line.split()[1])
            elif line.startswith('DWIDTH'):
                width = int(line.split()[1])
            elif line.startswith('BBX'):
                box = [int(v) for v in line.split()[1:]]
            elif line.startswith('BITMAP'):
                for line in lines:
                    if line.startswith('ENDCHAR'):
                        break
                    bitmap.append(line.strip())
                break
        w, h, x_off, y_off = box
        row_bits = (w + 7) // 8 * 8  # each bitmap row, padded to whole bytes
        cell = [0] * 16
        top = ASCENT - (y_off + h)
        for i, hex_row in enumerate(bitmap):
            bits = int(hex_row, 16) >> (row_bits - w)  # w bits, the leftmost pixel highest
            shift = width - w - x_off
            placed = bits << shift if shift >= 0 else bits >> -shift
            if 0 <= top + i < 16:
                cell[top + i] = placed & ((1 << width) - 1)
        glyphs[code] = (width, cell)
    return glyphs


# The page's blocks, first and last code point of each.
PAGE_BLOCKS = [
    (0x20, 0x7E),      # ASCII, as a line past it draws it
    (0xA0, 0x17F),     # Latin-1 and Latin Extended-A
    (0x370, 0x3FF),    # Greek
    (0x400, 0x4FF),    # Cyrillic
    (0x2000, 0x206F),  # general punctuation
    (0x2070, 0x20CF),  # superscripts and subscripts, currency symbols
    (0x2190, 0x22FF),  # arrows, mathematical operators
    (0x3000, 0x303F),  # CJK punctuation
    (0xFF00, 0xFFEF),  # full-width forms
]


def common_chinese():
    """GB 2312's first level, its 3,755 most common characters, rows 16 to 55."""
    found = set()
    for lead in range(0xB0, 0xD8):
        for trail in range(0xA1, 0xFF):
            try:
                found.add(bytes([lead, trail]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return found


def main():
    out, chosen, pcf2bdf, half_path, full_path = sys.argv[1:6]
    catalogs = sys.argv[6:]
    half = read_font(pcf2bdf, half_path)
    full = read_font(pcf2bdf, full_path)
    needed = {}  # the catalogs' characters, which must have glyphs
    for catalog in catalogs:
        for ch in catalog_characters(catalog):
            if ord(ch) >= 0x80:
                needed.setdefault(ch, catalog)
    if chosen == 'all':
        codes = {code for code in set(half) | set(full) if 0x20 <= code < 0x10000}
    elif chosen == 'catalog':
        codes = set(range(0x20, 0x7F))
    else:
        codes = {code for first, last in PAGE_BLOCKS for code in range(first, last + 1)}
        codes |= {ord(ch) for ch in common_chinese()}
    codes |= {ord(ch) for ch in needed}
    rows = []
    missing = []
    for code in sorted(codes):
        ch = chr(code)
        if code in half and half[code][0] == 8:
            cells, glyph = 1, half[code][1]
        elif code in full and full[code][0] == 16:
            cells, glyph = 2, full[code][1]
        else:
            if ch in needed:
                missing.append(f'U+{code:04X} {ch} (in {needed[ch]})')
            continue
        data = []
        for row in glyph:
            data.extend([row >> 8, row & 0xFF] if cells == 2 else [row])
        while data and data[-1] == 0:
            data.pop()  # the rest are 0, as C++ fills them
        rows.append(f'{{0x{code:04X},{cells},{{{",".join(str(b) for b in data)}}}}},')
    if missing:
        sys.exit('glyphs.py: no glyph for ' + ', '.join(missing))
    with open(out, 'w', encoding='utf-8') as file:
        file.write('// Made by cmake/glyphs.py from the catalogs: not to be edited.\n'
                   '#include "raster/glyphs.h"\n\n'
                   'const BuiltGlyph kBuiltGlyphs[] = {\n' + '\n'.join(rows) +
                   '\n{0x110000, 0, {}},  // past the last\n};\n'
                   f'const int kBuiltGlyphCount = {len(rows)};\n')


main()
