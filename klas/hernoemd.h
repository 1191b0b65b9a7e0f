// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child renamed, or two children merged, so that a typo at the name dialog
// costs nothing: "Sarra" becomes "Sara", and everything recorded as "Sarra"
// counts as Sara's.
//
// Each computer's records are written by that computer alone, so a rename
// changes no record. It is a line in hernoemd.txt beside the class's settings
// (<klasmap>/hernoemd.txt, without a class folder in the user's data folder):
// when, the name as it was recorded, the name it is now. Whoever reads records
// or top tens reads the names through a NaamKaart; the game, too, for a name
// typed in its dialog after the rename.
//
// Renames apply in the order they were made, each to the names the children
// have at that moment: "Sarra" -> "Sara" and then "Sara" -> "Sara de Vries"
// make both "Sara de Vries"; renaming a child into a name another child has is
// merging the two. A rename applies to all of a name's records, those recorded
// after it too: a child who types the old name again is still the same child.

#include "klasbestand.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace klas {

// A class renames a few children a year; the file stays far below its limit.
inline constexpr qsizetype MaxHernoemingen = 1000;
inline constexpr qint64 MaxHernoemdBytes = 128 * 1024;
// The name as recorded may be anything a child typed; the new one is a name
// as the class's names are (MaxNaam, namen.h).
inline constexpr qsizetype MaxOudeNaam = 256;

struct Hernoeming {
    QDateTime wanneer; // UTC
    QString van;       // the name as recorded (or as a child is called now)
    QString naar;      // the name from then on
    friend bool operator==(const Hernoeming &, const Hernoeming &) = default;
};

// Why `van` cannot be renamed to `naar`; empty when it can. In Dutch.
QString waaromNietHernoemen(const QString &van, const QString &naar);

// The file: one rename a line, "<time, ISO 8601 UTC>\t<van>\t<naar>", UTF-8.
// A line that is no rename is left out (said in `problemen`, in English).
QList<Hernoeming> hernoemingenUit(const QByteArray &bytes, QStringList *problemen = nullptr);
QByteArray naarBestand(const QList<Hernoeming> &hernoemingen);

// The names children have now, from the names recorded.
class NaamKaart {
public:
    NaamKaart() = default;
    explicit NaamKaart(QList<Hernoeming> hernoemingen);

    // The name now of what was recorded as `opgeslagen`; itself when never
    // renamed. A name is renamed by its first MaxNaam characters, as readers
    // show it.
    QString naam(const QString &opgeslagen) const;
    // Every recorded name that is `naam` now (cut to MaxNaam), `naam` itself
    // first when it has not been renamed away; for a reader that asks for one
    // child's records.
    QStringList opgeslagenNamen(const QString &naam) const;
    bool isLeeg() const { return m_kaart.isEmpty(); }

private:
    QHash<QString, QString> m_kaart; // only names that changed
};

// The renames of the class: no link followed, at most MaxHernoemdBytes; a
// file that cannot be read is told once in the log and renames nothing.
QList<Hernoeming> leesHernoemingen(const Plaatsen &plaatsen);
// Adds a rename at `nu`, within a turn at the file (read, add, write whole), so
// that two windows renaming at once lose neither. `reden` in Dutch.
bool hernoem(const Plaatsen &plaatsen, const QString &van, const QString &naar, const QDateTime &nu,
             QString *reden = nullptr);

} // namespace klas
