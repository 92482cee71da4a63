"""Each pet's four calls: happy, tapped, a little let down, and giggling in the bath."""

from dataclasses import dataclass

from art.kit.foley import twinkle
from art.kit.mastering import voice
from art.kit.singing import Singer
from art.kit.subject import subject


@dataclass(frozen=True)
class Animal:
    name: str
    singer: Singer
    calls: list
    sparkles: bool = False


ANIMALS = [
    Animal(
        "sheep",
        Singer(mouth=0.95, softness=0.9, vibrato=(10, 0.7), bleat=0.55, growl=0.15),
        ["bea:E4>G4*2 .*0.5 bea:G4>A4>G4*4", "mea:F4>A4>G4*3", "mea:F4>E4>C4*5", "be:G4 be:A4 be:G4 bea:A4>C5*3"],
    ),
    Animal(
        "unicorn",
        Singer(mouth=1.05, softness=1.1, vibrato=(12, 1.4), bleat=0.45, breath=0.07),
        [
            "nie:E5>C6>A5*2 he:A5>G5*0.7 he:G5>E5*0.7 he:E5>D5*0.7 hea:D5>A4*2",
            "nie:D5>A5>E5*2.5",
            "nie:E5>F5>C5*2.5 hu:A4>E4*2.5",
            "hi:G5*0.7 hi:A5*0.7 hi:G5*0.7 hie:C6>E5*3",
        ],
        sparkles=True,
    ),
    Animal(
        "elephant",
        Singer(mouth=1.1, softness=0.2, vibrato=(23, 0.25), growl=0.45, breath=0.08),
        [
            "bua:C4>A4*1.3 .*0.4 buae:E4>C5>D5>C5*4",
            "buae:D4>B4>A4*2.5",
            "buau:G4>A4>E4>C4*5",
            "ba:G4>A4 .*0.3 ba:A4>C5 .*0.3 bae:A4>E5*2.5",
        ],
    ),
    Animal(
        "cat",
        Singer(mouth=1.2, softness=1.0, vibrato=(6, 0.12)),
        [
            "mia:D5>G5*1.5 .*0.5 miau:E5>A5>G5>E5*3.5",
            "miau:D5>G5>E5*2.5",
            "mieau:F5>G5>D5>A4*5",
            "mi:G5 mi:A5 miau:E5>G5>B5*3",
        ],
    ),
    Animal(
        "mouse",
        Singer(beat=0.085, mouth=1.6, softness=2.2, vibrato=(19, 0.5)),
        [
            "wi:E6>A6 . wi:G6>C7 . wi:G6>D7>A6*3",
            "wi:E6>C7*1.3 . wi:G6>C7>G6*1.6",
            "wi:A6>E6*3 . wiu:G6>C6*5",
            "hi:A6 hi:C7 hi:A6 hi:C7 hi:G6 wi:A6>D7*3",
        ],
    ),
    Animal(
        "cow",
        Singer(beat=0.2, mouth=0.75, softness=0.7, vibrato=(4.5, 0.12), growl=0.2),
        [
            "mu:D3>G3*1.5 .*0.3 mmuo:E3>A3>A3>G3*4",
            "mmuo:D3>G3>E3*3",
            "mmuou:F3>G3>D3>B2*5.5",
            "mu:G3 mu:A3 muo:G3>C4*3",
        ],
    ),
    Animal(
        "dog",
        Singer(beat=0.13, mouth=0.85, softness=0.8, vibrato=(6, 0.1), growl=0.6, breath=0.08),
        [
            "wau:E4>C5>D4*1.2 .*0.8 wau:G4>D5>E4*1.3",
            "wau:D4>B4>C4*1.4",
            "u:C5>E5>C5*2 .*0.5 uu:D5>E5>G4*4",
            "wa:G4>D5>G4 .*0.5 wa:G4>D5>G4 .*0.5 wauu:G4>D5>E5>C5*4",
        ],
    ),
]


@subject(each=ANIMALS)
def calls(out, animal):
    for number, phrase in enumerate(animal.calls, 1):
        call = animal.singer.sing(phrase)
        if animal.sparkles:
            call += twinkle(call.seconds, 4) * 0.15
        voice(out, f"{animal.name}_{number:03}", call)
