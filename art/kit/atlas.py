"""Packs pictures into an atlas page, and reads baked atlases back."""

from pathlib import Path

from PIL import Image

# Clear pixels round every region, so that filtering never reaches a neighbour.
_MARGIN = 2
_LARGEST_PAGE = 4096


def _place(sizes, width, measure):
    """Drops each box, largest first by `measure(w, h)`, onto the lowest stretch of those already placed."""
    skyline = [0] * width
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-measure(*item[1]), item[0])):
        steps = [x for x in range(width - w + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        y, x = min((max(skyline[x : x + w]), x) for x in steps)
        skyline[x : x + w] = [y + h] * w
        corners[name] = (x + _MARGIN, y + _MARGIN)
    return corners, (width + _MARGIN, max(skyline) + _MARGIN)


def pack(pictures, page_name):
    """The smallest page found for {region: picture}, and the atlas text that describes it."""
    sizes = {name: (p.width + _MARGIN, p.height + _MARGIN) for name, p in pictures.items()}
    side = int(sum(w * h for w, h in sizes.values()) ** 0.5)
    narrowest = max(side * 3 // 4, *(w for w, _ in sizes.values()))
    measures = (lambda w, h: h, lambda w, h: w, lambda w, h: w * h)
    layouts = [_place(sizes, narrowest + side * step // 32, measure) for step in range(24) for measure in measures]
    layouts = [layout for layout in layouts if max(layout[1]) <= _LARGEST_PAGE]
    if not layouts:
        raise ValueError(f"{page_name} is too large: lower the density of its parts")
    corners, size = min(layouts, key=lambda layout: layout[1][0] * layout[1][1])

    page = Image.new("RGBA", size)
    lines = ["", page_name, "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for name, picture in pictures.items():
        page.paste(picture, corners[name])
        extent = f"{picture.width}, {picture.height}"
        lines += [name, "  rotate: false", "  xy: {}, {}".format(*corners[name])]
        lines += [f"  size: {extent}", f"  orig: {extent}", "  offset: 0, 0", "  index: -1"]
    return page, "\n".join(lines) + "\n"


def unpack(path):
    """The {region: picture} of the atlas file that `pack` wrote."""
    path = Path(path)
    _, page_name, _, _, _, *lines = path.read_text().splitlines()
    page = Image.open(path.parent / page_name).convert("RGBA")
    pictures = {}
    for first in range(0, len(lines), 7):
        name, _, corner, extent = lines[first : first + 4]
        x, y, w, h = (int(n) for line in (corner, extent) for n in line.split(":")[1].split(","))
        pictures[name] = page.crop((x, y, x + w, y + h))
    return pictures
