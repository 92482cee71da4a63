"""The narrator, low and unhurried, and Quilla, tiny and quick."""

from art.kit.foley import twinkle
from art.kit.mastering import voice
from art.kit.singing import Singer
from art.kit.subject import subject

NARRATOR = Singer(beat=0.27, mouth=0.85, softness=1.7, vibrato=(5, 0.3), breath=0.03)
QUILLA = Singer(beat=0.115, mouth=1.25, softness=1.8, vibrato=(7.5, 0.3))

# Each of the intro's two parts is on screen for 14 seconds.
NARRATION = {
    # Once upon a time, far above the clouds...
    "voice_001": """wa:C4 na:E4 mo:G4*2 na:E4 lai:G4>E4*3 .*2   lo:C4 mi:E4 la:A4*2 nu:G4 wei:E4>D4*3 .*2
                    de:D4 li:E4 ma:G4 lo:A4*2 ni:G4 na:E4*2 .*1.5   bi:E4 lo:G4 wa:A4 ni:G4 lo:E4*3 .*1.5
                    mi:D4 la:E4 lu:D4 na:C4*4""",
    # ...who will come to play today?
    "voice_002": """a:E4 ne:G4 li:A4*2 do:G4 ma:E4*3 .*2   bu:E4 la:G4 mi:C5*2 no:A4 ya:G4*3 .*2
                    wi:A4 lo:G4 na:E4 mu:D4>G4*3 .*2   de:E4 mi:D4 no:C4 la:D4 wei:E4*3 .*1.5
                    la:E4 li:G4 lo:A4 ma:G4 ya:A4>C5*4""",
    # Welcome!
    "voice_003": "we:G4*1.5 lo:E4 mu:G4 .*0.5 mi:A4*1.5 le:C5>G4*3",
    # And here is where she lives.
    "voice_004": "a:C4 hi:G4*2 li:E4 na:G4*2 . mo:E4 la:G4 ni:A4 ho:G4>E4*3",
}

QUILLA_LINES = {
    # She introduces herself, for the three seconds that her bubble shows.
    "quilla_001": "hi:A5 ya:E5>G5*2 . wi:G5 la:A5*2 . di:E5 li:G5 di:E5 li:G5 lu:A5*2 . bi:G5 bi:A5 ya:G5>C6*4",
    # A new level!
    "quilla_002": "yi:E5 bi:A5*2 . la:E5 li:G5 la:A5 lu:C6*4",
    "quilla_003": "wu:E5>A5*2 hu:C6>G5*3 . di:G5 di:A5 da:C6*3",
}


@subject(each=NARRATION)
def narrator(out, name):
    voice(out, name, NARRATOR.sing(NARRATION[name]))


@subject
def quilla(out):
    for name, phrase in QUILLA_LINES.items():
        line = QUILLA.sing(phrase)
        voice(out, name, line + twinkle(line.seconds - 0.3, 5) * 0.12)
