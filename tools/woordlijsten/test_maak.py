#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""maak.py's checks on small reviewed lists, and --controleer on a list
changed by hand: every fault must stop the build."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import maak  # noqa: E402

# One list of 7 letters that needs 2 or 3 words.
SOORT = [("woord7.dat", 7, 7, 2, 3)]
SPELLING = {"giraffe", "olifant", "konijnt", "vrolijk", "schaduw"}


def bouw(beoordeeld, blokkade=""):
    with tempfile.TemporaryDirectory() as d:
        os.mkdir(os.path.join(d, "beoordeeld"))
        with open(os.path.join(d, "beoordeeld", "woord7.txt"), "w",
                  encoding="utf-8") as f:
            f.write(beoordeeld)
        with open(os.path.join(d, "blokkeerlijst.txt"), "w",
                  encoding="utf-8") as f:
            f.write(blokkade)
        return maak.bouw(SPELLING, d, SOORT)


class Controles(unittest.TestCase):
    def test_lijst_is_de_woorden_met_in(self):
        self.assertEqual(
            bouw("# kop\ngiraffe   in\nkonijnt   uit  moeilijk\n"
                 "olifant   in\nschaduw   uit  abstract\n"
                 "zeedier   in   samenstelling: zee + dier\n"),
            {"woord7.dat": ["giraffe", "olifant", "zeedier"]})

    def test_elke_fout_houdt_de_bouw_tegen(self):
        gevallen = [
            ("uit zonder reden", "giraffe in\nkonijnt uit\nolifant in\n", "",
             "konijnt: 'uit' without a reason"),
            ("onbekend oordeel", "giraffe ja\nolifant in\n", "",
             "giraffe: verdict"),
            ("te kort", "giraffe in\nkonijn in\nolifant in\n", "",
             "konijn: 6 letters"),
            ("hoofdletter", "Giraffe in\nolifant in\n", "",
             "Giraffe: not letters a-z only"),
            ("niet alfabetisch", "olifant in\ngiraffe in\n", "",
             "not in alphabetical order"),
            ("op de blokkeerlijst", "giraffe in\nolifant in\nvrolijk in\n",
             "*lijk\n", r"vrolijk: 'in' but on the block list \(\*lijk\)"),
            ("buiten de spelling", "giraffe in\nolifant in\nzeedier in\n", "",
             "zeedier: not in the spelling list"),
            ("reden die niet nodig is", "giraffe in samengesteld\nolifant in\n",
             "", "giraffe: in the spelling list"),
            ("te weinig", "giraffe in\nolifant uit volwassen\n", "",
             "1 words 'in', must be 2 to 3"),
            ("te veel", "giraffe in\nkonijnt in\nolifant in\nvrolijk in\n",
             "", "4 words 'in', must be 2 to 3"),
        ]
        for naam, beoordeeld, blokkade, melding in gevallen:
            with self.subTest(naam):
                with self.assertRaisesRegex(maak.Fout, melding):
                    bouw(beoordeeld, blokkade)

    def test_controleer_vindt_een_lijst_die_met_de_hand_is_veranderd(self):
        data = os.path.join(maak.REPO, "assets", "Data")
        with tempfile.TemporaryDirectory() as d:
            for naam, *_ in maak.LIJSTEN:
                shutil.copy(os.path.join(data, naam), d)

            def controleer():
                return subprocess.run(
                    [sys.executable, os.path.join(HIER, "maak.py"),
                     "--controleer", "--zonder-spelling", "--uit", d],
                    capture_output=True, text=True)
            self.assertEqual(controleer().returncode, 0)
            with open(os.path.join(d, "woord9.dat"), "ab") as f:
                f.write(b"verassing\r\n")
            uitslag = controleer()
            self.assertEqual(uitslag.returncode, 1)
            self.assertIn("woord9.dat differs", uitslag.stderr)
            self.assertIn("verassing", uitslag.stderr)


if __name__ == "__main__":
    unittest.main()
