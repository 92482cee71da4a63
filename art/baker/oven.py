"""Brings a folder of assets up to date with the subjects."""

import json
import multiprocessing
import random
import shutil
import sys
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from art.baker.catalogue import fingerprint
from art.kit.subject import SUBJECTS, Output


class BakeError(Exception):
    """A failure to tell the user about, with no need of a traceback."""


class Oven:
    """Keeps one record for each baked subject: its fingerprint and the files that it wrote."""

    def __init__(self, folder, subjects, jobs, cache=None):
        self._folder = folder
        self._known = {subject.name for subject in subjects}
        self._jobs = jobs
        self._cache = Path(cache) if cache else None
        self._ledger = folder / ".baked"
        self._ledger.mkdir(parents=True, exist_ok=True)
        self._records = {path.stem: json.loads(path.read_text()) for path in self._ledger.glob("*.json")}

    def files_of(self, name):
        return self._records[name]["files"]

    def bake(self, subjects):
        for name in self._records.keys() - self._known:
            self._forget(name)
        prints = {subject.name: fingerprint(subject) for subject in subjects}
        stale = [name for name in prints if not self._is_fresh(name, prints[name])]
        # Every old file goes before any new one comes, so that a file can pass from one subject to another.
        for name in stale:
            self._forget(name)

        failed = []
        with tempfile.TemporaryDirectory(dir=self._ledger) as scratch, ProcessPoolExecutor(
            max(1, min(self._jobs, len(stale))), multiprocessing.get_context("fork")
        ) as pool:
            trays = {name: Path(scratch) / prints[name] for name in stale}
            tasks = {pool.submit(_fill_tray, name, trays[name], self._cache): name for name in stale}
            for count, task in enumerate(as_completed(tasks), 1):
                name = tasks[task]
                try:
                    note = task.result()
                    self._serve(name, prints[name], trays[name])
                    print(f"[{count}/{len(stale)}] {name}: {len(self.files_of(name))} files, {note}", flush=True)
                except BakeError as error:
                    print(f"[{count}/{len(stale)}] {name} failed: {error}", file=sys.stderr, flush=True)
                    failed.append(name)
        if failed:
            raise BakeError("could not bake " + ", ".join(sorted(failed)))
        print(f"{len(stale)} baked, {len(prints) - len(stale)} up to date")

    def _is_fresh(self, name, mark):
        record = self._records.get(name)
        return record and record["fingerprint"] == mark and all((self._folder / f).exists() for f in record["files"])

    def _forget(self, name):
        for file in self._records.pop(name, {"files": []})["files"]:
            (self._folder / file).unlink(missing_ok=True)
        (self._ledger / f"{name}.json").unlink(missing_ok=True)

    def _serve(self, name, mark, tray):
        files = sorted(path.relative_to(tray).as_posix() for path in tray.rglob("*") if path.is_file())
        for other, record in list(self._records.items()):
            if shared := set(files) & set(record["files"]):
                if record["fingerprint"] == fingerprint(SUBJECTS[other]):
                    raise BakeError(f"{other} writes {min(shared)} too")
                self._forget(other)
        for file in files:
            (self._folder / file).parent.mkdir(parents=True, exist_ok=True)
            (tray / file).replace(self._folder / file)
        self._records[name] = {"fingerprint": mark, "files": files}
        draft = tray / "record"
        draft.write_text(json.dumps(self._records[name]))
        draft.replace(self._ledger / f"{name}.json")


def _fill_tray(name, tray, cache):
    """Runs in a worker: puts one subject's files into its own folder, which is named by its fingerprint."""
    if cache and (cache / tray.name).is_dir():
        shutil.copytree(cache / tray.name, tray)
        return "from the cache"
    start = time.monotonic()
    tray.mkdir()
    random.seed(name)
    try:
        SUBJECTS[name].make(Output(tray))
    except Exception:
        raise BakeError(traceback.format_exc()) from None
    if cache:
        _keep(tray, cache)
    return f"{time.monotonic() - start:.1f} s"


def _keep(tray, cache):
    """An entry appears whole or not at all, since several checkouts may share one cache."""
    cache.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=cache) as scratch:
        copy = shutil.copytree(tray, Path(scratch) / tray.name)
        try:
            copy.rename(cache / tray.name)
        except OSError:
            if not (cache / tray.name).is_dir():
                raise
