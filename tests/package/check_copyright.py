"""Reads the package's copyright file with Debian's own parser (python3-debian) in its strict
mode, and checks what the parser leaves open: every licence a Files paragraph names has its text,
in that paragraph or in a License paragraph of its own; no License paragraph goes unused; the
project's licence is the one in the repository's LICENSE file, word for word; and nlohmann/json,
which is compiled into both programs, is named with its licence.

Usage: check_copyright.py COPYRIGHT LICENSE
"""

import re
import sys

from debian.copyright import Copyright, LicenseParagraph


def words(text):
    return " ".join(text.split())


def names(synopsis):
    """The licence names of a synopsis such as "GPL-2+ or Expat"."""
    return {name.strip() for name in re.split(r",|\bor\b|\band\b", synopsis) if name.strip()}


def main(copyright_path, license_path):
    problems = []
    with open(copyright_path, encoding="utf-8") as stream:
        copyright = Copyright(stream, strict=True)
    if not copyright.header.upstream_name:
        problems.append("the header names no Upstream-Name")

    texts = {}
    for paragraph in copyright.all_license_paragraphs():
        license = paragraph.license
        if not license.text.strip():
            problems.append(f"the License paragraph of {license.synopsis} has no text")
        texts[license.synopsis] = license.text
    used = set()
    files_paragraphs = list(copyright.all_files_paragraphs())
    for paragraph in files_paragraphs:
        where = " ".join(paragraph.files)
        if not paragraph.copyright or not paragraph.copyright.strip():
            problems.append(f"{where}: no Copyright")
        license = paragraph.license
        if license is None:
            problems.append(f"{where}: no License")
            continue
        for name in names(license.synopsis):
            used.add(name)
            if not license.text.strip() and name not in texts:
                problems.append(f"{where}: the licence {name} has no text")
    for name in texts:
        if name not in used:
            problems.append(f"the License paragraph of {name} is used by no Files paragraph")

    project = [p for p in files_paragraphs if p.files == ("*",)]
    if len(project) != 1:
        problems.append("no single Files: * paragraph for the project")
    else:
        license = project[0].license
        text = license.text if license.text.strip() else texts.get(license.synopsis, "")
        with open(license_path, encoding="utf-8") as stream:
            repository = stream.read()
        permission = repository[repository.find("Permission is hereby granted"):]
        if not permission or words(text) != words(permission):
            problems.append(
                f"the project's licence {license.synopsis} is not the text of {license_path}")

    json = [p for p in files_paragraphs
            if "nlohmann" in " ".join(p.files) and "Niels Lohmann" in (p.copyright or "")]
    if not json:
        problems.append("nlohmann/json, compiled into the programs, is not named")

    for problem in problems:
        print(f"copyright: {problem}")
    if problems:
        return 1
    print(f"copyright: {len(files_paragraphs)} Files paragraphs, licences "
          f"{', '.join(sorted(used))}, each with its text")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
