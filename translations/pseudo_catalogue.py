#!/usr/bin/env python3
"""Writes the pseudo-language's catalogue, for the tests and the gallery only (never installed).

Usage: pseudo_catalogue.py TEMPLATE_TS OUTPUT_TS

Each text of TEMPLATE_TS (a complete catalogue: its sources are the app's texts) becomes its
source with every letter accented, about 40 % longer and between brackets, "Quit" becoming
"[Qüíţ ōñé]": a text drawn in English was never looked up, a text whose closing bracket is missing
was cut, and the extra length shows which lines cannot take a longer language. Placeholders
("%1", "%n") and the product names stay as they are.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçðéƒĝĥíĵķĺṁñöþʠŕšţüṽŵẋýžÅƁÇÐÉƑĜĤÍĴĶĻṀÑÖÞǪŔŠŢÜṼŴẊÝŽ")
KEPT = re.compile(r"(%L?\d+|%n|Codex|Tallyfin|OpenAI|ChatGPT|QR)")
PADDING = "ōñé ţŵö ţĥŕéé ƒöüŕ ƒîvé šîx šévéñ éîĝĥţ ñîñé ţéñ".split()
GROWTH = 0.4


def pseudo(text):
    parts = KEPT.split(text)
    accented = "".join(part if KEPT.fullmatch(part) else part.translate(ACCENTED)
                       for part in parts)
    extra = round(len(text) * GROWTH)
    padding = []
    while extra > 0:
        word = PADDING[len(padding) % len(PADDING)]
        padding.append(word)
        extra -= len(word) + 1
    return "[" + accented + (" " + " ".join(padding) if padding else "") + "]"


def main(template, output):
    tree = ElementTree.parse(template)
    root = tree.getroot()
    root.set("language", "pseudo")
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for form in list(translation):
            translation.remove(form)
        translation.text = pseudo(source)
    tree.write(output, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
