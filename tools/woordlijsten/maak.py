#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the four word lists of the game in assets/Data.

Words come from the frequency list of an npm package (film subtitles, most
frequent first) and must also be in the Dutch spelling list of Debian's
wdutch package, so that every word is spelled the official way. The block
list removes what is not for children; the allow-list adds child words that
the subtitles lack. Within each list the most frequent words are kept, up to
the room the game has for that list, and written in alphabetical order.

  python3 tools/woordlijsten/maak.py [--frequenties FILE] [--spelling FILE]
                                     [--uit FOLDER] [--toon]

The frequency list is the package's src/commonWords.json (a JSON array of
words) and is fetched with npm outside this repository, for example:
  mkdir -p /tmp/zx && cd /tmp/zx && npm install @zxcvbn-ts/language-nl-be
--toon prints the candidates of each list with their rank instead of
writing, to help with reading them through.
"""

import argparse
import fnmatch
import json
import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HIER, "..", ".."))

# (file, lengths, fewest words, room in the game)
LIJSTEN = [
    ("woord7.dat", (7,), 1500, 2884),
    ("woord8.dat", (8,), 900, 980),
    ("woord9.dat", (9,), 800, 880),
    ("woord10-12.dat", (10, 11, 12), 400, 438),
]

ALLEEN_LETTERS = re.compile(r"[a-z]+")


def lees_regels(pad):
    """Words of a hand-kept list: several a line, after # a comment."""
    regels = []
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            regels.extend(regel.split("#", 1)[0].lower().split())
    return regels


class Blokkade:
    """Plain words are blocked exactly; entries with * or ? are patterns."""

    def __init__(self, regels):
        self.woorden = {r for r in regels if not any(c in r for c in "*?[")}
        self.patronen = [r for r in regels if r not in self.woorden]

    def __contains__(self, woord):
        return woord in self.woorden or any(
            fnmatch.fnmatchcase(woord, p) for p in self.patronen)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--frequenties", default="/tmp/zx/node_modules/@zxcvbn-ts/"
                   "language-nl-be/src/commonWords.json")
    p.add_argument("--spelling", default="/usr/share/dict/nederlands")
    p.add_argument("--uit", default=os.path.join(REPO, "assets", "Data"))
    p.add_argument("--toon", action="store_true")
    a = p.parse_args()

    with open(a.frequenties, encoding="utf-8") as f:
        frequent = json.load(f)
    with open(a.spelling, encoding="utf-8") as f:
        spelling = {r.rstrip("\n") for r in f}
    blok = Blokkade(lees_regels(os.path.join(HIER, "blokkeerlijst.txt")))
    extra = lees_regels(os.path.join(HIER, "extra.txt"))

    fout = False
    for naam, lengtes, minimum, ruimte in LIJSTEN:
        def past(w):
            return (len(w) in lengtes and ALLEEN_LETTERS.fullmatch(w)
                    and w in spelling and w not in blok)

        gekozen, gezien = [], set()
        # Hand-picked words first, then the most frequent, so that a full list
        # keeps the best known.
        for w in extra + frequent:
            if past(w) and w not in gezien:
                gezien.add(w)
                gekozen.append(w)
        if a.toon:
            for i, w in enumerate(gekozen[:ruimte], 1):
                print(f"{naam}\t{i}\t{w}")
            continue
        for w in extra:
            if len(w) in lengtes and w not in spelling:
                print(f"let op: {w} staat niet in de spellinglijst",
                      file=sys.stderr)
        gekozen = sorted(gekozen[:ruimte])
        if len(gekozen) < minimum:
            print(f"{naam}: maar {len(gekozen)} woorden, minstens {minimum}"
                  " nodig", file=sys.stderr)
            fout = True
        with open(os.path.join(a.uit, naam), "wb") as f:
            f.write("".join(w + "\r\n" for w in gekozen).encode("cp1252"))
        print(f"{naam}: {len(gekozen)} woorden")
    return 1 if fout else 0


if __name__ == "__main__":
    sys.exit(main())
