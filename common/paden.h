// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its files, worked out once, when the game starts.
// The data folders (Beeld, Geluid, Data) lie beside the program (build folder,
// portable copy) or, installed, in ../share/tuimel. Tunes are looked for under
// the working directory first.
//
// The game writes only the top ten, and never where it is installed: a copy
// that keeps its top ten beside itself says so with the file draagbaar.txt
// beside the program (the build lays one there). Every other game keeps it in
// the user's own data folder ($XDG_DATA_HOME/tuimel).

#include <QString>

class Paden {
public:
    // programmaMap: the folder of the program (QCoreApplication::applicationDirPath()
    // in the game; a fixture folder in tests).
    explicit Paden(QString programmaMap);

    // The file beside the program that makes a copy portable.
    static QString draagbaarMerk();

    const QString &programmaMap() const { return m_programmaMap; }
    // The folder that holds Beeld, Geluid and Data.
    const QString &gegevensMap() const { return m_gegevensMap; }
    // Whether the top ten lies beside the program.
    bool draagbaar() const { return m_draagbaar; }

    QString beeld(const QString &naam) const;
    QString geluid(const QString &naam) const;
    QString data(const QString &naam) const;

    // A tune: Geluid under the working directory when the file is there, else the
    // game's own Geluid folder (a game started from a menu has the home folder as
    // working directory).
    QString deuntje(const QString &naam) const;

    // The top-ten file the game writes: Data/scores1.dat of a portable copy, else
    // scores1.dat in the user's data folder (made by the first write).
    const QString &scoresBestand() const { return m_scoresBestand; }
    // The file a top ten written to `schrijfPad` is read from: that file once it
    // exists; before that, for the game's own top ten, a scores1.dat shipped in
    // Data (an administrator's starting table).
    QString scoresLeesBestand(const QString &schrijfPad) const;
    QString scoresLeesBestand() const { return scoresLeesBestand(m_scoresBestand); }
    // A file beside the top ten (the top ten of a grown-up's own list).
    QString naastScores(const QString &bestandsnaam) const;

private:
    QString m_programmaMap;
    QString m_gegevensMap;
    bool m_draagbaar = false;
    QString m_scoresBestand;
    QString m_meegeleverd;
};
