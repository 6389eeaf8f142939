#!/usr/bin/env python3
"""Fails when a file of one room of src/ includes a room above it.

Usage: check_layers.py SOURCE_FOLDER

Rooms are the folders of src/ named below. A quoted include with a folder ("panels/x.h") names a
room; an include of a Qt header (<QWidget>, <QtDBus/...>) names "Qt". Each room may include
itself and the rooms in its row, no others; a file outside every room, or an include of a folder
that is no room, fails as well, so that a new folder finds its place in the table.
"""

import pathlib
import re
import sys

BASE = {"platform/base"}
NO_QT_PLATFORM = BASE | {"platform/format", "platform/system"}
QT_PLATFORM = BASE | {"platform/format", "platform/system", "platform/style", "platform/desktop"}

ALLOWED = {
    "app": {"menubar", "panels", "state", "usage", "platform/statusitem", "Qt"} | QT_PLATFORM,
    "fetch": {"usage", "platform/http"} | NO_QT_PLATFORM,
    "menubar": {"panels", "state", "usage", "platform/statusitem", "Qt"} | QT_PLATFORM,
    "panels": {"state", "usage", "Qt"} | QT_PLATFORM,
    "state": {"usage"} | NO_QT_PLATFORM,
    "usage": NO_QT_PLATFORM,
    "platform/statusitem": {"Qt"} | QT_PLATFORM,
    "platform/desktop": {"Qt"} | BASE,
    "platform/style": {"Qt"} | BASE,
    "platform/http": BASE,
    "platform/system": BASE,
    "platform/format": BASE,
    "platform/base": set(),
}

SOURCE_SUFFIXES = {".h", ".cpp"}
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
QT_HEADER = re.compile(r"^Qt?[A-Z]")


def room_of(path: str):
    """The room a path relative to src/ lies in, the deepest that fits; None for none."""
    for room in sorted(ALLOWED, key=len, reverse=True):
        if path.startswith(room + "/"):
            return room
    return None


def included_rooms(line: str):
    """The room an #include line names, if any: a room's name, "Qt", or "?folder" for a folder
    that is no room."""
    quoted = QUOTED.match(line)
    if quoted:
        target = quoted.group(1)
        if "/" not in target:
            return None  # beside the file, or generated for it (this_build.h)
        return room_of(target) or "?" + target.rsplit("/", 1)[0]
    angled = ANGLED.match(line)
    if angled and QT_HEADER.match(angled.group(1)):
        return "Qt"
    return None


def violations(source: pathlib.Path):
    for path in sorted(source.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(source).as_posix()
        room = room_of(relative)
        if room is None:
            yield f"{relative}: lies in no room of the table"
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            target = included_rooms(line)
            if target is None or target == room or target in ALLOWED[room]:
                continue
            if target.startswith("?"):
                yield f"{relative}:{number}: includes {target[1:]}/, which is no room"
            else:
                yield f"{relative}:{number}: {room} includes {target}: {line.strip()}"


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    found = list(violations(pathlib.Path(arguments[1])))
    for violation in found:
        print(violation)
    if found:
        print(f"{len(found)} include(s) against the layers")
        return 1
    print("every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
