// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's names: typed or pasted by the teacher, kept beside the class's
// settings as namen.txt (UTF-8, one name a line), offered by the name dialog.
//
// Two names are the same child when they differ only in case and in spaces at
// their ends ("Sara", "sara", "Sara "). A list holds each child once, in the
// teacher's order and spelling (the first one written wins), each name of at
// most MaxNaam characters, as the top ten keeps them, and at most MaxNamen of
// them.

#include "klasbestand.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace klas {

inline constexpr qsizetype MaxNaam = 32;
// A class has about 30 children, a combined group twice that.
inline constexpr qsizetype MaxNamen = 100;
// What is read of namen.txt: MaxNamen names of MaxNaam characters fit.
inline constexpr qint64 MaxNamenBytes = 16 * 1024;

// A piece of the teacher's text that is no name of the list, and why (Dutch).
struct Weggelaten {
    QString tekst;
    QString reden;
    friend bool operator==(const Weggelaten &, const Weggelaten &) = default;
};

struct Namen {
    QStringList namen;
    QList<Weggelaten> weggelaten;
};

// The names of a text as a teacher pastes it: one a line, or separated by
// commas, semicolons or tabs (a column or a row of a spreadsheet); each
// trimmed, empty ones skipped.
Namen namenUit(const QString &tekst);

// What two names of one child have in common: trimmed, composed (é typed as
// e + accent is é), case folded.
QString naamSleutel(const QString &naam);

// The name a child typed in the name dialog: the class's own spelling when it
// matches one of the class's names but for case and spaces at its ends;
// otherwise exactly as typed (spaces and all).
QString naamVoor(const QString &getypt, const QStringList &klasNamen);

// The file: one name a line, UTF-8, LF.
QByteArray naarBestand(const QStringList &namen);

// The class's names from namen.txt (no link followed, at most MaxNamenBytes);
// what is no name is left out, told once in the log. Empty without a file.
QStringList leesNamen(const Plaatsen &plaatsen);
// Saves the names (namenUit's, as the teacher saw them) as namen.txt, whole or
// not at all (see klas::bewaar).
bool bewaarNamen(const Plaatsen &plaatsen, const QStringList &namen, QString *reden = nullptr);

} // namespace klas
