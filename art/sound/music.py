"""The six tunes."""

from art.kit.mastering import music
from art.kit.score import Instrument as I
from art.kit.subject import subject
from art.kit.tune import Part, Strain, Tune

STROLL = Strain(
    """E5 - G5 E5 C5 - D5 E5 | A5 - G5 E5 C5 - - .  | F5 - A5 F5 C5 - D5 E5 | D5 - G5 - G4 - - . |
       E5 - G5 E5 C5 - D5 E5 | A5 - C6 A5 E5 - - G5 | F5 A5 F5 D5 B4 - D5 - | C5 - E5 - C5 - . .""",
    "C | Am | F | G | C | Am | Dm G | C",
)
ROOFTOPS = Strain(
    """A5 - - G5 F5 - A5 - | G5 - - F5 E5 - G5 - | F5 E5 D5 E5 F5 - A5 - | E5 - - - - - . . |
       A5 - - B5 C6 - A5 - | G5 - - A5 B5 - G5 - | F5 - E5 - D5 - A5 -   | G5 - F5 - D5 - B4 -""",
    "F | C | Dm | Am | F | Em | Dm | G7",
)
HUB = Tune(
    "hub",
    beats_per_minute=108,
    steps_per_bar=8,
    form=[(STROLL, I.MARIMBA, 0), (ROOFTOPS, I.FLUTE, 0), (STROLL, I.CELESTA, 0)],
    band=[
        Part(I.BASS, "r - . . f - . f", "G2", 0.55),
        Part(I.PIZZICATO, ". . 1+2+3 . . . 1+2+3 .", "G3", 0.45, -0.5),
        Part(I.HARP, "1 2 3 2 4 3 2 3", "G3", 0.3, 0.5),
    ],
)

ONCE_UPON_A_TIME = Strain(
    """G5 - - - E5 G5 | B5 - - - G5 -  | A5 - C6 - A5 - | G5 - - - - - |
       F5 - - - D5 F5 | E5 - A5 - C6 - | A5 - G5 - F5 - | D5 - - - - -""",
    "C | Em | F | C | Dm | Am | F | G",
)
FAR_AWAY = Strain(
    """C6 - B5 - A5 -  | G5 - - - E5 -  | A5 - G5 - F5 -  | E5 - - - C5 - |
       D5 E5 F5 - A5 - | G5 - E5 - C5 - | F5 G5 A5 - C6 - | B5 - - - - -""",
    "Am | Em | F | C | Dm | C | F | G",
)
EVER_AFTER = Strain(
    """G5 - - - E5 G5 | B5 - - - E6 -  | C6 - - B5 A5 - | E5 - - - - - |
       F5 - A5 - C6 - | E6 - - D6 C6 - | D6 - G5 - B5 - | C6 - - - - -""",
    "C | Em | F | Am | F | C | G7 | C",
)
TITLE = Tune(
    "title",
    beats_per_minute=112,
    steps_per_bar=6,
    form=[(ONCE_UPON_A_TIME, I.MUSIC_BOX, 0), (FAR_AWAY, I.CELESTA, 0), (EVER_AFTER, I.MUSIC_BOX, 0)],
    band=[
        Part(I.HARP, "r - - - - -", "G2", 0.5),
        Part(I.HARP, ". . 1+2 - 2+3 -", "G3", 0.4, 0.5),
        Part(I.STRINGS, "1+2+3 - - - - -", "E3", 0.25, -0.5),
    ],
    room=0.33,
)

STARLIGHT = Strain(
    """E5 - A5 - B5 C6 - -  | C6 - A5 - F5 - - -  | E5 - G5 - C6 - E6 - | D6 - - - B5 - - - |
       E5 - A5 - B5 C6 - E6 | F6 - E6 - C6 - A5 - | F5 - A5 - G5 - B5 - | C6 - - - - - . .""",
    "Am | F | C | G | Am | F | Dm G | C",
)
KEEPSAKES = Strain(
    """A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | E5 - G5 - B5 - - C6 | A5 - - - E5 - - - |
       F5 - - E5 F5 - A5 - | G5 - - A5 B5 - D6 - | C6 - A5 - F5 - A5 - | G5 - - - - - . .""",
    "F | G | Em | Am | Dm | G | F | Em",
)
DAYDREAM = Tune(
    "daydream",
    beats_per_minute=80,
    steps_per_bar=8,
    form=[(STARLIGHT, I.CELESTA, 0), (KEEPSAKES, I.VIBRAPHONE, 0)],
    band=[
        Part(I.BASS, "r - - - - - - -", "G2", 0.4),
        Part(I.HARP, "1 2 3 4 5 4 3 2", "E3", 0.5, -0.5),
        Part(I.STRINGS, "1+2+3 - - - - - - -", "A3", 0.25, 0.5),
    ],
    room=0.33,
)

CATWALK = Strain(
    """A4 C5 . F5 - . A5 G5 | F5 - D5 - . A4 D5 F5 | G5 - . Bb5 - A5 G5 F5 | E5 - C5 - . . . . |
       A4 C5 . F5 - . A5 C6 | D6 - A5 - . F5 G5 A5 | Bb5 - G5 - E5 - G5 -  | F5 - . C5 F5 - . .""",
    "F | Dm | Gm | C7 | F | Dm | Gm C7 | F",
)
MIRROR = Strain(
    """D5 - F5 - Bb5 - - A5 | G5 F5 - D5 - - . . | C5 - F5 - A5 - - G5 | F5 D5 - C5 - - . . |
       B4 - D5 - G5 - - F5  | G5 A5 - B5 - - . . | C6 - . G5 - . E5 -  | C5 D5 E5 G5 Bb5 - G5 -""",
    "Bb | Bb | F | F | G7 | G7 | C | C7",
)
DRESS_UP = Tune(
    "dress_up",
    beats_per_minute=124,
    steps_per_bar=8,
    form=[(CATWALK, I.VIBRAPHONE, 0), (MIRROR, I.CLARINET, -1), (CATWALK, I.CELESTA, 0)],
    band=[
        Part(I.BASS, "r - t - f - t -", "F2", 0.6),
        Part(I.PIANO, "1+2+3 - . 1+2+3 . . . .", "A3", 0.4, -0.5),
        Part(I.GUITAR, ". . 1+2+3 . . . 1+2+3 .", "F3", 0.3, 0.5),
    ],
    swing=0.3,
    room=0.22,
)

WHISK = Strain(
    """D5 G5 G5 A5 B5 - G5 - | D5 G5 G5 A5 B5 - . .  | C6 C6 B5 A5 G5 - E5 -    | D5 - G5 - B5 - . . |
       A5 A5 B5 C6 E5 - A5 - | G5 G5 A5 B5 D5 - G5 - | F#5 G5 A5 F#5 D5 - F#5 - | G5 - D5 - G5 - . .""",
    "G | G | C | G | Am | G | D7 | G",
)
RISING = Strain(
    """B5 - - - G5 - E5 -   | F#5 - - - D5 - B4 - | C5 E5 G5 - C6 - G5 - | B5 - A5 - G5 - - - |
       E5 G5 C6 - E6 - C6 - | D6 - B5 - G5 - - -  | A5 - C6 - E5 - A5 -  | F#5 - A5 - C6 - A5 -""",
    "Em | Bm | C | G | C | G | Am | D7",
)
WORKSHOP = Tune(
    "workshop",
    beats_per_minute=126,
    steps_per_bar=8,
    form=[(WHISK, I.PIZZICATO, -1), (RISING, I.FLUTE, 0), (WHISK, I.MARIMBA, 0)],
    band=[
        Part(I.BASS, "r - . . f - . .", "G2", 0.45),
        Part(I.BASSOON, "r . . . f . . .", "G2", 0.3, -0.3),
        Part(I.MARIMBA, ". . 1+2+3 . . . 1+2+3 1+2+3", "G3", 0.42, 0.5),
        Part(I.CELESTA, "3 - - - 2 - - -", "G5", 0.2, -0.5),
    ],
    room=0.22,
)

BUBBLES = Strain(
    """C5 - F5 A5 - F5  | E5 - A5 C6 - -  | D6 - Bb5 F5 - G5  | A5 - - - - . |
       Bb5 - G5 D5 - G5 | A5 - F5 C5 - F5 | G5 A5 Bb5 G5 - E5 | F5 - - - - .""",
    "F | Am | Bb | F | Gm | F | Gm C | F",
)
RIPPLES = Strain(
    """F5 - - D5 E5 F5    | G5 - - E5 - C5  | E5 - - A5 - G5   | F5 - - D5 - - |
       D5 F5 Bb5 D6 - Bb5 | C6 - A5 F5 - A5 | G5 - D5 Bb5 - A5 | G5 - - E5 - .""",
    "Bb | C | Am | Dm | Bb | F | Gm | C7",
)
BATH_TIME = Tune(
    "bath_time",
    beats_per_minute=104,
    steps_per_bar=6,
    form=[(BUBBLES, I.KALIMBA, 0), (RIPPLES, I.OCARINA, 0), (BUBBLES, I.MUSIC_BOX, 0)],
    band=[
        Part(I.BASS, "r - - f - -", "F2", 0.5),
        Part(I.GUITAR, "1 2 3 4 3 2", "F3", 0.45, -0.5),
        Part(I.VIBRAPHONE, ". . . 1+2 - -", "C4", 0.25, 0.5),
    ],
    room=0.35,
)

TUNES = [HUB, TITLE, DAYDREAM, DRESS_UP, WORKSHOP, BATH_TIME]


@subject(each=TUNES)
def tunes(out, tune):
    music(out, f"BGM_{TUNES.index(tune) + 1:03}", *tune.render())
