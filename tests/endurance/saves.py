"""Reads and writes a data folder behind the game's back."""

import shutil
import sqlite3
import tempfile
from contextlib import closing
from pathlib import Path

STORE = "settings.db"
LOG = STORE + "-wal"
DRESS = "dress_mirel.plist"


def photo(slot):
    return f"temporary/cache_P003_{slot}.png"


def read_settings(folder):
    """From a copy, so that it is the game that meets whatever a killed run left behind."""
    with tempfile.TemporaryDirectory() as copy:
        for name in (STORE, LOG):
            if (folder / name).exists():
                shutil.copy(folder / name, copy)
        with closing(sqlite3.connect(Path(copy) / STORE)) as store:
            return dict(store.execute("SELECT key, value FROM settings"))


def write_settings(folder, values):
    with closing(sqlite3.connect(folder / STORE)) as store, store:
        store.executemany("REPLACE INTO settings VALUES (?, ?)", values.items())


def owned_items(settings):
    return set(filter(None, settings.get("getted_items", "").split("#")))


def contents(folder):
    return {str(file.relative_to(folder)): file.read_bytes() for file in folder.rglob("*") if file.is_file()}


def new_folder(test):
    """An empty one that goes with the test."""
    return Path(test.enterContext(tempfile.TemporaryDirectory(prefix="mirel-")))
