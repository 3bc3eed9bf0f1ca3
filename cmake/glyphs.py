#!/usr/bin/env python3
"""glyphs.py OUT PCF2BDF HALF.pcf.gz FULL.pcf.gz CATALOG.po...: writes OUT, the C++ table of
the glyphs past ASCII that the catalogs' translations use (raster/glyphs.h),
so that the programs and the pages carry those glyphs alone. A Latin-1
letter that the packaged 8 x 8 font has (its code page 437) is drawn from it,
as ASCII is; any other comes from the fonts, 8 x 16 where HALF has it, else
16 x 16 from FULL, each read as BDF through PCF2BDF. A character that none
has fails the build, named."""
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


def main():
    out, pcf2bdf, half_path, full_path = sys.argv[1:5]
    catalogs = sys.argv[5:]
    wanted = {}
    for catalog in catalogs:
        for ch in catalog_characters(catalog):
            if ord(ch) >= 0x80:
                wanted.setdefault(ch, catalog)
    half = read_font(pcf2bdf, half_path)
    full = read_font(pcf2bdf, full_path)
    rows = []
    missing = []
    for ch in sorted(wanted):
        code = ord(ch)
        if 0xA0 <= code <= 0xFF:
            try:
                rows.append(f'    {{0x{code:04X}, 1, {ch.encode("cp437")[0]}, {{}}}},')
                continue
            except UnicodeEncodeError:
                pass
        if code in half and half[code][0] == 8:
            cells, glyph = 1, half[code][1]
        elif code in full and full[code][0] == 16:
            cells, glyph = 2, full[code][1]
        else:
            missing.append(f'U+{code:04X} {ch} (in {wanted[ch]})')
            continue
        data = []
        for row in glyph:
            data.extend([row >> 8, row & 0xFF] if cells == 2 else [row])
        rows.append(f'    {{0x{code:04X}, {cells}, -1, {{{", ".join(str(b) for b in data)}}}}},')
    if missing:
        sys.exit('glyphs.py: no glyph for ' + ', '.join(missing))
    with open(out, 'w', encoding='utf-8') as file:
        file.write('// Made by cmake/glyphs.py from the catalogs: not to be edited.\n'
                   '#include "raster/glyphs.h"\n\n'
                   'const BuiltGlyph kBuiltGlyphs[] = {\n' + '\n'.join(rows) +
                   '\n    {0x110000, 0, -1, {}},  // past the last\n};\n'
                   f'const int kBuiltGlyphCount = {len(rows)};\n')


main()
