"""The game meets saves that something else has damaged, and a disk that takes no more."""

import functools
import plistlib
import random
import resource
import signal
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import drive
import saves

PETS = ["sheep", "unicorn", "elephant", "kitty", "mouse", "cow", "dog"]
PAINTINGS = [f"{pet}_{part}.png" for pet in PETS for part in ("wingleft", "wingright", "pet_face", "pet_face2")]

DAMAGES = {
    "emptied": lambda data: b"",
    "cut off": lambda data: data[: len(data) * 2 // 3],
    "noise": lambda data: random.Random(1).randbytes(len(data)),
}


def visit(*scenes, events=15):
    return [line for scene in scenes for line in (f"scene {scene}", "wait 5", f"monkey {events} stay")] + ["play hub"]


@functools.cache
def played_saves():
    """The files of a game with purchases, a dress and a photo. It was killed, so its last writes are in the log."""
    with tempfile.TemporaryDirectory(prefix="mirel-") as name:
        drive.run(["play hub", "wait 10", "hearts 50", "play shopping"], "--data", name)
        pipe = subprocess.PIPE
        with subprocess.Popen([drive.PROGRAM, "--data", name], stdin=pipe, stdout=pipe, env=drive.ENVIRONMENT) as game:
            game.stdin.write(b"hearts 40\nwait 1\nhearts 41\nwait 1\nreport\n")
            game.stdin.flush()
            game.stdout.readline()
            game.kill()
        return saves.contents(Path(name))


class SavesTest(unittest.TestCase):
    def install(self, files):
        folder = saves.new_folder(self)
        for name, data in files.items():
            (folder / name).parent.mkdir(exist_ok=True)
            (folder / name).write_bytes(data)
        return folder

    def assert_said_once(self, log, names):
        self.assertEqual(len(log), len(names), log)
        for name in names:
            self.assertEqual(sum(f"/{name} " in line for line in log), 1, log)


class Damaged(SavesTest):
    def test_a_damaged_store_is_kept_and_the_other_saves_stay(self):
        for damage, spoil in DAMAGES.items():
            with self.subTest(damage):
                # Without its log, which could make up for the damage.
                files = {name: data for name, data in played_saves().items() if name != saves.LOG}
                files[saves.STORE] = spoil(files[saves.STORE])
                folder = self.install(files)
                self.assert_said_once(drive.run(["play hub"], "--data", folder).log, [saves.STORE])

                files[saves.STORE + ".damaged"] = files.pop(saves.STORE)
                self.assertLessEqual(files.items(), saves.contents(folder).items())
                self.assertEqual(drive.run([], "--data", folder).log, [])

    def test_a_damaged_log_costs_only_what_was_written_since_the_last_quit(self):
        owned = saves.owned_items(saves.read_settings(self.install(played_saves())))
        for damage, spoil in DAMAGES.items():
            with self.subTest(damage):
                folder = self.install({**played_saves(), saves.LOG: spoil(played_saves()[saves.LOG])})
                game = drive.run(["play hub"], "--data", folder)
                # An empty or a short log is what any kill can leave: there is nothing to be said about it.
                self.assert_said_once(game.log, [saves.LOG] if damage == "noise" else [])
                self.assertGreater(game.report["hearts"], 30)
                self.assertEqual(saves.owned_items(saves.read_settings(folder)), owned)

    def test_damaged_dresses_paintings_and_photos_are_done_without(self):
        picture = played_saves()[saves.photo(2)]
        sound = {name: picture for name in [*PAINTINGS, saves.photo(0), saves.photo(3)]}
        sound |= {f"dress_{name}.plist": played_saves()[saves.DRESS] for name in ["mirel", *PETS]}

        def oversized(data):
            return (
                data[:16] + struct.pack(">II", 2**31 - 1, 2**31 - 1) + data[24:] if data is picture else b"<plist>"
            )

        for damage, spoil in {**DAMAGES, "oversized": oversized}.items():
            with self.subTest(damage):
                folder = self.install(played_saves() | {name: spoil(data) for name, data in sound.items()})
                # The pet's scenes come first, because the hub greets a new pet by clearing its dress and paintings.
                game = drive.run(visit(12, 8, 3, 1, events=0), "--data", folder)

                named = [name for name in sound if any(f"/{name} " in line for line in game.log)]
                self.assert_said_once(game.log, named)
                self.assertLessEqual({saves.DRESS, saves.photo(0), saves.photo(3)}, set(named))
                self.assertTrue(set(named) & set(PAINTINGS))
                self.assertEqual(game.report["hearts"], 41)
                self.assertEqual((folder / saves.photo(2)).read_bytes(), picture)


class Absurd(SavesTest):
    KEYS = """Heart_Count ROLE_LEVEL ROLE_EXP LAST_ROLE_LEVEL LOGIN_DAY Dailybonus skip_times start_animation_times
        SHOW_DIALOG_TIMES P004AlbumIndex Effect_Json_Index Main_Building_Index Main_Bg_Index Mirel_Bubble_icon
        Main_Deco_Index_0 BIRTHDAY BIRTHDAYT getted_items waitget_items SaveNewImageList LanguageType m_starBar
        m_starBar007 aniSeq mask Complete data dataBool m_daysGift GifOpen Gif1 Gif2 Gif3 5 general5 love5 study5
        health5 runAction5 PassBy53 textnumber537""".split()
    VALUES = [
        2**63 - 1,
        -(2**31),
        2**31 - 2,
        -7,
        1e300,
        "",
        "#_-5|#_99999999999|%s{}\U0010ffff" * 50,
        b"\xff\x00",
    ]

    def test_any_value_under_any_key_is_played_around(self):
        for seed in range(2):
            with self.subTest(seed):
                chance = random.Random(seed)
                folder = saves.new_folder(self)
                drive.run(["wait 1"], "--data", folder)
                values = {key: chance.choice(self.VALUES) for key in self.KEYS}
                if seed == 0:
                    # With a birthday, the horoscope gets to its stored reading.
                    values |= {"BIRTHDAY": 8, "BIRTHDAYT": 5, "data": "20260314"}
                saves.write_settings(folder, values | {"untouched": 7})
                outfit = {"mirel_hair": 2**40, "mirel_dress": -3, "mirel_hat": "x", "pets_hat": 1, "": [1.5]}
                (folder / saves.DRESS).write_bytes(plistlib.dumps(outfit))

                game = drive.run(["play hub", *visit(9, 3, 1, 12, 14, 18)], "--data", folder)
                self.assertEqual(len(game.log), 1, game.log)
                self.assertEqual(saves.read_settings(folder)["untouched"], 7)


class FullDisk(SavesTest):
    @staticmethod
    def fill_disk():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

    def test_a_fresh_install_is_played_from_memory(self):
        game = drive.run(["play hub", *visit(5, 9)], "--data", saves.new_folder(self), before=self.fill_disk)
        self.assertEqual(len(game.log), 1, game.log)

    def test_saves_are_read_and_stay_as_they_are(self):
        folder = self.install(played_saves())
        photo = ["scene 1", "wait 3", "tap button_camera", "wait 3", "tap snapshot_album", "wait 3"]
        # Next shows only once she has tried something on.
        trying = ["tap snapshot_close", "wait 2", "tap mirel_hat", "wait 2", "tap mirel_hat_1", "wait 2"]
        dress = [*trying, "tap button_next", "wait 15"]
        game = drive.run(["play hub", *photo, *dress, *visit(12, 3)], "--data", folder, before=self.fill_disk)
        self.assertEqual(len(game.log), 1, game.log)
        self.assertGreaterEqual(game.report["hearts"], 41)
        self.assertEqual(saves.contents(folder), played_saves())
