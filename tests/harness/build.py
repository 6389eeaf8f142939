"""What the suites learn of the build tree they test: the file the build writes with the
programs' paths (tests/CMakeLists.txt)."""

import json
import pathlib
from dataclasses import dataclass


@dataclass(frozen=True)
class Build:
    source: pathlib.Path
    folder: pathlib.Path
    version: str
    release_tree: pathlib.Path
    sanitized: bool
    programs: dict

    def program(self, name: str) -> pathlib.Path:
        return pathlib.Path(self.programs[name])


def read_build(settings: pathlib.Path) -> Build:
    values = json.loads(pathlib.Path(settings).read_text())
    return Build(source=pathlib.Path(values["source"]), folder=pathlib.Path(values["build"]),
                 version=values["version"], release_tree=pathlib.Path(values["release_tree"]),
                 sanitized=values["sanitized"], programs=values["programs"])
