"""Which subjects there are, and a fingerprint of all that each is made from."""

import ast
import hashlib
import importlib
import importlib.util
from fnmatch import fnmatchcase
from functools import cache
from pathlib import Path

from art.kit.subject import SUBJECTS

ROOT = Path(__file__).resolve().parents[2]


def discover():
    """Imports every module of the package and returns the subjects that they registered."""
    for path in sorted((ROOT / "art").rglob("*.py")):
        if not path.stem.startswith("__"):
            importlib.import_module(".".join(path.relative_to(ROOT).with_suffix("").parts))
    return [SUBJECTS[name] for name in sorted(SUBJECTS)]


def select(subjects, patterns):
    """The subjects that a pattern names in full, by a dotted prefix or as a glob."""
    globs = [glob for pattern in patterns for glob in (pattern, pattern + ".*")]
    return [subject for subject in subjects if any(fnmatchcase(subject.name, glob) for glob in globs)]


def fingerprint(subject):
    """Changes with the subject's module, any module of ours that it imports however indirectly, and its key."""
    digest = hashlib.sha256(f"{subject.name}\0{subject.key()}\0".encode())
    for module in sorted(_closure(subject.module)):
        digest.update(module.encode() + b"\0" + _source_of(module).read_bytes())
    return digest.hexdigest()[:24]


@cache
def _source_of(module):
    stem = ROOT.joinpath(*module.split("."))
    return next((path for path in (stem.with_suffix(".py"), stem / "__init__.py") if path.is_file()), None)


@cache
def _imports_of(module):
    source = _source_of(module)
    parent = module.rpartition(".")[0]
    package = module if source.stem == "__init__" else parent
    names = {parent}
    for node in ast.walk(ast.parse(source.read_bytes())):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), package)
            names.update([base], (f"{base}.{alias.name}" for alias in node.names))
    return {name for name in names if name.split(".")[0] == "art" and _source_of(name)}


def _closure(module):
    found, waiting = set(), {module}
    while waiting:
        found |= waiting
        waiting = {name for importer in waiting for name in _imports_of(importer)} - found
    return found
