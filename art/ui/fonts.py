"""Open fonts cut down to the characters that the game can show, and the bitmap font of scores."""

import re
from pathlib import Path

from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTFont
from PIL import Image

from art.kit.colour import BUTTER, GOLD, WHITE, darken, linear
from art.kit.drawing import flat, stroke
from art.kit.lettering import BRUSH_FONT, ROUND_FONT, lettering
from art.kit.subject import subject

ROOT = Path(__file__).resolve().parents[2]
TEXT_SUFFIXES = {".cpp", ".h", ".py", ".xml", ".txt", ".json"}
LATIN = "".join(map(chr, (*range(0x20, 0x7F), *range(0xA0, 0x100))))
LICENCES = {"round": "/usr/share/doc/fonts-quicksand/copyright", "brush": "/usr/share/doc/fonts-lxgw-wenkai/copyright"}
FAMILY_NAME_IDS = (1, 3, 4, 6, 16)


def used_characters():
    """Latin-1, and every other character in the sources of the game and its art."""
    found = set(LATIN)
    for file in (file for folder in ("src", "art") for file in (ROOT / folder).rglob("*")):
        if file.suffix in TEXT_SUFFIXES:
            text = file.read_text(encoding="utf-8")
            found.update(text, (chr(int(code, 16)) for code in re.findall(r"\\u([0-9A-Fa-f]{4})", text)))
    return "".join(sorted(character for character in found if character >= " "))


def _write_subset(out, path, source, family, characters):
    font = TTFont(source, recalcTimestamp=False)
    subsetter = Subsetter(Options(layout_features=["kern"], hinting=False, notdef_outline=True))
    subsetter.populate(text=characters)
    subsetter.subset(font)
    # The licence keeps a font's own name for the unchanged font.
    for record in font["name"].names:
        if record.nameID in FAMILY_NAME_IDS:
            record.string = family
    font.save(out.path(path))


@subject(key=used_characters)
def fallback(out):
    _write_subset(out, "fonts/system.ttf", BRUSH_FONT, "MirelBrush", used_characters())
    out.bytes("fonts/LICENCE-MirelBrush.txt", Path(LICENCES["brush"]).read_bytes())


@subject
def latin(out):
    for name in ("PoetsenOne-Regular", "fornumber"):
        _write_subset(out, f"fonts/{name}.ttf", ROUND_FONT, "MirelRound", LATIN)
    out.bytes("fonts/LICENCE-MirelRound.txt", Path(LICENCES["round"]).read_bytes())


@subject
def scores(out):
    characters, size, width, height = "0123456789+-x/%", 60, 64, 72
    page = Image.new("RGBA", (width * len(characters), height))
    lines = [
        f'info face="MirelRound" size={size} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={height} base={size} scaleW={page.width} scaleH={height} pages=1 packed=0",
        'page id=0 file="textnum.png"',
        f"chars count={len(characters) + 1}",
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=18 page=0 chnl=15",
    ]
    for index, character in enumerate(characters):
        letter = lettering(character, size)
        rims = stroke(letter, WHITE, 13) + stroke(letter, darken(GOLD, 0.5), 8) + stroke(letter, GOLD, 3)
        page.paste((rims + flat(letter, linear(BUTTER, GOLD))).render((width, height)), (index * width, 0))
        advance = round(letter.bounds.width) + 11
        lines.append(
            f"char id={ord(character)} x={index * width} y=0 width={width} height={height} "
            f"xoffset={(advance - width) // 2} yoffset=0 xadvance={advance} page=0 chnl=15"
        )
    out.picture("fonts/textnum.png", page)
    out.text("fonts/textnum.fnt", "\n".join(lines) + "\n")
