// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records files the window could not read, said to a teacher: which
// computer each belongs to (from its file name) and why, in plain Dutch. On a
// tab it is one short line (how many, the first few computers) with the rest
// in its tooltip and behind "Details": a class of thirty files that could not
// be read is no wall of text.

#include "lezer.h"

#include <QList>
#include <QString>
#include <QWidget>

class Opslag;
class QLabel;

namespace beheer {

struct Gedeeld;

// The computer a records file belongs to, as a teacher knows it: the host name
// its file name was made from (Opslag::veiligeNaam undone), "deze computer"
// for this computer's own files, the file's own name when it was made some
// other way. Cut to a name's length, never anything that is not text.
QString computerVan(const QString &bestand, const Opslag &opslag);
// Why, in a teacher's words: a clause to follow a colon ("het bestand was bezet ...").
QString waaromNietGelezen(NietGelezen::Soort soort);
// What the teacher can do about it, as a sentence.
QString watTeDoen(NietGelezen::Soort soort);

// The line for a tab: empty when every file was read.
QString nietGelezenRegel(const QList<NietGelezen> &niet, const Opslag &opslag);
// Every file, one a line, with its reason (the line's tooltip).
QString nietGelezenTip(const QList<NietGelezen> &niet, const Opslag &opslag);
// The files grouped by reason, each reason with what to do and where the
// files lie (the details).
QString nietGelezenDetails(const QList<NietGelezen> &niet, const Opslag &opslag);

// The line on a tab, with its "Details" link; hidden while every file was read.
class NietGelezenRegel : public QWidget {
    Q_OBJECT
public:
    explicit NietGelezenRegel(Gedeeld &gedeeld, QWidget *ouder = nullptr);
    void toon(const QList<NietGelezen> &niet);
    // The details, in a message over the window.
    void toonDetails();

private:
    Gedeeld &m_gedeeld;
    QList<NietGelezen> m_niet;
    QLabel *m_tekst = nullptr;
    QLabel *m_details = nullptr;
};

} // namespace beheer
