# The page's own letters from Debian's DejaVu Sans: for each cut a WOFF2 subset of the characters
# that the program can show on its canvas (no hinting: the raster shells draw it unhinted), and a
# C++ table of the whole code page's advances and the cut's ascender and descender in font units,
# from which the page lays its texts out exactly as FreeType measures the full font.
#   web-font.py REGULAR.ttf BOLD.ttf DESCRIPTION.txt SHOWN OUT_FOLDER
# SHOWN: the characters that the display can show; the captions of the window description's
# components are added to them. OUT_FOLDER gets dejavu-sans.woff2, dejavu-sans-bold.woff2,
# characters.txt (the subset's characters, UTF-8) and LetterTable.cpp.
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The names that stay in the subset: copyright, family, style and the licence, which the fonts'
# licence asks to travel with every copy.
KEPT_NAMES = [0, 1, 2, 13]


def captions(description):
    """The captions of the description's components, as the text form writes them: quoted parts
    ('' for a quote) and #nnn characters, in code page 1250."""
    text = open(description, encoding="cp1250").read()
    found = ""
    for value in re.findall(r"^\s*Caption\s*=\s*((?:'(?:[^']|'')*'|#\d+)+)\s*$", text, re.M):
        for quoted, number in re.findall(r"'((?:[^']|'')*)'|#(\d+)", value):
            found += bytes([int(number)]).decode("cp1250") if number else quoted.replace("''", "'")
    return found


def code_page_characters():
    """Every character of code page 1250, U+FFFD standing for the bytes that it leaves undefined."""
    characters = []
    for byte in range(256):
        try:
            characters.append(bytes([byte]).decode("cp1250"))
        except UnicodeDecodeError:
            characters.append("\ufffd")
    return sorted(set(characters))


def write_subset(font_file, characters, out_file):
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "kern", "hdmx", "VDMX", "LTSH", "gasp", "FFTM"]
    options.name_IDs = KEPT_NAMES
    options.flavor = "woff2"
    font = subset.load_font(font_file, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    subset.save_font(font, out_file, options)


def cut_table(font_file, name):
    """The cut's figures and advances as C++: the advance of every code page character the font
    has; the others take the missing glyph's."""
    font = TTFont(font_file)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    glyf = font["glyf"]
    letters = []
    for character in code_page_characters():
        glyph = cmap.get(ord(character))
        if glyph is None:
            continue
        advance, bearing = hmtx[glyph]
        outline = glyf[glyph]
        # FreeType scales the two phantom points apart; the table's one product is theirs only
        # where the outline starts at its left bearing.
        if outline.numberOfContours != 0 and outline.xMin != bearing:
            sys.exit(f"web-font: {font_file}: U+{ord(character):04X} does not start at its bearing")
        letters.append(f"    {{0x{ord(character):04X}, {advance}}},")
    hhea = font["hhea"]
    return (
        f"const TLetterAdvance {name}Letters[] = {{\n" + "\n".join(letters) + "\n};\n"
        f"}}  // namespace\n\n"
        f"const TCutFigures {name}Cut = {{{font['head'].unitsPerEm}, {hhea.ascent}, "
        f"{hhea.descent}, {hmtx[font.getGlyphOrder()[0]][0]}, {name}Letters,\n"
        f"                              sizeof {name}Letters / sizeof {name}Letters[0]}};\n"
    )


def main():
    if len(sys.argv) != 6:
        sys.exit("usage: web-font.py REGULAR.ttf BOLD.ttf DESCRIPTION.txt SHOWN OUT_FOLDER")
    regular, bold, description, shown, out = sys.argv[1:]
    characters = "".join(sorted(set(shown + captions(description))))
    os.makedirs(out, exist_ok=True)
    write_subset(regular, characters, os.path.join(out, "dejavu-sans.woff2"))
    write_subset(bold, characters, os.path.join(out, "dejavu-sans-bold.woff2"))
    with open(os.path.join(out, "characters.txt"), "w", encoding="utf-8") as file:
        file.write(characters + "\n")
    with open(os.path.join(out, "LetterTable.cpp"), "w", encoding="utf-8") as file:
        file.write(
            "// Made by tools/web-font/web-font.py from DejaVu Sans: the code page's advances.\n"
            '#include "platform/web/LetterFigures.h"\n\n'
        )
        for font_file, name in [(regular, "Regular"), (bold, "Bold")]:
            file.write("namespace {\n" + cut_table(font_file, name) + "\n")


main()
