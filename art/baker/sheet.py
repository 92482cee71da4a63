"""Contact sheets: many baked pictures on one page, each with its name and size."""

from PIL import Image, ImageDraw, ImageFont

from art.baker.oven import BakeError
from art.baker.preview import LayoutPreview, particle_preview

WIDTH = 1680
GAP = 10
CAPTION = 28
PAPER, MOUNT, INK = "#F4F0F8", "#B9C4DC", "#40304A"


def contact_sheet(files, root, cell=None, show_hidden=False):
    layouts = LayoutPreview(root, show_hidden)
    pictures = [(file.relative_to(root), _open(file, layouts)) for file in dict.fromkeys(files)]
    pictures = [(name, picture) for name, picture in pictures if picture]
    if not pictures:
        raise BakeError("no pictures to show")
    cell = cell or max(150, min(WIDTH - 2 * GAP, int(1500 / len(pictures) ** 0.5)))
    font = ImageFont.load_default()

    places, x, y, row_height = [], GAP, GAP, 0
    for name, picture in pictures:
        caption = f"{name.name}\n{picture.width}x{picture.height}"
        picture.thumbnail((cell, cell), Image.LANCZOS)
        width = max(picture.width, int(font.getlength(name.name)), 56)
        if x + width > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        places.append((picture, caption, x, y))
        x, row_height = x + width + GAP, max(row_height, picture.height)

    sheet = Image.new("RGB", (WIDTH, y + row_height + CAPTION + GAP), PAPER)
    pen = ImageDraw.Draw(sheet)
    for picture, caption, x, y in places:
        pen.rectangle((x, y, x + picture.width - 1, y + picture.height - 1), MOUNT)
        sheet.paste(picture, (x, y), picture)
        pen.multiline_text((x, y + picture.height + 2), caption, INK, font, spacing=1)
    return sheet


def _open(file, layouts):
    if file.suffix in (".png", ".jpg"):
        return Image.open(file).convert("RGBA")
    if file.suffix == ".json" and file.read_text().startswith('{"Content"'):
        return layouts.draw(file)
    return particle_preview(file) if file.suffix == ".plist" else None
