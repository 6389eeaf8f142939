"""Checks the README and the pages under docs/ as a reader meets them: every link leads to a
file of the repository (and to a heading there, when it names one), every picture shown is one
that the panel gallery or the desktop checks make, and the README starts with its two commands.

Usage: check_documents.py SOURCE_DIR PANEL_GALLERY
"""

import ast
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

LINK = re.compile(r"(!?)\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML_IMAGE = re.compile(r"<img\b[^>]*\bsrc=\"([^\"]+)\"", re.IGNORECASE)
PICTURE = re.compile(r"\.(png|jpe?g|gif|svg|webp)$", re.IGNORECASE)
# The desktop check and the Xfce test name their pictures in f-strings: f"{desktop_name}-panel.png",
# f"xfce-panel-{scale}x.png".
PYTHON_SAVED_PICTURE = re.compile(r"f\"([\w{}-]+\.png)\"")
DESKTOP_TESTS = ("tests/desktops/test_desktop.py", "tests/app/test_xfce_panel.py")


def prose(text):
    """The text outside fenced code blocks and inline code, line by line."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            yield number, re.sub(r"`[^`]*`", "", line)


def anchors(text):
    """The anchors GitHub gives the headings of a page."""
    found = set()
    for _, line in prose(text):
        heading = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not heading:
            continue
        slug = re.sub(r"[^\w\- ]", "", heading.group(1).strip().lower()).replace(" ", "-")
        anchor, count = slug, 1
        while anchor in found:
            anchor, count = f"{slug}-{count}", count + 1
        found.add(anchor)
    return found


def gallery_pictures(gallery, languages=()):
    """The names of the pictures the gallery makes in English and in each of `languages`."""
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for language in [None, *languages]:
            subprocess.run([gallery, folder] + ([language] if language else []), check=True,
                           env=environment, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        return {path.name for path in Path(folder).glob("*.png")}


def languages_shown(source, documents):
    """The catalogues' languages whose gallery pictures ("panel-full-data-de.png") a page shows."""
    catalogues = [path.stem.removeprefix("tallyfin_")
                  for path in (source / "translations").glob("tallyfin_*.ts")]
    text = "\n".join(document.read_text(encoding="utf-8") for document in documents)
    return sorted(language for language in catalogues if f"-{language}.png" in text)


def name_pattern(text, variables):
    """A regular expression for the file names an f-string such as "{desktop_name}-panel.png"
    stands for; none when it holds a variable of unknown value."""
    pattern = ""
    for token in re.finditer(r"\{(\w+)\}|(.)", text):
        variable, literal = token.groups()
        if variable is not None:
            if variable not in variables:
                return None
            pattern += variables[variable]
        else:
            pattern += re.escape(literal)
    return re.compile(pattern + r"\Z")


def desktop_names(source):
    """The desktops that the desktop check knows: the keys of DESKTOPS in its sessions."""
    tree = ast.parse((source / "tests/desktops/sessions/__init__.py").read_text(encoding="utf-8"))
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign) and any(getattr(target, "id", "") == "DESKTOPS"
                                                for target in node.targets):
            return [key.value for key in node.value.keys]
    return []


def desktop_picture_patterns(source):
    variables = {
        "desktop_name": "(?:" + "|".join(map(re.escape, desktop_names(source))) + ")",
        "scale": "[0-9]+",
    }
    saved_names = []
    for test in DESKTOP_TESTS:
        saved_names += PYTHON_SAVED_PICTURE.findall((source / test).read_text(encoding="utf-8"))
    patterns = []
    for saved in saved_names:
        pattern = name_pattern(saved, variables)
        if pattern is not None:
            patterns.append(pattern)
    return patterns


def main(source, gallery):
    source = Path(source).resolve()
    documents = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    made_by_gallery = gallery_pictures(gallery, languages_shown(source, documents))
    made_by_desktop_checks = desktop_picture_patterns(source)
    if not made_by_gallery or not made_by_desktop_checks:
        print("documents: found no pictures that the gallery or the desktop checks make")
        return 1
    problems = []
    links = 0
    for document in documents:
        text = document.read_text(encoding="utf-8")
        name = document.relative_to(source)
        for number, line in prose(text):
            targets = [(bang == "!", target) for bang, target in LINK.findall(line)]
            targets += [(True, target) for target in HTML_IMAGE.findall(line)]
            for shown, target in targets:
                links += 1
                where = f"{name}:{number}"
                if re.match(r"[a-z][a-z0-9+.-]*:", target, re.IGNORECASE):
                    continue
                path, _, fragment = target.partition("#")
                file = (document.parent / path).resolve() if path else document
                if not file.is_relative_to(source) or file.is_relative_to(source / "build"):
                    problems.append(f"{where}: {target} lies outside the repository")
                    continue
                if not file.exists():
                    problems.append(f"{where}: {target} is no file of the repository")
                    continue
                if fragment and file.suffix == ".md" and \
                        fragment not in anchors(file.read_text(encoding="utf-8")):
                    problems.append(f"{where}: {file.relative_to(source)} has no heading #{fragment}")
                if shown and PICTURE.search(path):
                    picture = file.relative_to(source)
                    if picture.parent == Path("docs/images"):
                        if picture.name not in made_by_gallery:
                            problems.append(f"{where}: the panel gallery makes no {picture.name}")
                    elif picture.parent == Path("docs/images/desktops"):
                        if not any(p.match(picture.name) for p in made_by_desktop_checks):
                            problems.append(f"{where}: no desktop check makes {picture.name}")
                    else:
                        problems.append(f"{where}: {picture} is made by neither the panel "
                                        "gallery nor the desktop checks")

    readme = (source / "README.md").read_text(encoding="utf-8")
    top = readme.split("\n## ", 1)[0]
    block = re.search(r"```[^\n]*\n(.*?)```", top, re.DOTALL)
    commands = [line.split("#")[0].strip() for line in block.group(1).splitlines()] if block else []
    if commands[:2] != ["make run", "make test"]:
        problems.append("README.md does not start with the commands make run and make test")

    for problem in problems:
        print(f"documents: {problem}")
    if problems:
        return 1
    print(f"documents: {links} links in {len(documents)} pages, each to a file and heading "
          "of the repository or to the web")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
