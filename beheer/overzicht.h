// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One child's overview on paper, for a parent evening or a report: a few A4
// pages in Dutch that say how a period went. A heading (the child, the
// period, when it was made), the chart of every series (drawn by the chart's
// own painting, as the Voortgang tab shows it), the spelling categories worst
// first with what each means, the confusions with examples ("fijn → fein"),
// the words still to practise with what was typed last, and the time
// practised per week. Black and white print reads as well as colour.
//
// It is made in three steps, each without the one after it:
// 1. leesOverzicht: the figures, read from the records once;
// 2. maakOpmaak: where everything goes, page by page, as data. A table row and
//    the chart are never cut by a page break: what does not fit goes to the
//    next page, a table continued there repeats its heading and its column
//    heads, and a section's heading never stands alone at a page's foot;
// 3. tekenOverzicht: the pages painted on any paged device (QPdfWriter, a
//    QPrinter, the print preview).
//
// The layout is in units of a tenth of a point (720 to the inch) on the page,
// its corner at the top left; the fonts are sized in the same units, so the
// measures hold for every device's resolution.

#include "grafiek.h"
#include "lezer.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace beheer {

inline constexpr double kEenhedenPerInch = 720;

// What one child's overview shows.
struct OverzichtGegevens {
    QString kind;
    Periode periode = Periode::VierWeken;
    // The period ends with this day's week.
    QDate vandaag;
    QDateTime gemaakt;
    // The series that began in the period, oldest first.
    QList<ReeksCijfers> reeksen;
    // The period's categories and confusions; the words still to practise now.
    SpellingCijfers spelling;
    // Every week of the period, also those without practice, oldest first;
    // for Alles only the weeks practised.
    QList<WeekTijd> weken;
};

// Reads them for `kind` and the period that ends with the week of `nu`.
OverzichtGegevens leesOverzicht(const Lezer &lezer, const QString &kind, Periode periode, const QDateTime &nu);

// "deze week", "de laatste vier weken", "alles": the period in a sentence.
QString periodeInZin(Periode periode);
// "de laatste vier weken (9 februari t/m 5 maart 2026)".
QString periodeTekst(const OverzichtGegevens &g);
// "45 min", "1 u", "1 u 5 min".
QString tijdTekst(qint64 ms);

// The parts of the overview, in their order on paper.
enum class Onderdeel { Kop, Grafiek, Categorieen, Verwarringen, TeOefenen, Tijd, Voet };

enum class Letter { Titel, Kop, Gewoon, Vet, Klein, Cursief };
// The font of each kind of text, sized in layout units.
QFont letterVoor(Letter letter);

struct OverzichtRegel {
    QString tekst;
    Letter letter = Letter::Gewoon;
};

// A cell of a row, or a text's one cell: its lines as broken to its width.
struct OverzichtCel {
    double links = 0;
    double breedte = 0;
    QList<OverzichtRegel> regels;
    bool rechts = false; // a figure, right-aligned
    // What it says, before it was broken into lines: its paragraphs.
    QStringList alineas;
    // Its paragraphs joined by spaces.
    QString tekst() const;
};

struct OverzichtBlok {
    enum class Soort {
        Titel,    // the overview's heading
        Tekst,    // a line or paragraph
        Kop,      // a section's heading ("… (vervolg)" on the next page)
        TabelKop, // a table's column heads
        Rij,      // a table's row
        Totaal,   // a table's last row that adds the others up
        Grafiek,
        Lijn,     // a rule across the page
        Voet,     // the page's foot: the child and the page number
    };
    Soort soort = Soort::Tekst;
    Onderdeel deel = Onderdeel::Kop;
    QRectF plek;
    QList<OverzichtCel> cellen;
    // The cells' texts.
    QStringList teksten() const;
};

struct OverzichtPagina {
    QList<OverzichtBlok> blokken;
};

struct OverzichtOpmaak {
    QSizeF maat;   // the paper
    QRectF vlak;   // within the margins; the foot lies below it
    GrafiekData grafiek;
    QList<OverzichtPagina> paginas;
};

// Lays the overview out on paper of `papierMm` (A4 unless a printer says
// otherwise).
OverzichtOpmaak maakOpmaak(const OverzichtGegevens &g, QSizeF papierMm = QSizeF(210, 297));

// Paints one page on a painter that draws in layout units.
void tekenPagina(QPainter &p, const OverzichtOpmaak &opmaak, int pagina);
// The pages `van` to `tot` (counted from 1; 0 for the first or the last) on
// `apparaat`, one after the other (the last first when `omgekeerd`), at its
// resolution, from the paper's corner. False when the device cannot be painted on.
bool tekenOverzicht(const OverzichtOpmaak &opmaak, QPagedPaintDevice &apparaat, int van = 0, int tot = 0,
                    bool omgekeerd = false);

// The overview as a PDF file's bytes (A4); empty when it could not be made.
QByteArray overzichtPdf(const OverzichtGegevens &g);
// Writes it to `pad` whole or not at all (an earlier file there stays as it
// was). False with the reason in Dutch ("de map … bestaat niet").
bool bewaarOverzichtPdf(const OverzichtGegevens &g, const QString &pad, QString *reden = nullptr);
// Prints it on `printer` as it is set: its paper, the pages and their order
// chosen in its dialog (the margins are ours). False with the reason in Dutch.
bool drukOverzicht(const OverzichtGegevens &g, QPrinter &printer, QString *reden = nullptr);

// A file name to offer for the overview: "Overzicht Sara 5-3-2026.pdf", with
// nothing of the name that could lead elsewhere or that a file system refuses.
QString overzichtBestandsnaam(const OverzichtGegevens &g);

} // namespace beheer
