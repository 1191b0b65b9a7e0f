// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its files. Everything is relative to the program's own folder:
// the data folders lie beside it (build folder, portable copy) or, installed, in
// ../share/tuimel. Tunes are looked for under the working directory first.

#include <QString>

class Paden {
public:
    // programmaMap: the folder of the program (QCoreApplication::applicationDirPath()
    // in the game; a fixture folder in tests).
    explicit Paden(QString programmaMap);

    const QString &programmaMap() const { return m_programmaMap; }
    // The folder that holds Beeld, Geluid and Data.
    const QString &gegevensMap() const { return m_gegevensMap; }

    QString beeld(const QString &naam) const;
    QString geluid(const QString &naam) const;
    QString data(const QString &naam) const;

    // A tune: Geluid under the working directory when the file is there, else the
    // game's own Geluid folder (a game started from a menu has the home folder as
    // working directory).
    QString deuntje(const QString &naam) const;

    // The top-ten file: Data beside the program while that folder can be written,
    // else the per-user data folder, seeded from the shipped file.
    QString scoresBestand() const;

private:
    QString m_programmaMap;
    QString m_gegevensMap;
};
