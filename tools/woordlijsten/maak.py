#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the four word lists of the game in assets/Data from the reviewed lists.

Every word that was ever a candidate for a list stands in beoordeeld/<list>.txt
with its verdict: "in", or "uit" and the reason in a word or two. A list is
exactly its "in" words, in alphabetical order, as Windows-1252 text with CR LF
after every line. Nothing is fetched: the repository holds all the script needs.

Before writing, the script checks the reviewed lists and stops on any fault:
  - a word of letters a-z only, of the list's length, once over all four files;
  - a reason for every "uit";
  - no "in" word on the block list (blokkeerlijst.txt);
  - every "in" word in the Dutch spelling list (Debian's wdutch), or with a
    reason why it stays, e.g. a compound the spelling list does not spell out;
  - as many "in" words as the list must have at least, and no more than the
    game has room for.

  python3 tools/woordlijsten/maak.py [--spelling FILE | --zonder-spelling]
                                     [--uit FOLDER] [--controleer]

--controleer writes nothing and fails when the files in the folder differ from
what the reviewed lists give. --zonder-spelling leaves out the spelling check
(for a machine without wdutch); without it a missing spelling list is a fault.
"""

import argparse
import fnmatch
import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HIER, "..", ".."))
SPELLING = "/usr/share/dict/nederlands"

# (file, shortest, longest, fewest words, room in the game)
LIJSTEN = [
    ("woord7.dat", 7, 7, 1000, 2884),
    ("woord8.dat", 8, 8, 700, 980),
    ("woord9.dat", 9, 9, 600, 880),
    ("woord10-12.dat", 10, 12, 300, 438),
]

WOORD = re.compile(r"[a-z]+")
# Exit code that tells ctest a test was skipped.
OVERGESLAGEN = 77


class Fout(Exception):
    pass


def beoordeeld_pad(map_, lijst):
    return os.path.join(map_, "beoordeeld", lijst.replace(".dat", ".txt"))


def lees_beoordeeld(pad, kortste, langste):
    """[(word, verdict, reason)] of one reviewed file, checked line by line."""
    naam = os.path.relpath(pad, REPO)
    regels, fouten = [], []
    with open(pad, encoding="utf-8") as f:
        for nr, regel in enumerate(f, 1):
            regel = regel.split("#", 1)[0].strip()
            if not regel:
                continue
            delen = regel.split(None, 2)
            woord = delen[0]
            oordeel = delen[1] if len(delen) > 1 else ""
            reden = delen[2].strip() if len(delen) > 2 else ""
            waar = f"{naam}:{nr}: {woord}"
            if not WOORD.fullmatch(woord):
                fouten.append(f"{waar}: not letters a-z only")
            elif not kortste <= len(woord) <= langste:
                fouten.append(f"{waar}: {len(woord)} letters")
            if oordeel not in ("in", "uit"):
                fouten.append(f"{waar}: verdict must be 'in' or 'uit'")
            elif oordeel == "uit" and not reden:
                fouten.append(f"{waar}: 'uit' without a reason")
            regels.append((woord, oordeel, reden))
    woorden = [w for w, _, _ in regels]
    if woorden != sorted(woorden):
        fouten.append(f"{naam}: not in alphabetical order")
    if fouten:
        raise Fout("\n".join(fouten))
    return regels


def lees_blokkade(pad):
    """Plain words are blocked exactly; entries with * or ? are patterns."""
    regels = []
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            regels.extend(regel.split("#", 1)[0].lower().split())
    woorden = {r for r in regels if not any(c in r for c in "*?[")}
    patronen = [r for r in regels if r not in woorden]
    # One expression for all patterns; its groups tell which one matched.
    alle = re.compile("|".join(f"({fnmatch.translate(p)})" for p in patronen)
                      or "(?!)")

    def geblokt(woord):
        if woord in woorden:
            return woord
        m = alle.match(woord)
        return patronen[m.lastindex - 1] if m else None
    return geblokt


def bouw(spelling, map_=HIER, soorten=LIJSTEN):
    """{file: sorted "in" words}; raises Fout listing every fault found.

    map_ holds blokkeerlijst.txt and the folder beoordeeld; spelling is a set
    of words, or None to leave the spelling check out."""
    geblokt = lees_blokkade(os.path.join(map_, "blokkeerlijst.txt"))
    lijsten, fouten, gezien = {}, [], {}
    for naam, kortste, langste, minimum, ruimte in soorten:
        pad = beoordeeld_pad(map_, naam)
        try:
            regels = lees_beoordeeld(pad, kortste, langste)
        except Fout as e:
            fouten.append(str(e))
            continue
        binnen = []
        for woord, oordeel, reden in regels:
            if woord in gezien:
                fouten.append(f"{woord}: twice, in {gezien[woord]} and {naam}")
            gezien[woord] = naam
            if oordeel != "in":
                continue
            binnen.append(woord)
            blok = geblokt(woord)
            if blok:
                fouten.append(f"{woord}: 'in' but on the block list ({blok})")
            if spelling is not None:
                if woord not in spelling and not reden:
                    fouten.append(f"{woord}: not in the spelling list and no"
                                  " reason why it stays")
                elif woord in spelling and reden:
                    fouten.append(f"{woord}: in the spelling list, so the"
                                  f" reason '{reden}' is not needed")
        if not minimum <= len(binnen) <= ruimte:
            fouten.append(f"{naam}: {len(binnen)} words 'in', must be"
                          f" {minimum} to {ruimte}")
        lijsten[naam] = sorted(binnen)
    if fouten:
        raise Fout("\n".join(fouten))
    return lijsten


def als_bytes(woorden):
    return "".join(w + "\r\n" for w in woorden).encode("cp1252")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    g = p.add_mutually_exclusive_group()
    g.add_argument("--spelling", default=SPELLING)
    g.add_argument("--zonder-spelling", action="store_true")
    p.add_argument("--uit", default=os.path.join(REPO, "assets", "Data"))
    p.add_argument("--controleer", action="store_true")
    a = p.parse_args()

    spelling = None
    if not a.zonder_spelling:
        if not os.path.isfile(a.spelling):
            print(f"{a.spelling}: no spelling list (apt-get install wdutch)",
                  file=sys.stderr)
            return OVERGESLAGEN if a.controleer else 1
        with open(a.spelling, encoding="utf-8") as f:
            spelling = {r.rstrip("\n") for r in f}

    try:
        lijsten = bouw(spelling)
    except Fout as e:
        print(e, file=sys.stderr)
        return 1

    verschil = False
    for naam, woorden in lijsten.items():
        pad = os.path.join(a.uit, naam)
        inhoud = als_bytes(woorden)
        if a.controleer:
            try:
                with open(pad, "rb") as f:
                    oud = f.read()
            except OSError as e:
                print(f"{pad}: {e.strerror}", file=sys.stderr)
                verschil = True
                continue
            if oud != inhoud:
                oude = set(oud.decode("cp1252").split())
                erbij = sorted(set(woorden) - oude)
                eraf = sorted(oude - set(woorden))
                print(f"{naam} differs from the reviewed list; run maak.py."
                      f" Missing: {' '.join(erbij[:20]) or '-'};"
                      f" not 'in': {' '.join(eraf[:20]) or '-'}",
                      file=sys.stderr)
                verschil = True
        else:
            with open(pad, "wb") as f:
                f.write(inhoud)
        print(f"{naam}: {len(woorden)} words")
    return 1 if verschil else 0


if __name__ == "__main__":
    sys.exit(main())
