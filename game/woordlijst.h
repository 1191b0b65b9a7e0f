// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word list: its file, a table of fixed capacity and the number of words read
// by the last load. The table is not emptied between loads; entry 0 is never used.
//
// File format: fields end at a comma or a line end (CR LF, lone LF or lone CR);
// leading spaces are skipped, trailing spaces of an unquoted field dropped; a field
// that begins with a double quote runs to the next quote. A blank line gives an
// empty entry; the line end after the last field gives none. Windows-1252, or
// UTF-8 when the file is valid UTF-8 throughout; a byte-order mark is skipped.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Dialogen;
class Paden;
class Toeval;
class QWidget;

class WoordLijst {
public:
    // The game's four lists, for LetterKeuze 1 to 4: file and capacity.
    struct Bestand {
        const char *naam;
        int capaciteit;
    };
    static constexpr std::array<Bestand, 4> Lengtelijsten{
        {{"woord7.dat", 2884}, {"woord8.dat", 980}, {"woord9.dat", 880}, {"woord10-12.dat", 438}}};

    WoordLijst(QString bestand, int capaciteit);

    // The words of the four lists, one list each in the order above, read as an
    // exercise reads them but without its message: a list that cannot be read
    // gives none.
    static QList<QStringList> lengtelijstWoorden(const Paden &paden);

    // Longest entry kept; the rest of a longer field is dropped. The longest list
    // holds words of 12 letters and the answer box takes no more, so 32 leaves
    // room for any hand-made list, while a message that shows the word stays a
    // normal box on the smallest screen.
    static constexpr int MaxWoordLengte = 32;
    // Of a larger file only the start is read: the largest list is about 30 KB,
    // and a full table of the longest entries fits many times over.
    static constexpr qint64 MaxBestandsGrootte = 1024 * 1024;

    // Error codes reported in the message when a list cannot be read.
    enum Fout { BestandOntbreekt = 53, GeenToegang = 75, MapOntbreekt = 76, VoorbijEinde = 62 };

    // Reads the fields of `bytes` into entries 1.. of the table, stopping at the
    // capacity. Returns 0, or VoorbijEinde when the bytes end inside a quoted field
    // (the entries read before it stay, counted).
    int leesUit(QByteArrayView bytes);

    // Reads the list's file from the Data folder; a failure shows the critical
    // message box and keeps what was read.
    void LeesWoorden(const Paden &paden, Dialogen &dialogen, QWidget *ouder);
    // One entry from 1 to AantalWoorden, drawn at random (entry 1 when none were read).
    QString KiesWoord(Toeval &toeval) const;

    QString foutTekst(int code) const;

    const QString bestand;
    const int capaciteit;
    std::vector<QString> Woorden;
    int AantalWoorden = 0;
};
