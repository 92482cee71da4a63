"""The seven pets. For a picture of one, take `figure(mood)` or `portrait(mood)`: `KITTY.portrait("wink").fit(120)`."""

from art.cast.pet_parts import LIP, ROSY, Pet, arm, button_nose, head, hoofed, pawed, shine, torso, tummy
from art.cast.pet_plan import BELLY, LEG, TORSO
from art.kit.colour import (
    BERRY,
    BLOSSOM,
    BUTTER,
    CREAM,
    GOLD,
    LILAC,
    MINT,
    SKY,
    VIOLET,
    WHITE,
    alpha,
    darken,
    lighten,
    linear,
    outline_of,
    radial,
)
from art.kit.drawing import flat, group, halo, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import pearl
from art.kit.shapes import (
    SHARP,
    blob,
    circle,
    curve,
    fluffy,
    heart,
    leaf,
    limb,
    oval,
    pebble,
    petal,
    scallop,
    spiral,
    star,
    symmetric,
    twin_blob,
)


def _sheep():
    fur, wool, hoof = "#FFDCC2", "#FFFBF6", "#B9826C"

    def curls(*places, r=20):
        return group(stroke(spiral(r, 1.3).turn(70 * i).at(p), "#E9CFE6", 6) for i, p in enumerate(places))

    def fleece(shape, *inside):
        return shaded(shape, linear(WHITE, (0.5, wool), "#FFEAF2"), inside, ink="#A88BB4")

    cap = blob(
        (0, 735),
        (120, 712),
        (196, 640),
        (168, 592),
        (70, 588),
        (0, 566),
        (-70, 588),
        (-168, 592),
        (-196, 640),
        (-120, 712),
    )
    ear = shaded(
        "M205,545C270,575 365,530 388,436C384,420 372,414 356,412C280,408 225,450 205,490Z",
        fur,
        flat("M235,515C285,530 345,495 358,440C300,436 255,470 235,515Z", ROSY),
    )
    ruff = fluffy(twin_blob((0, 700), (170, 680), (272, 570), (284, 420), (232, 312), (0, 300)), 16, 0.5)
    return Pet(
        "sheep",
        1,
        fur,
        "#B9713F",
        head=head(fur, flat(oval(190, 130).at(0, 360), "#FFF0E2"), flat(fluffy(cap, 11, 0.5).at(4, -14), VIOLET, 0.14)),
        nose=button_nose(42, "#FF86A8"),
        ear=ear,
        ear_root=(220, 520),
        mane=fleece(ruff, curls((-240, 625), (244, 620), (-262, 365), (264, 362))),
        fringe=fleece(fluffy(cap, 11, 0.5), curls((-125, 650), (120, 655), (-48, 610), (58, 622))),
        torso=fleece(
            fluffy(TORSO.scale(0.88, about=BELLY), 12, 0.42),
            curls((-42, 205), (46, 175), (-20, 125), r=16),
            flat(oval(250, 90).at(0, 298), VIOLET, 0.15),
        ),
        tail=fleece(scallop(120, 110, 7).at(160, 108)),
        **hoofed(fur, hoof),
    )


def _unicorn():
    fur = "#FFFAF8"
    swoop = "M44,694C0,748 -150,735 -212,636C-238,594 -238,556 -268,528C-215,508 -165,535 -136,580C-130,566 -130,556 -136,542C-40,540 52,596 44,694Z"
    fringe = group(
        shaded(
            "M20,692C90,735 196,686 220,606C228,578 236,562 256,548C150,532 40,590 20,692Z",
            SKY,
            stroke("M50,668C110,660 160,630 214,556", MINT, 30),
            shine("M104,684Q160,668 188,624"),
        ),
        shaded(
            swoop,
            BLOSSOM,
            stroke("M40,690C-30,690 -130,660 -200,520", BUTTER, 34),
            stroke("M50,664C10,610 -50,580 -130,548", LILAC, 36),
            shine("M-72,700Q-150,680 -190,616"),
        ),
    )

    def tress(colour, first, second):
        outline = "M100,690C250,700 300,580 292,480C288,410 338,372 334,290C330,212 256,170 196,200C236,208 250,240 236,262C200,232 140,250 100,300Z"
        return shaded(
            outline,
            colour,
            stroke("M200,660C290,560 240,470 272,390C306,310 310,240 230,196", first, 30),
            stroke("M220,480C220,400 280,330 240,262", second, 30),
            shine("M300,368Q322,310 308,262", 8),
        )

    tail = shaded(
        "M100,130C150,130 160,215 235,212C310,208 330,130 312,88C302,60 318,44 342,44C300,0 210,14 190,70C180,100 150,96 100,96Z",
        BLOSSOM,
        stroke("M110,116C180,120 190,180 240,176C310,166 262,60 330,40", BUTTER, 26),
        stroke("M110,98C190,100 200,146 234,144C270,132 230,50 300,24", MINT, 26),
        stroke("M130,78C230,130 190,50 270,14", SKY, 26),
    )
    ear = shaded(
        "M118,650C120,720 170,775 222,790C256,735 256,660 208,596Z",
        fur,
        flat("M158,650C158,700 184,738 213,754C230,712 226,664 200,626Z", ROSY),
    )
    freckles = group(flat(star(r).at(p), c) for r, p, c in ((12, (196, 448), GOLD), (8, (214, 420), SKY)))
    return Pet(
        "unicorn",
        2,
        fur,
        VIOLET,
        head=head(
            fur, flat(oval(226, 150).at(0, 350), "#FFDCE8"), flat(path(swoop).at(4, -12), VIOLET, 0.13), freckles
        ),
        nose=flat(oval(15, 21).turn(-18).at(32, 394), "#D879A4").both(),
        mouth_at=(0, 356),
        ear=ear,
        ear_root=(170, 630),
        mane=tress(LILAC, SKY, BLOSSOM).mirror() + tress(LILAC, BLOSSOM, BUTTER),
        fringe=fringe,
        torso=torso(fur, tummy("#FFE6EF"), flat(heart(52).at(0, 180), BLOSSOM)),
        tail=tail,
        **hoofed(fur, GOLD),
    )


def _elephant():
    fur, pale = "#AFCDF7", "#E2EEFF"
    flap = blob(
        (170, 600), (262, 682), (366, 660), (410, 550), (384, 446), (352, 400), (318, 330), (250, 318), (190, 380)
    )
    lining = flat(flap.scale(0.74, about=(250, 500)), radial("#FFB3CF", "#FFD3E4"))
    # The trunk fades out at its top, and so grows from the face without a seam.
    trunk = shaded(
        limb((0, 456, 44), (0, 404, 39), (12, 344, 35), (52, 302, 31), (108, 296, 28), (156, 326, 31)),
        linear((0.16, alpha(fur, 0)), (0.36, lighten(fur, 0.12))),
        stroke(
            "M-20,420Q0,412 20,420M-16,394Q4,388 22,398M-12,364Q8,360 26,372M2,330Q20,332 34,346",
            outline_of(fur),
            5,
            0.55,
        ),
        shaded(oval(62, 36).turn(-50).at(168, 336), ROSY, line=4),
        flat(oval(9, 12), BERRY).scatter([(160, 344), (175, 327)]),
        depth=7,
    )
    nails = flat(oval(26, 30), CREAM)
    tuft = group(shaded(petal(h, 34).turn(a).at(-92, 650), fur) for h, a in ((66, 58), (66, -6), (84, 26)))
    return Pet(
        "elephant",
        3,
        fur,
        "#3F8FE0",
        head=tuft + head(fur, halo(300, WHITE, 0.35, 150).at(-50, 600)),
        nose=trunk,
        mouth_at=(-62, 352),
        mouth_scale=0.85,
        ear=shaded(flap, fur, lining),
        ear_root=(200, 500),
        torso=torso(fur, tummy(pale), stroke("M-8,140Q0,132 8,140", outline_of(fur), 5, 0.6)),
        arm=arm(fur, nails.scatter([(156, 128), (180, 130), (197, 148)])),
        leg=shaded(LEG, fur, nails.scatter([(40, 10), (69, 10), (98, 10)])),
        tail=group(shaded(petal(52, 30).turn(a).at(216, 96), fur) for a in (-110, -20, -65))
        + shaded(limb((100, 120, 14), (170, 88, 11), (220, 98, 9)), fur),
        horn=102,
    )


def _kitty():
    fur, stripe, white = "#FFC585", "#F59B55", "#FFF8EE"
    shape = twin_blob(
        (0, 680),
        (128, 660),
        (214, 580),
        (242, 470),
        (278, 424, SHARP),
        (250, 408, SHARP),
        (274, 366, SHARP),
        (232, 358, SHARP),
        (140, 298),
        (0, 280),
    )
    marks = group(
        flat(symmetric("M0,520C24,470 30,420 110,404C170,396 220,370 250,330L130,270H0"), white),
        flat(leaf(118, 36).flip().at(0, 676), stripe),
        flat(leaf(100, 32).turn(168).at(64, 684), stripe).both(),
        flat(leaf(84, 28).turn(100).at(262, 530) | leaf(74, 26).turn(88).at(266, 482), stripe).both(),
    )
    ear = shaded(
        "M78,660C120,730 180,778 226,790Q244,792 248,772C262,700 252,620 218,556Z",
        fur,
        flat("M130,660C156,706 190,736 218,746C228,700 224,650 208,606Z", ROSY),
        flat("M140,650L186,690L178,662L208,672L196,620Z", white),
    )
    whiskers = stroke("M222,404Q270,416 312,410M222,380Q266,378 304,358", outline_of(fur), 5).both()
    rings = stroke("M180,60L170,140M270,90L206,146M300,186L220,184M290,232L214,244", stripe, 22)
    tail = limb((100, 116, 22), (185, 98, 26), (252, 150, 30), (254, 230, 32), (290, 286, 31))
    return Pet(
        "kitty",
        4,
        fur,
        "#3DBE8B",
        head=head(fur, marks, shape=shape) + whiskers,
        nose=button_nose(40, "#FF86A8"),
        ear=ear,
        ear_root=(165, 620),
        torso=torso(fur, tummy(white), flat(leaf(60, 24).turn(96).at(146, 128), stripe).both()),
        tail=shaded(tail, fur, rings, flat(circle(48).at(304, 302), white)),
        **pawed(fur, white, stroke("M118,200L160,232", stripe, 15)),
    )


def _mouse():
    fur, pale, pink = "#D3C6EA", "#FAF3FF", "#FFC4D6"
    mask = symmetric("M0,510C30,585 175,590 196,470C204,420 250,400 240,340L130,270H0")
    ear = shaded(
        oval(272, 284).turn(-25).at(236, 684),
        fur,
        flat(oval(192, 204).turn(-25).at(230, 672), radial("#FFA9C6", "#FFD0E0")),
        shine("M226,748Q276,748 298,706"),
    )
    tuft = shaded(
        "M-130,640C-150,680 -140,706 -118,726C-114,706 -104,698 -96,694C-94,716 -80,730 -56,736C-66,710 -52,690 -40,660Z",
        fur,
    )
    whiskers = stroke("M206,396Q256,414 300,408M210,372Q254,372 296,354M202,350Q236,336 266,310", outline_of(fur), 4.5)
    tail = curve((100, 112), (190, 78), (276, 112), (296, 190), (252, 228), (226, 192), (258, 176))
    return Pet(
        "mouse",
        5,
        fur,
        "#D9569A",
        head=group(tuft, head(fur, flat(mask, pale)), whiskers.both()),
        nose=stroke("M0,400V377", LIP, 6) + pearl(21, "#FF86A8").at(0, 408),
        teeth=True,
        ear=ear,
        ear_root=(170, 600),
        torso=torso(fur, tummy(pale)),
        tail=tube(tail, pink, 16, 6),
        horn=103,
        **pawed(fur, pink),
    )


def _cow():
    fur, patch, muzzle = "#FFFDF8", "#A08BBA", "#FFC3CF"
    patches = group(
        flat(blob((60, 690), (88, 610), (150, 584), (196, 520), (270, 500), (260, 680)), patch),
        flat(blob((-260, 580), (-196, 590), (-186, 540), (-214, 490), (-270, 470)), patch),
        flat(pebble(44, 36, 3).at(-146, 612), patch),
    )
    horn = shaded(
        "M112,650C150,672 156,712 146,752Q150,768 166,758C212,722 216,660 176,612Z",
        BUTTER,
        stroke("M146,690Q178,692 206,672", GOLD, 9),
    )
    ear = shaded(
        "M200,580C250,640 340,640 384,586C360,510 270,486 212,524Z",
        patch,
        flat("M236,566C272,604 322,604 350,580C326,536 274,526 236,548Z", ROSY),
    )
    snout = shaded(twin_blob((0, 414), (84, 402), (138, 348), (100, 290), (0, 272)), muzzle, line=5, depth=9)
    quiff = "M-84,660C-96,716 -30,730 0,706C40,732 100,706 84,652C80,622 62,604 40,600C46,612 44,622 38,630C26,600 0,584 -26,586C-16,598 -16,612 -22,624C-36,610 -60,606 -80,612C-72,626 -80,640 -84,660Z"
    spots = flat(pebble(104, 96, 2).at(-96, 130), patch) + flat(pebble(84, 70, 5).at(58, 232), patch)
    return Pet(
        "cow",
        6,
        fur,
        "#4FA6E8",
        head=group(horn.both(), head(fur, patches, ink=darken(patch, 0.45)), snout),
        nose=flat(oval(20, 28).turn(-20).at(52, 374), "#D0688F").both(),
        mouth_at=(0, 342),
        ear=ear,
        ear_root=(215, 555),
        fringe=shaded(quiff, "#F2B880"),
        torso=torso(fur, flat(oval(120, 110).at(8, 148), "#FFE3EA"), spots),
        tail=shaded(limb((100, 124, 12), (180, 96, 11), (240, 140, 10)), fur)
        + shaded(scallop(74, 84, 7).at(254, 164), "#F2B880"),
        **hoofed(fur, patch),
    )


def _dog():
    fur, white, dark = "#EBB67E", "#FFF8EC", "#A96F52"
    blaze = symmetric("M0,690H22C20,600 28,520 44,460C56,412 130,410 150,360C160,320 140,290 120,270H0")
    ear = shaded(
        blob(
            (140, 668), (222, 676), (302, 596), (350, 470), (334, 378), (276, 356), (232, 420), (216, 530), (180, 612)
        ),
        dark,
        shine("M240,636Q286,590 306,524", 9).fade(0.5),
        stroke("M286,362Q278,392 284,420M318,374Q316,398 318,416", outline_of(dark), 5, 0.6),
    )
    tail = "M100,140C160,120 210,150 222,250Q228,268 242,252C300,170 240,70 100,92Z"
    freckles = flat(circle(4), dark, 0.7).scatter([(62, 392), (80, 380), (64, 372)]).both()
    return Pet(
        "dog",
        7,
        fur,
        "#A5622F",
        head=head(fur, flat(oval(164, 184).turn(-14).at(-116, 476), "#CD9064"), flat(blaze, white), freckles),
        nose=button_nose(66, "#5E4060", 412),
        mouth_scale=1.12,
        ear=ear,
        ear_root=(190, 640),
        floppy_ears=True,
        lashes=False,
        torso=torso(fur, tummy(white)),
        tail=shaded(tail, fur, flat(scallop(130, count=8).at(240, 254), white)),
        **pawed(fur, white),
    )


SHEEP, UNICORN, ELEPHANT, KITTY, MOUSE, COW, DOG = PETS = tuple(
    draw() for draw in (_sheep, _unicorn, _elephant, _kitty, _mouse, _cow, _dog)
)
