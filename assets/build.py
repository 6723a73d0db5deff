#!/usr/bin/env python3
"""Builds the pictures, scenes, sounds and fonts that art/, scenes/ and sound/ define."""

import argparse
import importlib
import sys
from pathlib import Path

from kit import catalog, contact_sheet
from kit.output import Output

SOURCES = Path(__file__).resolve().parent
DEFINING_FOLDERS = ("art", "scenes", "sound")


def import_definitions():
    for folder in DEFINING_FOLDERS:
        for path in sorted((SOURCES / folder).rglob("*.py")):
            importlib.import_module(".".join(path.relative_to(SOURCES).with_suffix("").parts))


def source_stamp():
    """Changes whenever a source file is edited, added or removed."""
    return catalog.digest([(path, path.stat().st_mtime_ns) for path in sorted(SOURCES.rglob("*.py"))])


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=SOURCES.parent / "build-check/bin/res",
                        help="the folder to fill (default: %(default)s)")
    parser.add_argument("--sheet", nargs="+", metavar=("OUT.png", "GLOB"),
                        help="also draw a contact sheet of the pictures whose names match")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    output = Output(arguments.out)
    stamp = source_stamp()
    try:
        if not output.is_current(stamp):
            import_definitions()
            print(f"{output.update(catalog.resources(), stamp)} resources built")
        if arguments.sheet:
            target, *patterns = arguments.sheet
            contact_sheet.write(Path(target), arguments.out, patterns or ["*"])
    except catalog.ResourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
