"""Runs the real command on a copy of the baker with a few tiny subjects."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for package in ("baker", "kit"):
            shutil.copytree(ART / package, self.root / "art" / package, ignore=shutil.ignore_patterns("__pycache__"))
        for file in ("__init__.py", "__main__.py"):
            shutil.copy(ART / file, self.root / "art")
        self.module("deep", "WORD = 'one'")
        self.module("middle", "from .deep import WORD")
        self.subject("first", "out.text('first.txt', middle.WORD)", "from art import middle")
        self.subject("second", "out.text('second.txt', 'two')")

    def module(self, name, source):
        (self.root / "art" / f"{name}.py").write_text(source)

    def subject(self, name, body, imports=""):
        self.module(name, f"from art.kit.subject import subject\n{imports}\n@subject\ndef make(out):\n    {body}\n")

    def run_baker(self, cache=""):
        command = [sys.executable, "-B", "-m", "art", "bake", "--out", "out"]
        environment = os.environ | {"MIREL_BAKE_CACHE": cache}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def bake(self, cache=""):
        """The modules whose subjects were drawn afresh."""
        result = self.run_baker(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        return set(re.findall(r"(\w+)\.make: .* s$", result.stdout, re.MULTILINE))

    def baked(self):
        return {file.name: file.read_text() for file in (self.root / "out").glob("*.txt")}

    def test_bakes_only_what_changed_or_was_lost(self):
        self.assertEqual(self.bake(), {"first", "second"})
        self.assertEqual(self.bake(), set())
        self.module("deep", "WORD = 'new'")
        self.assertEqual(self.bake(), {"first"})
        (self.root / "out/second.txt").unlink()
        self.assertEqual(self.bake(), {"second"})
        self.assertEqual(self.baked(), {"first.txt": "new", "second.txt": "two"})

    def test_removes_stale_files_but_not_one_that_changed_hands(self):
        self.bake()
        (self.root / "art/second.py").unlink()
        self.subject("first", "out.text('second.txt', 'taken over')")
        self.bake()
        self.assertEqual(self.baked(), {"second.txt": "taken over"})

    def test_a_fresh_folder_is_filled_from_the_cache(self):
        self.bake("cache")
        shutil.rmtree(self.root / "out")
        self.module("deep", "WORD = 'new'")
        self.assertEqual(self.bake("cache"), {"first"})
        self.assertEqual(self.baked(), {"first.txt": "new", "second.txt": "two"})

    def test_a_failed_subject_leaves_nothing_and_fails_again(self):
        cases = {"ZeroDivisionError": "out.text('half.txt', ''); 1 / 0", "first.txt too": "out.text('first.txt', '')"}
        self.bake()
        for message, body in cases.items():
            self.subject("second", body)
            for attempt in range(2):
                with self.subTest(message, attempt=attempt):
                    result = self.run_baker("cache")
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(message, result.stderr)
                    self.assertEqual(self.baked(), {"first.txt": "one"})
