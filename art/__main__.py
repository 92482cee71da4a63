"""The command line: python3 -m art bake | sheet | strip | list."""

import argparse
import os
import sys
from pathlib import Path

from art.baker.catalogue import discover, select
from art.baker.oven import BakeError, Oven
from art.baker.sheet import contact_sheet
from art.kit.poser import film_strips


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m art", description="Bakes Mirel's assets.")
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--out", type=Path, default=Path("build/assets"), help="the folder of baked assets")
    common.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="subjects baked at once")
    commands = parser.add_subparsers(dest="command", required=True)

    bake = commands.add_parser("bake", parents=[common], help="bake what has changed")
    bake.add_argument("names", nargs="*", metavar="SUBJECT", help="a name, a prefix or a glob; all by default")

    sheet = commands.add_parser("sheet", parents=[common], help="draw a contact sheet, baking first")
    sheet.add_argument("names", nargs="+", metavar="SUBJECT|GLOB", help="subjects, or globs of baked files")
    sheet.add_argument("-o", "--output", type=Path, required=True, help="the picture to write")
    sheet.add_argument("--cell", type=int, help="the longest side of one picture on the sheet")
    sheet.add_argument("--only", default="*", metavar="GLOB", help="show only such files, as in '*.json'")
    sheet.add_argument("--hidden", action="store_true", help="show the hidden nodes of layouts too")

    strip = commands.add_parser("strip", parents=[common], help="draw film strips of a baked skeleton")
    strip.add_argument("skeleton", help="its path among the assets, without an extension")
    strip.add_argument("animations", nargs="*", metavar="ANIMATION", help="one row each; all by default")
    strip.add_argument("-o", "--output", type=Path, required=True, help="the picture to write")
    strip.add_argument("--frames", type=int, default=10, help="poses in a row")
    strip.add_argument("--skin", default="default")

    commands.add_parser("list", help="name every subject")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    if arguments.command == "strip":
        try:
            film = film_strips(
                arguments.out / arguments.skeleton, arguments.animations, arguments.frames, arguments.skin
            )
        except (FileNotFoundError, LookupError) as error:
            raise BakeError(error) from error
        film.save(arguments.output)
        return

    subjects = discover()
    if arguments.command == "list":
        print("\n".join(subject.name for subject in subjects))
        return

    oven = Oven(arguments.out, subjects, arguments.jobs, os.environ.get("MIREL_BAKE_CACHE"))
    if arguments.command == "bake":
        for name in arguments.names:
            if not select(subjects, [name]):
                raise BakeError(f"no subject is called {name}")
        oven.bake(select(subjects, arguments.names) if arguments.names else subjects)
        return

    chosen = select(subjects, arguments.names)
    oven.bake(chosen)
    files = [arguments.out / file for subject in chosen for file in oven.files_of(subject.name)]
    files += [file for name in arguments.names for file in sorted(arguments.out.glob(name))]
    files = [file for file in files if file.match(arguments.only)]
    contact_sheet(files, arguments.out, arguments.cell, arguments.hidden).save(arguments.output)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(f"art: {error}")
