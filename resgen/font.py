# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The game's pixel font, drawn glyph by glyph, built into TrueType.

The em is 10 font pixels, so one font pixel is exactly 1, 2 and 3 screen
pixels at the 10, 20 and 30 points the game opens the font at, and the
unsmoothed renderer draws every glyph as crisp squares. Capitals are 6 font
pixels high and 1 to 5 wide, as each letter needs: narrow enough that the
longest texts fit the 320-pixel screen from where they are drawn, and the
start prompt comes out about 240 pixels wide, so that it sits centred."""

import io

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNIT = 100            # font units per font pixel
UPM = 10 * UNIT
ASCENT = 8            # font pixels above the baseline
DESCENT = 2           # and below it
CAP = 6               # height of capitals and of ascenders
GAP = 1               # blank columns after every glyph
SPACE_ADVANCE = 3

# Each glyph: rows from the top of the capitals down; rows past CAP hang
# below the baseline. '#' is ink. Lower-case letters start with blank rows.
GLYPHS = {
    "A": """
.#.
#.#
#.#
###
#.#
#.#""",
    "B": """
##.
#.#
##.
#.#
#.#
##.""",
    "C": """
.##.
#..#
#...
#...
#..#
.##.""",
    "D": """
###.
#..#
#..#
#..#
#..#
###.""",
    "E": """
####
#...
###.
#...
#...
####""",
    "F": """
####
#...
###.
#...
#...
#...""",
    "G": """
.##.
#..#
#...
#.##
#..#
.###""",
    "H": """
#.#
#.#
###
#.#
#.#
#.#""",
    "I": """
#
#
#
#
#
#""",
    "J": """
..#
..#
..#
..#
#.#
.#.""",
    "K": """
#.#
#.#
##.
#.#
#.#
#.#""",
    "L": """
#...
#...
#...
#...
#...
####""",
    "M": """
#...#
##.##
#.#.#
#...#
#...#
#...#""",
    "N": """
#..#
##.#
#.##
#..#
#..#
#..#""",
    "O": """
.##.
#..#
#..#
#..#
#..#
.##.""",
    "P": """
##.
#.#
#.#
##.
#..
#..""",
    "Q": """
.##.
#..#
#..#
#..#
#.#.
.#.#""",
    "R": """
##.
#.#
#.#
##.
#.#
#.#""",
    "S": """
.##
#..
.#.
..#
..#
##.""",
    "T": """
#####
..#..
..#..
..#..
..#..
..#..""",
    "U": """
#.#
#.#
#.#
#.#
#.#
###""",
    "V": """
#.#
#.#
#.#
#.#
.#.
.#.""",
    "W": """
#...#
#...#
#...#
#.#.#
##.##
#...#""",
    "X": """
#.#
#.#
.#.
.#.
#.#
#.#""",
    "Y": """
#.#
#.#
.#.
.#.
.#.
.#.""",
    "Z": """
###
..#
.#.
.#.
#..
###""",
    "a": """
...
...
.##
#.#
#.#
.##""",
    "b": """
#..
#..
##.
#.#
#.#
##.""",
    "c": """
...
...
.##
#..
#..
.##""",
    "d": """
..#
..#
.##
#.#
#.#
.##""",
    "e": """
...
...
.#.
###
#..
.##""",
    "f": """
.#
#.
##
#.
#.
#.""",
    "g": """
...
...
.##
#.#
#.#
.##
..#
##.""",
    "h": """
#..
#..
##.
#.#
#.#
#.#""",
    "i": """
#
.
#
#
#
#""",
    "j": """
.#
..
.#
.#
.#
.#
.#
#.""",
    "k": """
#..
#..
#.#
##.
#.#
#.#""",
    "l": """
#
#
#
#
#
#""",
    "m": """
.....
.....
####.
#.#.#
#.#.#
#.#.#""",
    "n": """
...
...
##.
#.#
#.#
#.#""",
    "o": """
...
...
.#.
#.#
#.#
.#.""",
    "p": """
...
...
##.
#.#
#.#
##.
#..
#..""",
    "q": """
...
...
.##
#.#
#.#
.##
..#
..#""",
    "r": """
..
..
.#
#.
#.
#.""",
    "s": """
...
...
.##
##.
..#
##.""",
    "t": """
.#.
.#.
###
.#.
.#.
..#""",
    "u": """
...
...
#.#
#.#
#.#
.##""",
    "v": """
...
...
#.#
#.#
#.#
.#.""",
    "w": """
.....
.....
#...#
#.#.#
#.#.#
.#.#.""",
    "x": """
...
...
#.#
.#.
.#.
#.#""",
    "y": """
...
...
#.#
#.#
#.#
.##
..#
##.""",
    "z": """
...
...
###
..#
.#.
###""",
    "0": """
.#.
#.#
#.#
#.#
#.#
.#.""",
    "1": """
.#.
##.
.#.
.#.
.#.
###""",
    "2": """
##.
..#
..#
.#.
#..
###""",
    "3": """
##.
..#
.#.
..#
..#
##.""",
    "4": """
#.#
#.#
#.#
###
..#
..#""",
    "5": """
###
#..
##.
..#
..#
##.""",
    "6": """
.##
#..
##.
#.#
#.#
.#.""",
    "7": """
###
..#
..#
.#.
.#.
.#.""",
    "8": """
.#.
#.#
.#.
#.#
#.#
.#.""",
    "9": """
.#.
#.#
#.#
.##
..#
##.""",
    ".": """
.
.
.
.
.
#""",
    ",": """
.
.
.
.
.
#
#""",
    "!": """
#
#
#
#
.
#""",
    "?": """
##.
..#
.#.
.#.
...
.#.""",
    ":": """
.
.
#
.
.
#""",
    ";": """
.
.
#
.
.
#
#""",
    "-": """
...
...
...
###
...
...""",
    "+": """
...
.#.
###
.#.
...
...""",
    "'": """
#
#
.
.
.
.""",
    '"': """
#.#
#.#
...
...
...
...""",
    "(": """
.#
#.
#.
#.
#.
.#""",
    ")": """
#.
.#
.#
.#
.#
#.""",
    "/": """
..#
..#
.#.
.#.
#..
#..""",
    "&": """
.#..
#.#.
.#..
#.##
#.#.
.#.#""",
    "*": """
...
#.#
.#.
#.#
...
...""",
    "=": """
...
...
###
...
###
...""",
    "_": """
...
...
...
...
...
...
###""",
}


def glyph_rows(ch):
    rows = [r for r in GLYPHS[ch].strip("\n").split("\n")]
    w = len(rows[0])
    for r in rows:
        if len(r) != w:
            raise ValueError("glyph %r has ragged rows" % ch)
    return rows


def advance(ch):
    """Advance of one character in font pixels."""
    if ch == " ":
        return SPACE_ADVANCE
    return len(glyph_rows(ch)[0]) + GAP


def text_width(text, scale):
    """Width of a line in screen pixels at scale screen pixels per font pixel."""
    return sum(advance(ch) for ch in text) * scale


def _glyph_name(ch):
    if ch == " ":
        return "space"
    return "uni%04X" % ord(ch)


def _draw_glyph(rows):
    """Ink as rectangles, one per horizontal run of each row, with edges on
    whole font pixels."""
    pen = TTGlyphPen(None)
    for i, row in enumerate(rows):
        top = (CAP - i) * UNIT
        bottom = top - UNIT
        x = 0
        while x < len(row):
            if row[x] == "#":
                start = x
                while x < len(row) and row[x] == "#":
                    x += 1
                left, right = start * UNIT, x * UNIT
                # clockwise: the outer contour of a TrueType glyph
                pen.moveTo((left, bottom))
                pen.lineTo((left, top))
                pen.lineTo((right, top))
                pen.lineTo((right, bottom))
                pen.closePath()
            else:
                x += 1
    return pen.glyph()


def build_ttf(family, style="Regular"):
    chars = sorted(GLYPHS)
    order = [".notdef", "space"] + [_glyph_name(c) for c in chars]
    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    cmap = {ord(" "): "space"}
    for c in chars:
        cmap[ord(c)] = _glyph_name(c)
    fb.setupCharacterMap(cmap)

    glyphs = {}
    metrics = {}
    notdef = ["###", "#.#", "#.#", "#.#", "#.#", "###"]
    glyphs[".notdef"] = _draw_glyph(notdef)
    metrics[".notdef"] = (4 * UNIT, 0)
    glyphs["space"] = TTGlyphPen(None).glyph()
    metrics["space"] = (SPACE_ADVANCE * UNIT, 0)
    for c in chars:
        name = _glyph_name(c)
        glyphs[name] = _draw_glyph(glyph_rows(c))
        metrics[name] = (advance(c) * UNIT, 0)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    asc, desc = ASCENT * UNIT, -DESCENT * UNIT
    fb.setupHorizontalHeader(ascent=asc, descent=desc, lineGap=0)
    fb.setupNameTable({
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": "Skarvo:%s %s" % (family, style),
        "fullName": "%s %s" % (family, style),
        "psName": ("%s-%s" % (family, style)).replace(" ", ""),
        "version": "Version 1.000",
        "copyright": "Copyright (C) 2026 The Skarvo developers",
        "licenseDescription": "GNU General Public License, version 2 or (at your option) any later "
                              "version (SPDX-License-Identifier: GPL-2.0-or-later)",
        "licenseInfoURL": "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html",
    })
    fb.setupOS2(sTypoAscender=asc, sTypoDescender=desc, sTypoLineGap=0,
                usWinAscent=asc, usWinDescent=-desc,
                sxHeight=4 * UNIT, sCapHeight=CAP * UNIT,
                achVendID="SKRV", fsType=0)
    fb.setupPost(isFixedPitch=0)
    fb.setupHead(unitsPerEm=UPM, fontRevision=1.0)
    # a fixed date, so every build writes the same bytes
    fb.font["head"].created = 0x7C259DC0
    fb.font["head"].modified = 0x7C259DC0
    fb.font.recalcTimestamp = False
    out = io.BytesIO()
    fb.save(out)
    return out.getvalue()


def render_text(text, scale, colour, canvas, x, y, shadow=None):
    """Draws text onto a canvas as the game's renderer would: (x, y) is the
    top of the line box, ASCENT font pixels above the baseline."""
    pen_x = x
    for ch in text:
        if ch != " ":
            rows = glyph_rows(ch)
            for i, row in enumerate(rows):
                top = y + (ASCENT - CAP + i) * scale
                for j, cell in enumerate(row):
                    if cell == "#":
                        if shadow is not None:
                            canvas.fill_rect(pen_x + j * scale + scale, top + scale, scale, scale, shadow)
                        canvas.fill_rect(pen_x + j * scale, top, scale, scale, colour)
        pen_x += advance(ch) * scale
    return pen_x
