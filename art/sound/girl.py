"""Mirel's voice. It has no words, so each line is a tune with the rise and fall of what she means."""

from art.kit.mastering import voice
from art.kit.singing import Singer
from art.kit.subject import subject

MIREL = Singer(beat=0.16)

# fmt: off
DELIGHT = {
    1:  "u:G4>C5*2 la:D5 la:C5*2.5",                                 # How pretty!
    2:  "la:G4 la:A4 li:C5 la:E5>C5*3",                              # I love it!
    3:  "mm:E4>G4*2 .*0.5 wi:C5 ya:D5>C5*2.5",                       # That suits me.
    4:  "wuau:G4>D5>E5>A4*4.5",                                      # Wow!
    5:  "yu:A4 hu:E5>C5*3",                                          # Yoo-hoo!
    6:  "bi:C5 du:A4 bi:C5 da:D5>E5*3",                              # Beautiful!
    7:  "da:G4 .*0.4 da:C5>D5>C5*4",                                 # Ta-da!
    8:  "hi:E5*0.8 hi:D5*0.8 hi:D5*0.8 hi:C5*0.8 ha:A4>C5*1.6",      # A giggle.
    9:  "o:A4>D5*2 na:C5 ni:A4 na:C5*2.5",                           # Oh, that's nice.
    15: "yei:A4>E5>D5*3.5",                                          # Yay!
    16: "hu:G4 lei:D5>E5>C5*4",                                      # Hooray!
    17: "yi:C5 bi:E5>D5*2 .*0.5 ya:G4 ha:C5*2",                      # Yippee!
    43: "wau:G4>E5>C5*3 . la:C5 la:D5 la:E5*3",                      # Five hearts!
    44: "ya:G4 ya:C5 yei:E5>G5>E5*4",
    45: "u:C5>E5*2 la:D5 li:C5 la:D5 lu:E5>C5*3",
    46: "o:G4>C5*2 du:A4 di:C5 da:D5*2.5",                           # Four hearts.
    47: "mm:G4>A4*1.5 la:C5 li:D5 lo:C5*3",
    48: "a:A4 ha:D5>C5*2 .*0.5 ni:A4 na:C5*2",
}

COMFORT = {
    10: "o:C5*1.3 .*0.5 ou:A4>G4*2.5",                               # Uh-oh.
    11: "u:D5>A4*1.5 . na:G4 ni:A4 na:G4>C5*2.5",                    # Oops, once more?
    14: "au:C5>G4*3 . no:A4 ni:G4 ye:E4>G4*3",                       # Not yet.
    36: "o:C5*1.5 nou:A4>E4*3 . ma:G4 ni:G4 mo:E4>D4*3",             # Oh no, no chair is left.
}

GREETINGS = {
    13: "ma:G4 ni:C5 ma:A4>C5*2",
    19: "ha:C5*1.3 lou:A4>G4>A4*3.5",                                # Hello!
    20: "hai:A4>D5>C5*2.5 . la:G4 li:A4 lu:C5>D5*2",                 # Hi, shall we play?
    23: "lu:D5*1.5 . a:G4 mi:C5 la:A4 na:C5>D5*2.5",                 # Look, a visitor!
    24: "o:G4>D5*2 . wi:C5 la:A4 do:G4 mi:A4>D5*2.5",                # Oh, who is that?
    25: "din:E5*2 don:C5*2.5 . ya:G4 la:A4 li:C5*2",                 # Ding-dong!
    26: "we:C5*1.5 lo:A4 ma:G4*2 .*0.7 mi:A4 no:C5 la:D5>C5*2.5",    # Welcome, little friend.
    27: "a:A4 ha:D5*2 . bu:C5 bi:C5 la:A4 lu:G4>C5*2.5",
    28: "hei:C5>D5*2 . na:A4 na:C5 wi:D5 lo:E5>C5*3",
    49: "ha:C5*1.3 lou:A4>G4*3 .*1.5 a:G4 mi:C5*1.5 le:D5>C5*3 .*1.5 "  # Her first hello.
        "la:A4 li:C5 lo:A4 ma:G4 ni:A4 ya:C5>E5*3",
}

INVITATIONS = {
    12: "wi:C5 wa:A4 du:G4 yu:A4 lai:A4>E5*3",                       # Which one do you like?
    18: "le:A4 mi:C5 ya:A4 .*0.6 i:D5>E5*4",                         # Smile!
    29: "le:G4 ma:C5 de:A4 lo:C5 ni:D5 . ho:E5>C5*3",                # Let's decorate.
    30: "lu:D5*1.5 . yo:A4 bo:C5 do:A4 ni:G4 hi:C5>D5*3",            # Your photo went in here.
    31: "a:G4 la:A4 mi:C5*2 mo:A4 li:G4*2 . lu:A4 la:C5>D5*3",       # All our memories.
    32: "mo:A4 ni:C5 bo:A4 do:G4>D5*2.5",
    33: "na:G4 ma:A4 bi:C5 di:D5 la:C5*2 . yam:E5>C5*3",             # Now make the cake pretty.
    34: "la:C5 lo:G4 la:C5 lo:G4 la:C5 lo:G4 wi:C5>E5*3",            # Round and round.
    35: "i:G4 nu:A4 di:C5 o:D5*1.5 ben:C5*2 . mm:G4>C5>G4*4",        # Into the oven.
    37: "a:G4 ba:C5 wei:D5*2 . wi:A4>E5>G5>D5*5",                    # Up and away!
    38: "bu:C5 bi:D5 bu:C5 bi:D5 . wi:A4 wan:G4>D5*3",               # Which bubbles?
    39: "hu:C5*1.5 wi:A4 la:G4 mi:A4 du:C5 dei:A4>E5*3",             # Who shall we dress?
    40: "u:E4>A4*3 . la:A4 ni:C5 lu:E5*2 na:D5 mi:C5 a:A4*3",        # What do the stars say?
    41: "mo:G4 ni:A4 dei:C5*2 . a:A4 bi:C5 li:D5 do:E5>C5*3",        # Come every day for a gift.
    42: "ni:A4 na:C5 bu:A4 dei:G4>C5*2 . da:C5 hi:D5>E5*2.5",        # Another birthday? Tap here.
}
# fmt: on

MOODS = {"delight": DELIGHT, "comfort": COMFORT, "greetings": GREETINGS, "invitations": INVITATIONS}


@subject(each=MOODS)
def lines(out, mood):
    for number, phrase in MOODS[mood].items():
        voice(out, f"Mirel_{number:03}", MIREL.sing(phrase))
