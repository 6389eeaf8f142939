"""Reads the panel of a running Tallyfin through AT-SPI, for the test of its languages (test_languages.py).

Usage: language_tree.py places
       language_tree.py english CATALOGUE_TS

The first form prints each object of the application Tallyfin that is showing on screen, as
"role<TAB>name<TAB>left<TAB>right" in screen coordinates. The second prints each name or
description on screen that holds one of the English source texts of the catalogue's panel
contexts (cut at their placeholders), and exits with 1 if there is one, or if the application is
not on the accessibility bus.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

import pyatspi

PANEL_CONTEXTS = {"Panel", "WindowRow", "PaceRow", "Forecast", "Message"}


def showing(accessible):
    if not accessible.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield accessible
    for child in accessible:
        if child is not None:
            yield from showing(child)


def objects():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Tallyfin":
            for window in application:
                if window is not None:
                    yield from showing(window)
            return
    sys.exit(1)


def english_fragments(catalogue):
    fragments = set()
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.find("name").text not in PANEL_CONTEXTS:
            continue
        for message in context.iter("message"):
            source = message.find("source").text or ""
            if source == (message.find("translation").text or ""):
                continue
            for part in re.split(r"%L?\d+|%n", source):
                part = part.strip(" :.")
                if re.search(r"[A-Za-z]{3,}", re.sub(r"\bCodex\b", "", part)):
                    fragments.add(part)
    return fragments


def main():
    if sys.argv[1] == "places":
        for accessible in objects():
            extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(f"{accessible.getRoleName()}\t{accessible.name}\t{extents.x}\t"
                  f"{extents.x + extents.width}")
        return 0
    patterns = [re.compile(r"\b" + re.escape(fragment) + r"\b")
                for fragment in english_fragments(sys.argv[2])]
    found = 0
    for accessible in objects():
        for text in (accessible.name, accessible.description):
            if any(pattern.search(text) for pattern in patterns):
                print(f"English: {accessible.getRoleName()}: {text}")
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
