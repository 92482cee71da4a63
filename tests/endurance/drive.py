"""Runs mirel-drive, the one that MIREL_DRIVE names or else the optimised one."""

import json
import os
import subprocess
from pathlib import Path

PROGRAM = os.environ.get("MIREL_DRIVE") or str(Path(__file__).parents[2] / "build/release/bin/mirel-drive")

# Several games run side by side here, so the threads of software GL would only get in each other's way. Huge pages
# make the loading of scenes cheaper.
ENVIRONMENT = {"LP_NUM_THREADS": "0", "GLIBC_TUNABLES": "glibc.malloc.hugetlb=1", **os.environ}

# Far longer than any script needs, on any machine: a game that takes this long hangs.
PATIENCE_SECONDS = 900


class Failure(AssertionError):
    pass


class Outcome:
    """What a finished script printed: its last report, and the lines of the game's log."""

    def __init__(self, output, log):
        self.report = json.loads(output.splitlines()[-1])
        self.log = log.splitlines()


def run(lines, *options, before=None):
    """Raises Failure when the game crashes, hangs, leaves the player stuck or misses something."""
    try:
        game = subprocess.run(
            [PROGRAM, *map(str, options)],
            input="\n".join([*lines, "report"]),
            capture_output=True,
            text=True,
            errors="replace",
            env=ENVIRONMENT,
            preexec_fn=before,
            timeout=PATIENCE_SECONDS,
        )
    except subprocess.TimeoutExpired:
        raise Failure("the game hangs") from None
    if game.returncode != 0:
        raise Failure(f"exit code {game.returncode}\n{game.stderr}")

    outcome = Outcome(game.stdout, game.stderr)
    if outcome.report["missing"]:
        raise Failure(f"missing: {outcome.report['missing']}")
    return outcome
