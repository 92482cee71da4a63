"""What both dress-up scenes are furnished with. Things that stand have their origin on the floor."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, WHITE, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke, tube
from art.kit.effects import CONFETTI, CONFETTI_CANNON, SHIMMER
from art.kit.geometry import path
from art.kit.motifs import bow, pearl
from art.kit.shapes import arc, circle, frill, oval, star

MIDDLE = 831.5


def podium(w, colour=BLOSSOM, height=38):
    """A round stage with swags of pearls. The origin is the middle of its top."""
    rx, ry = w / 2, w * 0.095
    top = oval(w, 2 * ry)
    side = top.at(0, -height) | path(f"M{-rx},0V{-height}H{rx}V0Z")
    rim = arc(rx, 184, 356).scale(1, ry / rx)
    studs = rim.along(8)
    swags = group(
        stroke(f"M{ax},{ay - 6}Q{(ax + bx) / 2},{(ay + by) / 2 - height} {bx},{by - 6}", CREAM, 6, dash=(0, 8))
        for (ax, ay), (bx, by) in zip(studs, studs[1:])
    )
    return group(
        ground_shadow(w * 1.2, ry * 3).at(0, -height - 6),
        shaded(side, colour, swags),
        stroke(rim.at(0, -height + 2), GOLD, 6),
        shaded(top, lighten(colour, 0.72), halo(w * 0.8, WHITE, 0.9, ry * 1.6), depth=3),
        stroke(oval(w * 0.86, ry * 1.56), colour, 3, 0.8, dash=(10, 9)),
        stroke(top, GOLD, 6),
        bow(w * 0.075, BERRY, tails=False).scatter((x, y - 6) for x, y in studs[1:-1]),
    )


def drape(w, h, colour):
    """A curtain that hangs from the origin and is tied back to the left."""

    def hung(data):
        return path(data).scale(w / 100, h / 100)

    outline = hung("M0,0H100C96,-30 62,-52 26,-62Q50,-80 52,-98Q40,-102 28,-99Q14,-102 0,-99Z")
    folds = hung("M76,0C72,-28 48,-50 20,-61M50,0C48,-28 32,-50 14,-61M24,0Q22,-40 8,-61M18,-64Q30,-82 28,-99")
    stars = pattern(flat(star(7), WHITE, 0.6), outline, 52)
    cloth = shaded(
        outline,
        linear(colour, lighten(colour, 0.3), angle=0),
        stroke(folds.at(9, 0), WHITE, 12, 0.22),
        stroke(folds, darken(colour, 0.14), 5),
        stars,
    )
    return cloth + bow(76, BUTTER).turn(-12).at(w * 0.16, -h * 0.62)


def valance(w, colour, count):
    """Swags that hang from the origin, edged with lace."""
    dots = pattern(flat(circle(4), WHITE, 0.7), (-w / 2, -110, w / 2, 0), (34, 22))
    drops = (stroke("M0,0V-26", GOLD, 3) + pearl(8, GOLD).at(0, -32)).repeat(count + 1, w / count).at(-w / 2, -20)
    return group(
        drops,
        shaded(frill(w, 40, count, 0.26), CREAM, depth=4),
        shaded(frill(w, 28, count, 0.26), colour, dots, depth=5),
        tube(f"M{-w / 2},-3H{w / 2}", GOLD, 12, 1),
    )


def hat_stand(hat, h):
    """`hat` is centred."""
    foot = shaded(oval(h * 0.4 + 20, 14).at(0, 6), GOLD)
    return group(foot, stroke(f"M0,8V{h}", GOLD, 7), pearl(7, GOLD).at(0, h * 0.4), hat.at(0, h + 8))


def add_finish_particles(scene, at=(0, 0), scale=1):
    """Measured as on the screen; `at` and `scale` undo a zoom."""
    holder = scene.layer("finishparticle", at, scale=scale)
    holder.particles("confetti", CONFETTI.but(duration=4, rate=30), (MIDDLE, 790))
    holder.particles("shimmer", SHIMMER.but(x=(0, 260), y=(0, 300)), (MIDDLE, 380))
    for name, side in (("cannon_left", -1), ("cannon_right", 1)):
        holder.particles(name, CONFETTI_CANNON.but(angle=(90 + 20 * side, 20)), (MIDDLE + 400 * side, 0))
