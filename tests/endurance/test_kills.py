"""The game is killed again and again while a child shops, takes photos and dresses up.

KILLS in the environment sets how often; the long run is KILLS=200.
"""

import ctypes
import math
import os
import plistlib
import random
import select
import signal
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import drive
import saves

KILLS = int(os.environ.get("KILLS", 20))
KILLS_PER_INSTALL = 10
STEPS_PER_TRIP = 9
# The steps after which something is about to be saved.
BEFORE_A_SAVE = ("buying", "posing", "trying")


class Watch:
    """Becomes readable when a file in the folder is created or written."""

    MODIFY, CREATE = 0x2, 0x100

    def __init__(self, folder):
        libc = ctypes.CDLL(None)
        self.descriptor = libc.inotify_init1(os.O_CLOEXEC)
        for place in (folder, folder / "temporary"):
            libc.inotify_add_watch(self.descriptor, bytes(place), self.MODIFY | self.CREATE)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        os.close(self.descriptor)

    def wait(self, writes):
        for _ in range(writes):
            if select.select([self.descriptor], [], [], 2)[0]:
                os.read(self.descriptor, 4096)


def play_and_kill(folder, chance, least_steps):
    """Gives the steps that the child saw, each as the words of its name and her hearts."""
    command = [drive.PROGRAM, "--data", folder, "--seed", str(chance.randrange(1000))]
    pipe = subprocess.PIPE
    with subprocess.Popen(command, stdin=pipe, stdout=pipe, text=True, env=drive.ENVIRONMENT) as game:
        game.stdin.write("trace\n" + "play shopping\n" * 100)
        game.stdin.close()
        lines = [game.stdout.readline() for _ in range(least_steps)]

        # Left to pure chance, hardly any kill would fall into the few milliseconds of a save.
        if (not lines or lines[-1].startswith(BEFORE_A_SAVE)) and chance.random() < 0.8:
            with Watch(folder) as watch:
                watch.wait(chance.choice([1, 1, 2, 3]) if lines else chance.randint(1, 12))
        else:
            select.select([], [], [], chance.uniform(0, 0.5))
        game.kill()
        lines += game.stdout.readlines()

    if game.returncode != -signal.SIGKILL:
        raise drive.Failure(f"the game ended by itself, with {game.returncode}")
    return [(name.split("-"), int(hearts)) for name, hearts in map(str.split, lines)]


class Kills(unittest.TestCase):
    def test_it_starts_again_and_has_all_that_the_child_saw_happen(self):
        installs = range(math.ceil(KILLS / KILLS_PER_INSTALL))
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            deeds = [deed for seen in pool.map(self.install_and_kill, installs) for deed in seen]
        counts = {deed: deeds.count(deed) for deed in ("bought", "photo", "wearing")}
        print(f"{len(installs) * KILLS_PER_INSTALL} kills, among {counts}")
        self.assertTrue(all(counts.values()))

    def install_and_kill(self, seed):
        chance = random.Random(seed)
        deeds = []
        with tempfile.TemporaryDirectory(prefix="mirel-") as name:
            folder = Path(name)
            # The first kill falls into the very first launch. The run after it takes the gift of the day.
            play_and_kill(folder, chance, 0)
            drive.run(["play hub", "wait 10", "hearts 100"], "--data", folder)
            files_aside = set(folder.glob("*.damaged*"))

            for _ in range(KILLS_PER_INSTALL - 1):
                before = saves.read_settings(folder), self.hat_in(folder)
                steps = play_and_kill(folder, chance, chance.randint(0, STEPS_PER_TRIP))
                self.check_purchases(before[0], saves.read_settings(folder), steps)
                self.check_hat(before[1], self.hat_in(folder), steps)
                self.check_photos(folder, steps)
                deeds += [words[0] for words, _ in steps]

            last = drive.run(["play hub"], "--data", folder)
            self.assertEqual(last.log, [])
            self.assertEqual(last.report["hearts"], saves.read_settings(folder)["Heart_Count"])
            self.assertEqual(set(folder.glob("*.damaged*")), files_aside)
        return deeds

    def check_purchases(self, before, after, steps):
        bought = saves.owned_items(before) | {words[1] for words, _ in steps if words[0] == "bought"}
        words, hearts = steps[-1] if steps else (["launch"], before["Heart_Count"])
        if words[0] == "buying":
            whole = (bought | {words[1]}, hearts - int(words[2]))
            self.assertIn((saves.owned_items(after), after["Heart_Count"]), [(bought, hearts), whole])
        else:
            self.assertEqual(saves.owned_items(after), bought)
            # The stars for her new look may have been paid since.
            self.assertIn(after["Heart_Count"] - hearts, range(4 if words[0] == "wearing" else 1))

    def check_hat(self, before, after, steps):
        hats = [before]
        for words, _ in steps:
            if words[0] == "trying":
                hats.append(int(words[1]))
            elif words[0] == "wearing":
                hats = [int(words[1])]
        self.assertIn(after, hats)

    def check_photos(self, folder, steps):
        marked = saves.read_settings(folder).get("SaveNewImageList", "")
        slots = set(marked.replace("_", " ").replace("|", " ").split())
        self.assertLessEqual({words[1] for words, _ in steps if words[0] == "photo"}, slots)
        for file in {folder / saves.photo(slot) for slot in slots} | set(folder.glob(saves.photo("*"))):
            with Image.open(file) as picture:
                picture.verify()

    @staticmethod
    def hat_in(folder):
        file = folder / saves.DRESS
        return plistlib.loads(file.read_bytes())["mirel_hat"] if file.exists() else None
