"""Random play, in chunks that each have a process, a seed and a screen of their own.

A chunk sets the monkey loose in the middle of one journey, and then at the start of nine scenes. Each time it first
stays where it is, then may go where it likes, and then a player must find the way to a live hub by touch. Any two
chunks in a row visit all 18 scenes.
"""

import argparse
import math
import os
import random
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

import drive

SCREENS = ["1366x768", "1024x768", "1663x768"]
SCENES = 18
SCENES_PER_CHUNK = 9
STAYING_EVENTS = 220
ROAMING_EVENTS = 30
EVENTS_PER_CHUNK = (1 + SCENES_PER_CHUNK) * (STAYING_EVENTS + ROAMING_EVENTS)

# With about as many steps as each has.
JOURNEYS = {"cake": 20, "spa": 14, "care": 20, "wings": 12, "horoscope": 13, "petdress": 7, "album": 8, "dressup": 7}


class Chunk:
    def __init__(self, seed):
        chance = random.Random(seed)
        journey = list(JOURNEYS)[seed % len(JOURNEYS)]
        starts = [f"begin {journey} {chance.randint(1, JOURNEYS[journey])}"]
        scenes = [(seed * SCENES_PER_CHUNK + n) % SCENES + 1 for n in range(SCENES_PER_CHUNK)]
        starts += [f"scene {scene}" for scene in chance.sample(scenes, len(scenes))]

        self.seed = seed
        self.options = ["--seed", str(seed), "--size", SCREENS[seed % len(SCREENS)]]
        self.lines = []
        for start in starts:
            self.lines += [start, f"monkey {STAYING_EVENTS} stay", f"monkey {ROAMING_EVENTS}", "play hub"]
            self.lines.append(f"hearts {chance.choice([0, 4, 60])}")

    def play(self):
        """Nothing, or what went wrong and how to see it again."""
        try:
            log = drive.run(self.lines, *self.options).log
            if log:
                raise drive.Failure("\n".join(log))
        except drive.Failure as failure:
            script = Path(drive.PROGRAM).parents[1] / f"monkey-{self.seed}.txt"
            script.write_text("\n".join([*self.lines, "report\n"]))
            return f"FAILED: {failure}\nRepeat it with: {drive.PROGRAM} {' '.join(self.options)} {script}\n"
        return None


def main():
    parser = argparse.ArgumentParser(prog="scripts/monkey", description=__doc__)
    parser.add_argument("events", type=int, nargs="?", default=200_000, help="rounded up to whole chunks")
    parser.add_argument("--seed", type=int, default=0, help="of the first chunk; the others count on from it")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()

    chunks = [Chunk(options.seed + n) for n in range(math.ceil(options.events / EVENTS_PER_CHUNK))]
    started = time.monotonic()
    failed = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        plays = {pool.submit(chunk.play): chunk for chunk in chunks}
        for done, play in enumerate(as_completed(plays), 1):
            failed += play.result() is not None
            print(f"[{done}/{len(chunks)}] seed {plays[play].seed}: {play.result() or 'ok'}", flush=True)

    times = os.times()
    print(
        f"{len(chunks) * EVENTS_PER_CHUNK} events in {time.monotonic() - started:.0f} s"
        f" ({times.children_user + times.children_system:.0f} s of processor time):"
        f" {failed} of {len(chunks)} chunks failed."
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
