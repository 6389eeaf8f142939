#!/usr/bin/env python3
"""Fails when a file of one room of src/ includes a room above it.

Usage: check_layers.py SOURCE_FOLDER

Rooms are the folders of src/ named below, and two rooms inside usage/: the credential code
(the sources of the CMake target tallyfin_credentials in usage/CMakeLists.txt, a header going with
the source of its name) and the usage service that holds the token (tallyfin_usage_service). Only
the fetch helper may reach them; the rest of usage/ is the records everyone reads. An include in
quotes or in angle brackets that names a folder ("panels/x.h", <app/app_version.h>, or one with
"../") names a room; an include of a Qt header (<QWidget>, <QtDBus/...>) names "Qt". Each room may
include itself and the rooms in its row, no others; a file outside every room, or a quoted include
of a folder that is no room, fails as well, so that a new folder finds its place in the table. An
include in angle brackets of a folder that is no room is a system header (<sys/stat.h>).
"""

import pathlib
import posixpath
import re
import sys

BASE = {"platform/base"}
NO_QT_PLATFORM = BASE | {"platform/format", "platform/system"}
QT_PLATFORM = BASE | {"platform/format", "platform/system", "platform/style", "platform/desktop"}
CREDENTIALS = "usage/credentials"
USAGE_SERVICE = "usage/service"

ALLOWED = {
    "app": {"menubar", "panels", "state", "usage", "platform/statusitem", "Qt"} | QT_PLATFORM,
    "fetch": {"usage", USAGE_SERVICE, CREDENTIALS, "platform/http"} | NO_QT_PLATFORM,
    "menubar": {"panels", "state", "usage", "platform/statusitem", "Qt"} | QT_PLATFORM,
    "panels": {"state", "usage", "Qt"} | QT_PLATFORM,
    "state": {"usage"} | NO_QT_PLATFORM,
    USAGE_SERVICE: {"usage", CREDENTIALS} | NO_QT_PLATFORM,
    CREDENTIALS: {"usage"} | NO_QT_PLATFORM,
    "usage": NO_QT_PLATFORM,
    "platform/statusitem": {"Qt"} | QT_PLATFORM,
    "platform/desktop": {"Qt"} | BASE,
    "platform/style": {"Qt"} | BASE,
    "platform/http": BASE,
    "platform/system": BASE,
    "platform/format": BASE,
    "platform/base": set(),
}
# The CMake targets of usage/CMakeLists.txt whose files are rooms of their own.
TARGET_ROOMS = {"tallyfin_credentials": CREDENTIALS, "tallyfin_usage_service": USAGE_SERVICE}
FOLDERS = sorted((room for room in ALLOWED if room not in TARGET_ROOMS.values()),
                 key=len, reverse=True)

SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".cpp", ".cc", ".cxx"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
QT_HEADER = re.compile(r"^Qt?[A-Z]")
ADD_LIBRARY = re.compile(r"add_library\(\s*(\S+)([^)]*)\)", re.S)


def target_rooms(source: pathlib.Path):
    """The room of each file stem of usage/ that a target of TARGET_ROOMS builds."""
    rooms = {}
    listing = source / "usage" / "CMakeLists.txt"
    if not listing.is_file():
        return rooms
    for target, arguments in ADD_LIBRARY.findall(listing.read_text(encoding="utf-8")):
        if target in TARGET_ROOMS:
            for word in arguments.split():
                if pathlib.PurePosixPath(word).suffix in SOURCE_SUFFIXES:
                    rooms[pathlib.PurePosixPath(word).stem] = TARGET_ROOMS[target]
    return rooms


class Rooms:
    def __init__(self, source: pathlib.Path):
        self.by_stem = target_rooms(source)

    def of(self, path: str):
        """The room a path relative to src/ lies in, the deepest that fits; None for none."""
        for room in FOLDERS:
            if path.startswith(room + "/"):
                if room == "usage":
                    return self.by_stem.get(pathlib.PurePosixPath(path).stem, room)
                return room
        return None

    def included(self, line: str, including: str):
        """The room an #include line of the file `including` names, if any: a room's name, "Qt",
        or "?folder" for a folder that is no room."""
        found = INCLUDE.match(line)
        if not found:
            return None
        quoted, angled = found.groups()
        target = quoted if quoted is not None else angled
        if QT_HEADER.match(target):
            return "Qt"
        if target.startswith("."):
            target = posixpath.normpath(posixpath.join(posixpath.dirname(including), target))
        elif "/" not in target:
            return None  # beside the file, generated for it (this_build.h), or the system's
        room = self.of(target)
        if room is not None:
            return room
        return "?" + target.rsplit("/", 1)[0] if quoted is not None else None


def violations(source: pathlib.Path):
    rooms = Rooms(source)
    for path in sorted(source.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(source).as_posix()
        room = rooms.of(relative)
        if room is None:
            yield f"{relative}: lies in no room of the table"
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            target = rooms.included(line, relative)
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
