#!/usr/bin/env python3
"""Seeds the preview's three screen fonts from freely licensed X11 fonts.

It writes src/core/screen/ScreenFontGlyphs.cpp. Glyphs that none of the X11 fonts
has are drawn here, in drawn(), and recut() redraws those that read wrong; a hand edit of the output is lost on the next run,
so change the drawings here. Needs BDF files converted from Debian's xfonts-base
(pcf2bdf): 4x6, 5x7 and 6x10 (misc-fixed, public domain), clR6x8 and clR8x10
(Schumacher Clean, notice in src/core/screen/FONT-NOTICES).

usage: seed_screen_fonts.py BDF_DIR src/core/calc/CalcCharsetTable.cpp
           > src/core/screen/ScreenFontGlyphs.cpp
"""
import re
import sys


def read_bdf(path):
    glyphs, ascent = {}, 0
    with open(path) as f:
        lines = f.read().splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("FONT_ASCENT"):
            ascent = int(line.split()[1])
        if line.startswith("ENCODING"):
            code = int(line.split()[1])
            j = i
            while not lines[j].startswith("BBX"):
                j += 1
            w, h, xo, yo = map(int, lines[j].split()[1:])
            while lines[j] != "BITMAP":
                j += 1
            rows = [int(r, 16) for r in lines[j + 1:j + 1 + h]]
            nbits = ((w + 7) // 8) * 8
            bits = [[(r >> (nbits - 1 - c)) & 1 for c in range(w)] for r in rows]
            glyphs[code] = (w, h, xo, yo, bits)
            i = j + h
        i += 1
    return glyphs, ascent


def place(glyph, src_ascent, cell_w, cell_h, cell_ascent, dx=0):
    w, h, xo, yo, bits = glyph
    cell = [[0] * cell_w for _ in range(cell_h)]
    top = cell_ascent - (yo + h)
    for r in range(h):
        for c in range(w):
            if bits[r][c]:
                x, y = xo + c + dx, top + r
                if 0 <= x < cell_w and 0 <= y < cell_h:
                    cell[y][x] = 1
    return cell


def charset(path):
    codes = []
    pat = re.compile(r'\{0x([0-9A-F]+), 0x([0-9A-F]+), "([^"]*)"\}')
    for m in pat.finditer(open(path).read()):
        codes.append((int(m.group(1), 16), int(m.group(2), 16), m.group(3)))
    return codes


DISPLAY = {0x00: 0x2592, 0x09: 0x21E5, 0x0A: 0x21B4, 0x0D: 0x21B5}
# Letter-like codes the sources lack, drawn as the plain letter they stand for.
LETTER_STAND_INS = {0x95: ord("E"), 0x96: ord("e"), 0x97: ord("i"), 0x99: ord("T")}

DIGITS = ["###", "#.#", "#.#", "#.#", "###",  # 0
          ".#.", "##.", ".#.", ".#.", "###",  # 1
          "##.", "..#", ".#.", "#..", "###",  # 2
          "##.", "..#", ".#.", "..#", "##.",  # 3
          "#.#", "#.#", "###", "..#", "..#",  # 4
          "###", "#..", "##.", "..#", "##.",  # 5
          ".##", "#..", "###", "#.#", "###",  # 6
          "###", "..#", ".#.", ".#.", ".#.",  # 7
          "###", "#.#", "###", "#.#", "###"]  # 8


class Cell:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0] * w for _ in range(h)]

    def set(self, x, y, v=1):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = v

    def line(self, x0, y0, x1, y1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.set(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n))

    def fill(self, x0, y0, x1, y1, v=1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, v)


def drawn(code, ink, asc, cw, ch, left):
    """The glyphs none of the sources has: geometric shapes and control pictures.
    ink: usable width, asc: rows above the baseline, left: first ink column."""
    c = Cell(cw, ch)
    L, R, top, base = left, left + ink - 1, 0 if asc < 7 else 1, asc - 1
    mid = (top + base) // 2
    if 0x01 <= code <= 0x08:  # control pictures: the code's digit, light on dark
        c.fill(L, top, R, base)
        x0, y0 = L + (ink - 3) // 2, top + (base - top + 1 - 5 + 1) // 2
        for r in range(5):
            for k in range(3):
                if DIGITS[code * 5 + r][k] == "#":
                    c.set(x0 + k, y0 + r, 0)
    elif code == 0x09:  # rightwards arrow to bar
        c.line(L, mid, R - 1, mid); c.line(R, mid - 2, R, mid + 2)
        c.line(R - 1 - 2, mid - 2, R - 1, mid); c.line(R - 1 - 2, mid + 2, R - 1, mid)
    elif code == 0x0A:  # rightwards arrow with corner downwards
        c.line(L, top + 1, R - 1, top + 1); c.line(R - 1, top + 1, R - 1, base)
        c.line(R - 3, base - 2, R - 1, base); c.line(R + 1, base - 2, R - 1, base)
    elif code == 0x0D:  # downwards arrow with corner leftwards
        c.line(R, top, R, base - 1); c.line(L, base - 1, R, base - 1)
        c.line(L, base - 1, L + 2, base - 3); c.line(L, base - 1, L + 2, base + 1)
    elif code == 0x0B:  # rightwards then curving upwards
        c.line(L, base, R - 2, base); c.line(R - 1, base - 1, R - 1, top)
        c.line(R - 1, top, R - 3, top + 2); c.line(R - 1, top, R + 1, top + 2)
    elif code == 0x0C:  # upwards two headed arrow
        x = L + ink // 2
        c.line(x, top, x, base)
        for y in (top, top + 2):
            c.line(x, y, x - 2, y + 2); c.line(x, y, x + 2, y + 2)
    elif code == 0x0E:  # padlock
        c.fill(L, mid, R, base)
        c.line(L + 1, mid - 1, L + 1, top + 1); c.line(R - 1, mid - 1, R - 1, top + 1)
        c.line(L + 1, top, R - 1, top)
        if ink >= 5:
            c.set(L + ink // 2, mid + 1, 0); c.set(L + ink // 2, mid + 2, 0)
    elif code == 0x0F:  # check mark
        c.line(L, mid, L + ink // 2 - 1, base - 1); c.line(L + ink // 2 - 1, base - 1, R, top + 1)
    elif code == 0x10:  # black medium small square
        s = max(2, ink - 2)
        x0, y0 = L + (ink - s) // 2, mid - s // 2 + 1
        c.fill(x0, y0, x0 + s - 1, y0 + s - 1)
    elif code in (0x11, 0x12, 0x19, 0x1A):  # left / right pointing triangles
        k = {3: 1, 5: 2, 7: 2}[ink] + (1 if code in (0x19, 0x1A) else 0)
        k = min(k, (base - top) // 2)
        for i in range(k + 1):
            x = (L + i) if code in (0x11, 0x19) else (L + k - i)
            c.line(x, mid + 1 - i, x, mid + 1 + i)
    elif code in (0x13, 0x14):  # up / down pointing small triangles
        k = {3: 1, 5: 2, 7: 3}[ink]
        xm = L + ink // 2
        for i in range(k + 1):
            y = (mid - k // 2 + i) if code == 0x13 else (mid - k // 2 + k - i)
            c.line(xm - i, y, xm + i, y)
    elif code == 0x1B:  # upwards black arrow
        xm, k = L + ink // 2, ink // 2
        for i in range(k + 1):
            c.line(xm - i, top + i, xm + i, top + i)
        c.fill(xm - (1 if ink >= 5 else 0), top + k, xm + (1 if ink >= 5 else 0), base)
    elif code == 0x9F:  # angle
        c.line(L, base, R, base); c.line(L, base, R - 1, top + 1)
    elif code == 0xB8:  # superscript plus
        xm = L + ink // 2
        c.line(xm - 1, top + 1, xm + 1, top + 1); c.line(xm, top, xm, top + 2)
    else:
        return None
    return c.px


def shifted_up(cell, rows):
    return cell[rows:] + [[0] * len(cell[0]) for _ in range(rows)]


def art(cell):
    return " ".join("".join("#" if b else "." for b in row) for row in cell)


def trimmed_small(cell):
    """Small-font glyphs lose their blank left columns; width = ink + 1 spacing."""
    cols = [x for x in range(len(cell[0])) if any(row[x] for row in cell)]
    if not cols:
        return cell[:][:], 3
    l, r = cols[0], cols[-1]
    return [row[l:r + 1] + [0] for row in cell], r - l + 2


# --- Re-cut: our own drawings where the seeded glyphs read wrong ------------
# Geometry of each size: baseline row, first ink column, ink width.
GEOMETRY = {"Small": (4, 0, 3), "Medium": (6, 1, 5), "Large": (7, 1, 7)}

# The small font is proportional, as the calculator's is: wide letters get five
# columns of ink, narrow ones one.
SMALL_DRAWINGS = {
    ord("M"): "#...# ##.## #.#.# #...# #...# .....",
    ord("W"): "#...# #...# #.#.# ##.## #...# .....",
    ord("m"): "..... ##.#. #.#.# #.#.# #.#.# .....",
    ord("w"): "..... #...# #.#.# #.#.# .#.#. .....",
    ord("i"): "# . # # # .",
    ord("l"): "# # # # # .",
    ord("j"): ".# .. .# .# .# #.",
    ord("!"): "# # # . # .",
    ord("|"): "# # # # # #",
    0x1C: "#..# #..# #..# .##. .... ....",  # union: wider than v
    0x1D: ".##. #..# #..# #..# .... ....",  # intersection
    0x30: ".#. #.# #.# #.# .#. ...",  # zero: open, unlike theta
    0x88: ".#. #.# ### #.# .#. ...",  # theta
    0x4F: ".##. #..# #..# #..# .##. ....",  # O: wider than zero
    0x8C: "#### .#.# .#.# .#.# #..# ....",  # pi, with its bar over the legs
    0xAD: "... ... ##. ... ... ...",  # minus sign: shorter than the hyphen
    0xA1: ". # . # # #",  # inverted exclamation mark: unlike i
    0x97: "..# ... .#. .#. #.. ...",  # imaginary i, slanted
}

MEDIUM_DRAWINGS = {
    0x8C: "...... ...... ###### .#..#. .#..#. .#..#. #...#. ......",
}

LARGE_DRAWINGS = {
    0x8C: "........ ........ ........ .######. ..#..#.. ..#..#.. ..#..#.. .#...#.. ........ ........",
}

# Accents above a letter: (one-row form for the small font, two-row form).
ACCENTS = {
    "grave": ("#..", "#.. .#."),
    "acute": ("..#", "..# .#."),
    "circumflex": (".#.", ".#. #.#"),
    "tilde": ("##.", ".#.# #.#."),
    "diaeresis": ("#.#", "... #.#"),
    "ring": ("###", "## ##"),
    "macron": ("###", "... ###"),
}

ACCENTED = {}
for base, first in (("A", 0xC0), ("a", 0xE0)):
    for i, accent in enumerate(["grave", "acute", "circumflex", "tilde", "diaeresis", "ring"]):
        ACCENTED[first + i] = (base, accent)
for base, first in (("E", 0xC8), ("e", 0xE8), ("I", 0xCC), ("i", 0xEC)):
    for i, accent in enumerate(["grave", "acute", "circumflex", "diaeresis"]):
        ACCENTED[first + i] = (base, accent)
for base, first in (("O", 0xD2), ("o", 0xF2)):
    for i, accent in enumerate(["grave", "acute", "circumflex", "tilde", "diaeresis"]):
        ACCENTED[first + i] = (base, accent)
for base, first in (("U", 0xD9), ("u", 0xF9)):
    for i, accent in enumerate(["grave", "acute", "circumflex", "diaeresis"]):
        ACCENTED[first + i] = (base, accent)
ACCENTED.update({0xD1: ("N", "tilde"), 0xF1: ("n", "tilde"), 0xDD: ("Y", "acute"),
                 0xFD: ("y", "acute"), 0xFF: ("y", "diaeresis"),
                 0x9A: ("x", "macron"), 0x9B: ("y", "macron")})


def grid(text, cw, ch, x0=0, y0=0):
    cell = [[0] * cw for _ in range(ch)]
    for y, row in enumerate(text.split()):
        for x, b in enumerate(row):
            if b == "#" and 0 <= x0 + x < cw and 0 <= y0 + y < ch:
                cell[y0 + y][x0 + x] = 1
    return cell


def ink_rows(cell):
    return [y for y, row in enumerate(cell) if any(row)]


def ink_cols(cell):
    return [x for x in range(len(cell[0])) if any(row[x] for row in cell)]


def without_dot(cell):
    """A dotless i: the ink above the first blank row under the dot goes."""
    rows = ink_rows(cell)
    y = rows[0]
    while any(cell[y]):
        y += 1
    return [[0] * len(r) if i < y else list(r) for i, r in enumerate(cell)]


def squashed(cell, baseline, top):
    """Removes body rows until the ink starts at `top`: a repeated row first,
    else the one nearest the middle of the body."""
    cell = [list(r) for r in cell]
    while ink_rows(cell) and ink_rows(cell)[0] < top:
        first = ink_rows(cell)[0]
        body = list(range(first, baseline + 1))
        middle = (first + baseline) / 2
        repeats = [y for y in body[1:] if cell[y] == cell[y - 1]]
        y = min(repeats or body[1:-1] or body, key=lambda r: abs(r - middle))
        del cell[y]
        cell.insert(0, [0] * len(cell[0]))
    return cell


def accented(cells, name, cw, ch, base, accent):
    baseline = GEOMETRY[name][0]
    cell = cells[ord(base)]
    if base == "i":
        cell = without_dot(cell)
    one_row, two_rows = ACCENTS[accent]
    # Capitals keep a taller body under a one-row accent, which also keeps
    # them unlike their small letters.
    pattern = one_row if name == "Small" or base.isupper() else two_rows
    if base == "i" and pattern == ".#.":  # a lone dot over i would be the i itself
        pattern = "###"
    height = len(pattern.split())
    cell = squashed(cell, baseline, height + 1)
    cols = ink_cols(cell)
    width = max(len(r) for r in pattern.split())
    if len(cols) == 1 and cols[0] == 0:  # a one-column letter moves under the accent's middle
        cell = [[0] + r[:-1] for r in cell]
        cols = [1]
    if accent == "macron" and height == 2:
        pattern, width = "." * (cols[-1] - cols[0] + 1) + " " + "#" * (cols[-1] - cols[0] + 1), cols[-1] - cols[0] + 1
    x0 = max(0, (cols[0] + cols[-1] + 1 - width) // 2)
    mark = grid(pattern, cw, ch, x0, 0)
    return [[a | b for a, b in zip(r, m)] for r, m in zip(cell, mark)]


def arrow(name, cw, ch, code):
    """Arrows with heads: a shaft and two barbs."""
    baseline, left, ink = GEOMETRY[name]
    c = Cell(cw, ch)
    k = 2
    if code in (0x15, 0x16):
        L, R = left, left + (5 if name == "Small" else ink) - 1
        mid = (baseline + 1) // 2 if name != "Small" else 2
        c.line(L, mid, R, mid)
        tip, back = (L, L + k) if code == 0x15 else (R, R - k)
        c.line(tip, mid, back, mid - k)
        c.line(tip, mid, back, mid + k)
    else:
        x = left + (2 if name == "Small" else ink // 2)
        top, bottom = (0, 4) if name == "Small" else (1, baseline)
        c.line(x, top, x, bottom)
        tip, back = (top, top + k) if code == 0x17 else (bottom, bottom - k)
        c.line(x, tip, x - k, back)
        c.line(x, tip, x + k, back)
    return c.px


def control_picture(code, cw, ch):
    """Small-font pictures of 0x01-0x08: the digit, light, in a dark box."""
    c = Cell(cw, ch)
    c.fill(0, 0, 4, 4)
    for r in range(5):
        for k in range(3):
            if DIGITS[code * 5 + r][k] == "#":
                c.set(1 + k, r, 0)
    return c.px


def slanted(cell, baseline):
    """An italic form: each row above the baseline moves right by its height / 3."""
    out = [[0] * len(cell[0]) for _ in cell]
    for y, row in enumerate(cell):
        shift = max(0, (baseline - y) // 3)
        for x, b in enumerate(row):
            if b and x + shift < len(row):
                out[y][x + shift] = 1
    return out


def raised(cell, rows):
    return cell[rows:] + [[0] * len(cell[0]) for _ in range(rows)]


def recut(name, cells, cw, ch):
    """Our own drawings over the seeded glyphs, in place."""
    drawings = {"Small": SMALL_DRAWINGS, "Medium": MEDIUM_DRAWINGS, "Large": LARGE_DRAWINGS}[name]
    origins = {}
    for code, art_text in drawings.items():
        cells[code] = grid(art_text, cw, ch)
        origins[code] = "ours"
    for code in (0x15, 0x16, 0x17, 0x18):
        cells[code] = arrow(name, cw, ch, code)
        origins[code] = "ours"
    if name == "Small":
        for code in range(0x01, 0x09):
            cells[code] = control_picture(code, cw, ch)
            origins[code] = "ours"
    for code, (base, accent) in ACCENTED.items():
        cells[code] = accented(cells, name, cw, ch, base, accent)
        origins[code] = "ours"
    baseline = GEOMETRY[name][0]
    # Letter-like codes: the exponent E small and raised, the constant e and
    # the imaginary i slanted, the transpose T small and raised.
    cells[0x95] = raised(squashed(cells[ord("E")], baseline, 2 if name != "Small" else 1),
                         1 if name == "Small" else 2)
    cells[0x96] = slanted(cells[ord("e")], baseline)
    cells[0x97] = slanted(cells[ord("i")], baseline)
    cells[0x99] = raised(squashed(cells[ord("T")], baseline, 2 if name != "Small" else 1),
                         1 if name == "Small" else 2)
    for code in (0x95, 0x96, 0x97, 0x99):
        if code in drawings:
            cells[code] = grid(drawings[code], cw, ch)
        origins[code] = "ours"
    return origins


PREAMBLE = """// The preview's three screen fonts, one drawing per calculator code: each
// string is the glyph's rows from the top, "#" a dark pixel. They were seeded
// by tools/fonts/seed_screen_fonts.py from X11 fonts (notices in FONT-NOTICES):
// ASCII from Schumacher Clean 6x8 and 8x10, the rest from misc-fixed 4x6, 5x7
// and 6x10; the glyphs none of them has were drawn for this project (marked
// "drawn"), and the glyphs that read wrong were re-cut by us (marked "ours"):
// arrows, accented letters, the small font's wide and narrow letters.
#include "core/screen/ScreenFontGlyphs.h"

// One drawing a line, as generated: not for the formatter.
// clang-format off
namespace drova::glyphs {
"""


def seeded(code, cp, name, cw, ch, ca, ink, sources, fonts):
    """The glyph of one code from the X11 fonts, or drawn here when none has it."""
    cp = DISPLAY.get(code, cp)
    cell, origin = None, None
    want = [cp, LETTER_STAND_INS.get(code, -1)]
    if code == 0x98:
        want = [cp, ord("r")]
    for w in want:
        for src, dx in sources:
            glyphs, asc = fonts[src]
            if w in glyphs and (not src.startswith("cl") or w < 128):
                cell, origin = place(glyphs[w], asc, cw, ch, ca, dx), src
                break
        if cell:
            if w != cp and code == 0x98:
                cell = shifted_up(cell, 2 if ch > 6 else 1)
            break
    if cell is None:
        wide = (0x19, 0x1A, 0x0E, 0x10, 0x0F, 0x09, 0x0A, 0x0D, 0x0B, 0x0C, 0x1B)
        cell, origin = drawn(code, ink if name != "Small" else (5 if code in wide else 3),
                             ca, cw, ch, 1 if name != "Small" else 0), "drawn"
        if cell is None:
            cell, origin = [[0] * cw for _ in range(ch)], "blank"
    if code == 0x20:
        cell = [[0] * cw for _ in range(ch)]
    return cell, origin


def main():
    print(PREAMBLE)
    bdf, table = sys.argv[1], charset(sys.argv[2])
    fonts = {n: read_bdf(f"{bdf}/{n}.bdf") for n in ["4x6", "5x7", "6x10", "clR6x8", "clR8x10"]}
    sizes = [
        # name, cell w, cell h, ascent, ink width, first ink column, sources (font, x shift)
        ("Small", 7, 6, 5, 3, 0, [("4x6", 0)]),
        ("Medium", 6, 8, 7, 5, 0, [("clR6x8", 0), ("5x7", 1)]),
        ("Large", 8, 10, 8, 7, 0, [("clR8x10", 0), ("6x10", 1)]),
    ]
    for name, cw, ch, ca, ink, left, sources in sizes:
        cells, origins = [], []
        for code, (cp, comb, label) in enumerate(table):
            cell, origin = seeded(code, cp, name, cw, ch, ca, ink, sources, fonts)
            cells.append(cell)
            origins.append(origin)
        for code, origin in recut(name, cells, cw, ch).items():
            origins[code] = origin
        widths = []
        print(f"const std::array<const char*, 256> k{name} = {{{{")
        for code, (cp, comb, label) in enumerate(table):
            cell = cells[code]
            if name == "Small":
                if code == 0x20:
                    cell, width = [[0] * 3 for _ in range(ch)], 3
                else:
                    cell, width = trimmed_small(cell)
                widths.append(width)
            print(f'    "{art(cell)}", // 0x{code:02X} {label} ({origins[code]})')
        print("}};")
        if widths:
            print("const std::array<std::uint8_t, 256> kSmallWidths = {{")
            for i in range(0, 256, 16):
                print("    " + ", ".join(str(w) for w in widths[i:i + 16]) + f", // 0x{i:02X}")
            print("}};")
        print()
    print("} // namespace drova::glyphs")
    print("// clang-format on")


main()
