"""Puts the message files where the game reads them."""

from pathlib import Path
from xml.etree import ElementTree

from art.kit.subject import subject

FILES = sorted(Path(__file__).parent.glob("*.xml"))


@subject(key=lambda: "".join(file.read_text("utf-8") for file in FILES))
def tables(out):
    for file in FILES:
        ElementTree.parse(file)  # The game would read a malformed file as an empty one, without a word.
        out.bytes(f"configXml/{file.name}", file.read_bytes())
