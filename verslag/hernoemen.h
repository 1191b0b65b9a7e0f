// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child renamed or merged by a grown-up (klas/hernoemd.h) in this computer's
// top tens too: every row under the name as it was gets the name it is now.
// Each rename is applied once, in the order they were made: which ones were
// is kept by their fingerprints in `gedaan` (a file beside the top tens), so a
// new child who later types the old name keeps that name in the top ten.
// Runs where nobody waits for it (the writer's thread, as the game opens its
// record): the renames may lie on a network share.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Opslag;
namespace klas {
struct Hernoeming;
}

namespace verslag {

// Renames within one top ten (scores::hernoem): every row's name through `nieuw`.
using Hernoem = std::function<bool(const QString &pad, const std::function<QString(const QString &naam)> &nieuw,
                                   QString *reden)>;

void hernoemInTopTien(const QList<klas::Hernoeming> &hernoemingen, const QStringList &topTien, const QString &gedaan,
                      const Hernoem &hernoem);
// The class's renames as the Opslag's places hold them.
void hernoemInTopTien(const Opslag &opslag, const QStringList &topTien, const QString &gedaan, const Hernoem &hernoem);

} // namespace verslag
