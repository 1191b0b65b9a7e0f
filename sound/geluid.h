// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three effects: read whole into memory at every reset of the game form and
// played, while sounds are on, to their end.

#include <QByteArray>
#include <QString>

class Paden;
class WavSpeler;

// The bytes of Geluid/<naam> beside the program, unchanged; empty on any failure
// and for a file too large to be an effect (geluidsbestand::MaxWavGrootte).
QByteArray LaadGeluid(const Paden &paden, const QString &naam);

// The rule every caller applies: with sounds on, play the stored sound and wait
// until it has finished; with sounds off, nothing happens.
void SpeelEffect(WavSpeler &speler, const QByteArray &geluid, bool geluidAan);
