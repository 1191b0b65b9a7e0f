// SPDX-License-Identifier: GPL-3.0-or-later
#include "overzicht.h"

#include "eigenlijst.h"
#include "logboek.h"
#include "schijf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace beheer {

namespace {

// Builds a printable overview of one child's practice and sends it to a PDF or a printer.
// leesOverzicht gathers the figures, maakOpmaak turns them into pages of placed blocks, and
// tekenOverzicht paints those pages on a paged device. All layout is in units of kEenhedenPerInch
// to the inch and painting only scales it, so a device's resolution does not move a line or page
// break. Text is measured and drawn with the same fonts from letterVoor, and the two must stay
// equal. Zetter keeps the running height on the page, so parts are added in reading order and the
// feet last.
const QLocale kNl(QLocale::Dutch);

// Millimetres to layout units: 25.4 mm is one inch and gives exactly kEenhedenPerInch.
constexpr double mm(double millimeter)
{
    return millimeter * kEenhedenPerInch / 25.4;
}

// The margins: wide enough for any printer's own, and for a punched hole.
constexpr double kLinks = mm(20);
constexpr double kRechts = mm(18);
constexpr double kBoven = mm(16);
constexpr double kOnder = mm(20);
// The foot's line, within the bottom margin.
constexpr double kVoetBoven = mm(10);
// Within a cell: across, and above and below its lines.
constexpr double kCelRuimte = mm(1.5);
// Counted twice in the height of a row by Zetter::rij, and once by tekenPagina as the step down to
// the first line. Changing it in one place only would push text against a row's edge.
constexpr double kCelMarge = mm(0.9);
// An upper limit: maakOpmaak makes the chart lower when half the printable height is less than
// this.
constexpr double kGrafiekHoogte = mm(64);
// A table of this many rows or fewer is not parted; a longer one takes this
// many rows along with its heading.
constexpr qsizetype kKorteTabel = 6;
constexpr qsizetype kEersteRijen = 3;
// A cell of a table holds at most this many lines (a long word is cut):
// a row always fits on a page.
constexpr int kMeesteRegels = 6;

// The fixed Dutch locale gives "8 maart 2026" whatever language the computer is set to.
QString datum(QDate d)
{
    return kNl.toString(d, QStringLiteral("d MMMM yyyy"));
}

// "2 t/m 8 maart 2026", "23 februari t/m 1 maart 2026", "29 december 2025 t/m 4 januari 2026".
QString bereik(QDate van, QDate tot)
{
    if (van == tot)
        return datum(van);
    // The years are compared before the months, because March 2025 and March 2026 have the same
    // month number and would otherwise lose the first month and year.
    if (van.year() != tot.year())
        return QStringLiteral("%1 t/m %2").arg(datum(van), datum(tot));
    if (van.month() != tot.month())
        return QStringLiteral("%1 t/m %2").arg(kNl.toString(van, QStringLiteral("d MMMM")), datum(tot));
    return QStringLiteral("%1 t/m %2").arg(van.day()).arg(datum(tot));
}

QString procent(double deel)
{
    // 2 of 3 gives 67 %. Rounding can reach the end of the scale: 299 of 300 shows as 100 % though
    // one was wrong. A value outside 0 to 1 is clamped first.
    return QStringLiteral("%1 %").arg(std::lround(std::clamp(deel, 0.0, 1.0) * 100));
}

QString reeksenTekst(int n)
{
    return n == 1 ? QStringLiteral("1 reeks") : QStringLiteral("%1 reeksen").arg(n);
}

// The lines of `tekst` in `letter` within `breedte`: broken between words, a
// word wider than the line broken where it must; at most `hoogstens` lines, the
// last cut with an ellipsis when there is more.
QList<OverzichtRegel> breek(const QString &tekst, Letter letter, double breedte, int hoogstens = kMeesteRegels)
{
    const QFont f = letterVoor(letter);
    QTextLayout opmaak(tekst, f);
    QTextOption optie;
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opmaak.setTextOption(optie);
    opmaak.beginLayout();
    QStringList regels;
    // createLine returns an invalid line once the text is used up. The width has to be set before
    // the start and length are read, because it decides how much text the line takes.
    for (QTextLine r = opmaak.createLine(); r.isValid(); r = opmaak.createLine()) {
        r.setLineWidth(breedte);
        // Trimming drops the space at which a line was broken, which would otherwise count in the
        // width of a right-aligned cell.
        regels << tekst.mid(r.textStart(), r.textLength()).trimmed();
    }
    opmaak.endLayout();
    // Even an empty text yields one line, so an empty cell keeps the height of a line.
    if (regels.isEmpty())
        regels << QString();
    if (regels.size() > hoogstens) {
        regels = regels.first(hoogstens);
        const QFontMetricsF fm(f);
        // The last line kept usually fits by itself, and eliding alone would then show no sign of
        // the lost text. With the ellipsis added first, it is either shown as it is or the line is
        // shortened until an ellipsis fits.
        regels.last() = fm.elidedText(regels.last() + QStringLiteral(" \u2026"), Qt::ElideRight, breedte);
    }
    QList<OverzichtRegel> uit;
    for (const QString &r : std::as_const(regels))
        uit.append({r, letter});
    return uit;
}

double regelHoogte(Letter letter)
{
    // The same spacing tekenPagina uses to step from line to line, so the height reserved for a
    // cell is the height it takes when painted.
    return QFontMetricsF(letterVoor(letter)).lineSpacing();
}

double hoogteVan(const QList<OverzichtRegel> &regels)
{
    double h = 0;
    for (const OverzichtRegel &r : regels)
        h += regelHoogte(r.letter);
    return h;
}

// The `deel` values of one table should add up to 1, as 0.6 + 0.12 + 0.12 + 0.16 do for the
// spelling table; more would run past the right margin.
struct Kolom {
    QString kop;
    double deel = 1; // of the width
    bool rechts = false;
};

// A cell's content before it is broken into lines: paragraphs, each in its letter.
using Inhoud = QList<OverzichtRegel>;

// Places blocks down the pages: what does not fit where the last one ended
// goes to the next page, whole.
class Zetter {
public:
    // Opens the first page at once, so paginas.last() exists for the first block. The printable
    // area in `o` must be filled in beforehand, because the starting height is read from it, and
    // `o` must outlive this object.
    explicit Zetter(OverzichtOpmaak &o)
        : m_o(o)
    {
        nieuwePagina();
    }

    double links() const { return m_o.vlak.left(); }
    double breedte() const { return m_o.vlak.width(); }

    // A text of one cell across the page, laid out from 0.
    OverzichtBlok tekst(OverzichtBlok::Soort soort, Onderdeel deel, const QString &woorden, Letter letter) const
    {
        OverzichtBlok b{soort, deel, {}, {}};
        // The limit of 1000 lines leaves running text in practice uncut, unlike table cells. The
        // unbroken words are stored along with the lines, so OverzichtCel::tekst does not depend
        // on where lines were broken.
        OverzichtCel c{links(), breedte(), breek(woorden, letter, breedte(), 1000), false, {woorden}};
        b.plek = QRectF(links(), 0, breedte(), hoogteVan(c.regels));
        b.cellen << c;
        return b;
    }
    OverzichtBlok lijn(Onderdeel deel) const
    {
        // A block without cells: 3 mm of height, with the line painted halfway down.
        return OverzichtBlok{OverzichtBlok::Soort::Lijn, deel, QRectF(links(), 0, breedte(), mm(3)), {}};
    }

    // A row of a table; each cell's paragraphs broken to its column.
    OverzichtBlok rij(OverzichtBlok::Soort soort, Onderdeel deel, const QList<Kolom> &kolommen,
                      const QList<Inhoud> &inhoud) const
    {
        OverzichtBlok b{soort, deel, {}, {}};
        double x = links();
        double hoogste = 0;
        for (qsizetype i = 0; i < kolommen.size(); ++i) {
            const double w = breedte() * kolommen[i].deel;
            // The padding comes off both sides before the text is broken, so neighbouring columns
            // keep twice kCelRuimte between their texts.
            OverzichtCel c{x + kCelRuimte, w - 2 * kCelRuimte, {}, kolommen[i].rechts, {}};
            // A row with fewer cells than there are columns gets empty ones for the rest, so the
            // columns stay aligned.
            for (const OverzichtRegel &alinea : i < inhoud.size() ? inhoud[i] : Inhoud{}) {
                c.regels << breek(alinea.tekst, alinea.letter, c.breedte);
                c.alineas << alinea.tekst;
            }
            hoogste = std::max(hoogste, hoogteVan(c.regels));
            b.cellen << c;
            x += w;
        }
        // The tallest cell sets the height of the whole row; the other cells start at the same top
        // and leave room below.
        b.plek = QRectF(links(), 0, breedte(), hoogste + 2 * kCelMarge);
        return b;
    }

    // Whether a group of this height fits below what stands on this page.
    bool past(double hoogte) const { return m_y + hoogte <= m_o.vlak.bottom() + 1e-6; }
    // Heights are sums of fractions, so the small tolerance keeps a rounding difference from
    // counting as used space.
    bool bovenaan() const { return m_y <= m_o.vlak.top() + 1e-6; }

    static double groepHoogte(const QList<OverzichtBlok> &groep)
    {
        double hoogte = 0;
        for (const OverzichtBlok &b : groep)
            hoogte += b.plek.height();
        return hoogte;
    }

    // The group (laid out from 0, one below the other) below what stands, or
    // at the top of a new page when it does not fit here.
    void plaats(QList<OverzichtBlok> groep)
    {
        // Taller than a page (on very small paper): one block at a time.
        if (groep.size() > 1 && groepHoogte(groep) > m_o.vlak.height()) {
            // Each call passes one block, and a group of one does not enter this branch, so the
            // recursion goes one level deep.
            for (OverzichtBlok &b : groep)
                plaats({std::move(b)});
            return;
        }
        // At the top of a page a group that does not fit is placed all the same: a new page would
        // offer no more room and leave this one blank.
        if (!past(groepHoogte(groep)) && !bovenaan())
            nieuwePagina();
        for (OverzichtBlok &b : groep) {
            // Blocks come in laid out from 0, and moveTop shifts them without changing their
            // height. The height is added to m_y before the block is moved into the page.
            b.plek.moveTop(m_y);
            m_y += b.plek.height();
            m_o.paginas.last().blokken << std::move(b);
        }
    }
    // Room between two parts; none at the top of a page.
    void ruimte(double hoogte)
    {
        // Limited to the bottom of the printable area, so extra room cannot push the position off
        // the page; the next block that has height then starts a new one.
        if (!bovenaan())
            m_y = std::min(m_y + hoogte, m_o.vlak.bottom());
    }

    // A section: its heading, a line that says what it shows, and a table
    // whose rows are never cut; continued on a new page under the heading
    // "(vervolg)" and the column heads again. Without rows, `leeg` says so.
    void tabel(Onderdeel deel, const QString &kop, const QString &uitleg, const QList<Kolom> &kolommen,
               const QList<QList<Inhoud>> &rijen, const QString &leeg, const QList<Inhoud> &totaal = {})
    {
        using S = OverzichtBlok::Soort;
        ruimte(mm(5));
        QList<Inhoud> koppen;
        for (const Kolom &k : kolommen)
            koppen << Inhoud{{k.kop, Letter::Vet}};
        // Laid out once and copied for every continued page, which works because blocks get their
        // real place only in plaats.
        const OverzichtBlok kopRij = rij(OverzichtBlok::Soort::TabelKop, deel, kolommen, koppen);
        QList<OverzichtBlok> begin{tekst(OverzichtBlok::Soort::Kop, deel, kop, Letter::Kop)};
        if (!uitleg.isEmpty())
            begin << tekst(OverzichtBlok::Soort::Tekst, deel, uitleg, Letter::Cursief);
        // Without rows the column heads and a total are left out too: heading, explanation and the
        // text in `leeg` go down as one group.
        if (rijen.isEmpty()) {
            begin << tekst(OverzichtBlok::Soort::Tekst, deel, leeg, Letter::Gewoon);
            plaats(begin);
            return;
        }
        QList<OverzichtBlok> alle;
        for (const QList<Inhoud> &r : rijen)
            alle << rij(OverzichtBlok::Soort::Rij, deel, kolommen, r);
        // The total counts as a row from here on: six rows and a total make seven, so that table
        // is no longer a short one.
        if (!totaal.isEmpty())
            alle << rij(OverzichtBlok::Soort::Totaal, deel, kolommen, totaal);
        // The heading keeps its column heads and first rows with it; a short
        // table stays whole.
        begin << kopRij;
        // Six rows all go with the heading. Of seven, the first three do and the other four follow
        // one by one below.
        const qsizetype mee = alle.size() <= kKorteTabel ? alle.size() : kEersteRijen;
        for (qsizetype i = 0; i < mee; ++i)
            begin << alle.takeFirst();
        // On small paper what cannot stand together on one page goes on one row at a time.
        while (begin.last().soort != S::TabelKop && begin[begin.size() - 2].soort != S::TabelKop
               && groepHoogte(begin) > m_o.vlak.height())
            alle.prepend(begin.takeLast());
        plaats(begin);
        for (OverzichtBlok &b : alle) {
            // A row that does not fit alone does not fit with two headings above it either, so
            // plaats takes this group to a new page. That is what puts "(vervolg)" at the top.
            if (!past(b.plek.height()))
                plaats({tekst(OverzichtBlok::Soort::Kop, deel, kop + QStringLiteral(" (vervolg)"), Letter::Kop), kopRij,
                        std::move(b)});
            else
                plaats({std::move(b)});
        }
    }

    // The foot of every page, once all pages are known.
    void voeten(const QString &links0)
    {
        // The number of pages goes into every foot, so a page added after this call would have no
        // foot and make the total wrong.
        const qsizetype n = m_o.paginas.size();
        // Halfway between the end of the printable area, 20 mm above the paper's edge, and the
        // line at 10 mm: the foot starts 15 mm from the edge, at 282 mm on A4.
        const double y = m_o.maat.height() - kOnder + (kOnder - kVoetBoven) / 2;
        for (qsizetype i = 0; i < n; ++i) {
            OverzichtBlok b{OverzichtBlok::Soort::Voet, Onderdeel::Voet, {}, {}};
            const double deel = breedte() * 0.75;
            // Three quarters of the width and a single line: a long name is cut with an ellipsis
            // and cannot run into the page number, which has the last quarter.
            b.cellen << OverzichtCel{links(), deel, breek(links0, Letter::Klein, deel, 1), false, {links0}};
            const QString nummer = QStringLiteral("pagina %1 van %2").arg(i + 1).arg(n);
            b.cellen << OverzichtCel{links() + deel, breedte() - deel, {{nummer, Letter::Klein}}, true, {nummer}};
            b.plek = QRectF(links(), y, breedte(), regelHoogte(Letter::Klein));
            m_o.paginas[i].blokken << b;
        }
    }

private:
    // Every new page starts empty at the top of the printable area. The position belongs to the
    // last page only, so earlier pages cannot be added to.
    void nieuwePagina()
    {
        m_o.paginas.append(OverzichtPagina{});
        m_y = m_o.vlak.top();
    }

    OverzichtOpmaak &m_o;
    double m_y = 0;
};

} // namespace

// --- The figures ----------------------------------------------------------------

OverzichtGegevens leesOverzicht(const Lezer &lezer, const QString &kind, Periode periode, const QDateTime &nu)
{
    OverzichtGegevens g;
    g.kind = kind;
    g.periode = periode;
    // Taken from `nu`, not from the clock, so the period, the weeks and the printed moment agree
    // even when midnight passes meanwhile.
    g.vandaag = nu.date();
    g.gemaakt = nu;
    // An invalid begin means there is no lower bound, and every series of the child is kept.
    const QDateTime vanaf = verslag::periodeBegin(periode, g.vandaag);
    for (const ReeksCijfers &r : lezer.reeksen(kind))
        if (!vanaf.isValid() || r.begin >= vanaf)
            g.reeksen << r;
    g.spelling = lezer.spellingCijfers(kind, periode, g.vandaag);
    const QList<WeekTijd> geoefend = lezer.tijdGeoefend(kind, periode, g.vandaag);
    // With no begin there is no first week to fill from, so only weeks with practice are listed.
    if (!vanaf.isValid()) {
        g.weken = geoefend;
        return g;
    }
    // Every week of the period: a week without practice says so too.
    QMap<QDate, WeekTijd> weken;
    // Zero rows, seven days apart, are put in first and the practised weeks then replace those
    // with the same Monday. The begin of the period has to be a Monday itself, or the keys would
    // not meet and weeks would appear twice.
    for (QDate m = vanaf.date(); m <= verslag::maandagVan(g.vandaag); m = m.addDays(7))
        weken.insert(m, WeekTijd{m, 0, 0});
    for (const WeekTijd &w : geoefend)
        weken.insert(w.maandag, w);
    // The map is ordered by date, so the weeks come out oldest first.
    g.weken = QList<WeekTijd>(weken.cbegin(), weken.cend());
    return g;
}

QString periodeInZin(Periode periode)
{
    switch (periode) {
    case Periode::DezeWeek:
        return QStringLiteral("deze week");
    case Periode::VierWeken:
        return QStringLiteral("de laatste vier weken");
    case Periode::Alles:
        break;
    }
    return QStringLiteral("alles");
}

QString periodeTekst(const OverzichtGegevens &g)
{
    const QDateTime vanaf = verslag::periodeBegin(g.periode, g.vandaag);
    if (vanaf.isValid())
        return QStringLiteral("%1 (%2)").arg(periodeInZin(g.periode), bereik(vanaf.date(), g.vandaag));
    // Takes the first series as the oldest. If it is dated after today, std::min makes the range
    // today alone instead of one that runs backwards.
    if (!g.reeksen.isEmpty())
        return QStringLiteral("alles (%1)").arg(bereik(std::min(g.reeksen.first().begin.date(), g.vandaag), g.vandaag));
    // Everything was asked for and nothing was played: there are no dates to show, so the word
    // stands alone.
    return periodeInZin(g.periode);
}

QString tijdTekst(qint64 ms)
{
    // Rounds to the nearest minute and takes negative time as 0: 90 000 ms plus 30 000 is 120 000,
    // so 2 min.
    const qint64 minuten = (std::max<qint64>(0, ms) + 30000) / 60000;
    // Between 1 and 29 999 ms the rounding gives 0, which would look as if there had been no
    // practice.
    if (minuten == 0 && ms > 0)
        return QStringLiteral("minder dan 1 min");
    if (minuten < 60)
        return QStringLiteral("%1 min").arg(minuten);
    // Decided on the rounded minutes, so 3 570 000 ms is 60 minutes and shows as "1 u", not "60
    // min". 5 400 000 ms is 90 minutes and shows as "1 u 30 min".
    if (minuten % 60 == 0)
        return QStringLiteral("%1 u").arg(minuten / 60);
    return QStringLiteral("%1 u %2 min").arg(minuten / 60).arg(minuten % 60);
}

QFont letterVoor(Letter letter)
{
    QFont f;
    // Metric twins of Arial are on every computer the game runs on.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // The same advances on every device: no pixel grid is fitted to.
    f.setHintingPreference(QFont::PreferNoHinting);
    // 100 stands for 10 points. The size is set in pixels because one painter unit is one layout
    // unit here; a size in points would depend on the device's resolution and then be scaled again
    // by tekenOverzicht.
    int tienden = 100;
    switch (letter) {
    case Letter::Titel:
        tienden = 190;
        f.setBold(true);
        break;
    case Letter::Kop:
        tienden = 130;
        f.setBold(true);
        break;
    case Letter::Gewoon:
        break;
    case Letter::Vet:
        f.setBold(true);
        break;
    case Letter::Klein:
        tienden = 85;
        break;
    case Letter::Cursief:
        tienden = 90;
        f.setItalic(true);
        break;
    }
    // A layout unit is a tenth of a point.
    f.setPixelSize(tienden);
    return f;
}

QString OverzichtCel::tekst() const
{
    // Joins the paragraphs as they were given, so words cut off in the painted lines are still in
    // this text.
    return alineas.join(QLatin1Char(' '));
}

QStringList OverzichtBlok::teksten() const
{
    QStringList uit;
    for (const OverzichtCel &c : cellen)
        uit << c.tekst();
    return uit;
}

// --- The layout -------------------------------------------------------------------

OverzichtOpmaak maakOpmaak(const OverzichtGegevens &g, QSizeF papierMm)
{
    OverzichtOpmaak o;
    o.maat = QSizeF(mm(papierMm.width()), mm(papierMm.height()));
    // Must be set before the Zetter is made, which reads the top of this area at once. The foot
    // lies below it, in the bottom margin.
    o.vlak = QRectF(QPointF(kLinks, kBoven), QPointF(o.maat.width() - kRechts, o.maat.height() - kOnder));
    o.grafiek = maakGrafiek(g.reeksen);
    Zetter z(o);
    using S = OverzichtBlok::Soort;

    // The heading.
    int oefeningen = 0;
    int goed = 0;
    for (const ReeksCijfers &r : g.reeksen) {
        oefeningen += r.oefeningen;
        goed += r.goed;
    }
    // Added up from the weeks, and used again for the total under the table of weeks, so the
    // summary and that table show the same time.
    qint64 ms = 0;
    for (const WeekTijd &w : g.weken)
        ms += w.ms;
    // The first form avoids an odd sentence full of zeros. In the second, a period with series but
    // no words gives 0 % and no division by zero.
    const QString samen =
        g.reeksen.isEmpty()
            ? QStringLiteral("In deze periode is er niet gespeeld.")
            : QStringLiteral("In deze periode: %1 met %2, %3 goed; %4 geoefend.")
                  .arg(reeksenTekst(int(g.reeksen.size())),
                       oefeningen == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(oefeningen),
                       procent(oefeningen > 0 ? double(goed) / oefeningen : 0), tijdTekst(ms));
    // Given as one group, so title, period, date and summary stay on one page with the line that
    // closes them, if the paper is tall enough.
    z.plaats({z.tekst(S::Titel, Onderdeel::Kop, QStringLiteral("Tuimel \u2013 overzicht van %1").arg(g.kind), Letter::Titel),
              z.tekst(S::Tekst, Onderdeel::Kop, QStringLiteral("Periode: %1").arg(periodeTekst(g)), Letter::Gewoon),
              z.tekst(S::Tekst, Onderdeel::Kop,
                      QStringLiteral("Gemaakt op %1 om %2.")
                          .arg(kNl.toString(g.gemaakt.date(), QStringLiteral("dddd d MMMM yyyy")),
                               kNl.toString(g.gemaakt.time(), QStringLiteral("HH:mm"))),
                      Letter::Gewoon),
              z.tekst(S::Tekst, Onderdeel::Kop, samen, Letter::Vet), z.lijn(Onderdeel::Kop)});

    // The chart.
    {
        z.ruimte(mm(5));
        // Heading, explanation and chart are gathered and placed together, so the chart does not
        // end up on another page than the text that explains its lines.
        QList<OverzichtBlok> groep{z.tekst(S::Kop, Onderdeel::Grafiek, QStringLiteral("Goed en snel, per reeks"), Letter::Kop)};
        if (g.reeksen.isEmpty()) {
            groep << z.tekst(S::Tekst, Onderdeel::Grafiek, QStringLiteral("In deze periode is er geen reeks gespeeld."),
                             Letter::Gewoon);
        } else {
            // Counts the series without a speed. With 2 such series out of 5 the text explains the
            // bridged gaps in the dashed line; with 5 out of 5 it says there are no speeds at all;
            // with none nothing is added.
            const qsizetype zonder = std::count_if(g.reeksen.cbegin(), g.reeksen.cend(),
                                                   [](const ReeksCijfers &r) { return !r.snelheid; });
            QString uitleg = QStringLiteral(
                "Elke reeks is een punt, de oudste links; onderaan de datum van de dagen waarop gespeeld is. "
                "Doorgetrokken lijn met rondjes: het deel van de woorden dat goed was (links). Gestreepte lijn met "
                "vierkantjes: letters per minuut bij de goede antwoorden (rechts).");
            if (zonder == g.reeksen.size())
                uitleg += QStringLiteral(" In deze periode was er nog geen goed antwoord, dus ook geen letters per minuut.");
            else if (zonder > 0)
                uitleg += QStringLiteral(" Een reeks zonder goed antwoord heeft geen letters per minuut: de gestreepte "
                                         "lijn loopt daar door van de reeks ervoor naar de reeks erna.");
            groep << z.tekst(S::Tekst, Onderdeel::Grafiek, uitleg, Letter::Cursief);
            // The block only reserves the place; the points come from opmaak.grafiek when it is
            // painted. Half the printable height at most leaves room for the heading and
            // explanation on small paper.
            groep << OverzichtBlok{S::Grafiek, Onderdeel::Grafiek,
                                   QRectF(z.links(), 0, z.breedte(), std::min(kGrafiekHoogte, o.vlak.height() / 2)), {}};
        }
        z.plaats(groep);
    }

    // The spelling categories.
    {
        QList<QList<Inhoud>> rijen;
        // Rows follow the order of g.spelling and are not sorted here, while the explanation below
        // promises most mistakes first; that order has to be there already.
        for (const spelling::CategorieTelling &t : g.spelling.categorieen) {
            // 9 right and 3 wrong make 12, so 75 %. A category with neither shows 0 % instead of
            // dividing by zero.
            const int samen0 = t.goed + t.fout;
            rijen << QList<Inhoud>{{{spelling::naam(t.categorie), Letter::Gewoon}, {spelling::uitleg(t.categorie), Letter::Cursief}},
                                   {{QString::number(t.goed), Letter::Gewoon}},
                                   {{QString::number(t.fout), Letter::Gewoon}},
                                   {{procent(samen0 > 0 ? double(t.goed) / samen0 : 0), Letter::Gewoon}}};
        }
        z.tabel(Onderdeel::Categorieen, QStringLiteral("Spelling: soorten woorden"),
                QStringLiteral("Hoe vaak de woorden van elke soort goed en fout gingen; de soort met de meeste "
                               "fouten bovenaan. Een woord kan bij meer soorten horen."),
                {{QStringLiteral("Soort woord"), 0.6}, {QStringLiteral("Goed"), 0.12, true},
                 {QStringLiteral("Fout"), 0.12, true}, {QStringLiteral("Goed %"), 0.16, true}},
                rijen, QStringLiteral("In deze periode zijn er geen woorden gespeeld."));
    }

    // The confusions.
    {
        QList<QList<Inhoud>> rijen;
        // The examples share one cell, so a long list of them is cut after kMeesteRegels lines
        // like any other cell.
        for (const spelling::VerwarringTelling &t : g.spelling.verwarringen)
            rijen << QList<Inhoud>{{{spelling::naam(t.soort), Letter::Gewoon}},
                                   {{QString::number(t.aantal), Letter::Gewoon}},
                                   {{t.voorbeelden.join(QStringLiteral(",  ")), Letter::Gewoon}}};
        z.tabel(Onderdeel::Verwarringen, QStringLiteral("Wat er misging"),
                QStringLiteral("De vergissingen in de foute antwoorden, de meest gemaakte bovenaan, met voorbeelden: "
                               "het woord \u2192 wat er getypt werd."),
                {{QStringLiteral("Vergissing"), 0.34}, {QStringLiteral("Keer"), 0.1, true}, {QStringLiteral("Voorbeelden"), 0.56}},
                rijen, QStringLiteral("Geen foute antwoorden in deze periode."));
    }

    // The words to practise.
    {
        QList<QList<Inhoud>> rijen;
        // These words are not limited to the chosen period, which is why the explanation below
        // says so. An empty laatstGetypt means no answer was given in time.
        for (const GemistWoord &w : g.spelling.teOefenen)
            rijen << QList<Inhoud>{{{w.woord, Letter::Gewoon}},
                                   {{w.laatstGetypt.isEmpty() ? QStringLiteral("(niets: te laat)") : w.laatstGetypt, Letter::Gewoon}}};
        z.tabel(Onderdeel::TeOefenen, QStringLiteral("Woorden om te oefenen"),
                QStringLiteral("Fout getypt of te laat, en daarna nog niet in twee reeksen goed: het laatst gemiste "
                               "woord bovenaan. Zo staat de lijst er nu voor, ook van voor deze periode; het spel "
                               "oefent ze als \u2018mijn missers\u2019."),
                {{QStringLiteral("Woord"), 0.4}, {QStringLiteral("Laatst getypt"), 0.6}}, rijen,
                QStringLiteral("Er zijn nu geen woorden om te oefenen."));
    }

    // The time practised.
    {
        QList<QList<Inhoud>> rijen;
        int reeksen = 0;
        for (const WeekTijd &w : g.weken) {
            reeksen += w.reeksen;
            // weekNumber follows ISO 8601, where a week belongs to the year of its Thursday:
            // Monday 29 December 2025 gives "week 1: 29 december 2025 t/m 4 januari 2026".
            rijen << QList<Inhoud>{
                {{QStringLiteral("week %1: %2").arg(w.maandag.weekNumber()).arg(bereik(w.maandag, w.maandag.addDays(6))),
                  Letter::Gewoon}},
                {{QString::number(w.reeksen), Letter::Gewoon}},
                {{w.ms > 0 ? tijdTekst(w.ms) : QStringLiteral("\u2013"), Letter::Gewoon}}};
        }
        // With one week the total would repeat the only row. The empty list tells Zetter::tabel to
        // add no total.
        const QList<Inhoud> totaal = rijen.size() > 1
                                         ? QList<Inhoud>{{{QStringLiteral("Samen"), Letter::Vet}},
                                                         {{QString::number(reeksen), Letter::Vet}},
                                                         {{tijdTekst(ms), Letter::Vet}}}
                                         : QList<Inhoud>{};
        z.tabel(Onderdeel::Tijd, QStringLiteral("Tijd geoefend per week"),
                g.periode == Periode::Alles
                    ? QStringLiteral("De weken waarin gespeeld is. Alleen de tijd dat er een woord viel telt, "
                                     "niet de meldingen en de pauzes.")
                    : QStringLiteral("Alleen de tijd dat er een woord viel telt, niet de meldingen en de pauzes."),
                {{QStringLiteral("Week"), 0.6}, {QStringLiteral("Reeksen"), 0.18, true}, {QStringLiteral("Tijd"), 0.22, true}},
                rijen, QStringLiteral("In deze periode is er niet geoefend."), totaal);
    }

    // Comes after the last table, once no more pages can be added.
    z.voeten(QStringLiteral("Tuimel \u2013 overzicht van %1, %2").arg(g.kind, periodeInZin(g.periode)));
    return o;
}

// --- Painting ---------------------------------------------------------------------

void tekenPagina(QPainter &p, const OverzichtOpmaak &opmaak, int pagina)
{
    // A page number outside the layout paints nothing, and the painter is left as it was.
    if (pagina < 0 || pagina >= opmaak.paginas.size())
        return;
    using S = OverzichtBlok::Soort;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor zwart(Qt::black);
    const QColor grijs(0x80, 0x80, 0x80);
    // drawText expects the baseline, so the ascent is added to the top of each line. A
    // right-aligned text starts its own width before the cell's right edge, measured with the font
    // it is drawn in.
    const auto cel = [&p](const OverzichtCel &c, double y) {
        for (const OverzichtRegel &r : c.regels) {
            const QFont f = letterVoor(r.letter);
            const QFontMetricsF fm(f);
            p.setFont(f);
            const double x = c.rechts ? c.links + c.breedte - fm.horizontalAdvance(r.tekst) : c.links;
            p.drawText(QPointF(x, y + fm.ascent()), r.tekst);
            y += fm.lineSpacing();
        }
    };
    for (const OverzichtBlok &b : opmaak.paginas[pagina].blokken) {
        // Set again for every block, because the rules below leave a grey or thicker pen behind.
        p.setPen(zwart);
        switch (b.soort) {
        case S::Titel:
        case S::Tekst:
        case S::Kop:
            for (const OverzichtCel &c : b.cellen)
                cel(c, b.plek.top());
            break;
        case S::TabelKop:
        case S::Rij:
        case S::Totaal:
            for (const OverzichtCel &c : b.cellen)
                cel(c, b.plek.top() + kCelMarge);
            // An ordinary row has a thin grey line beneath it. The heavier black line goes under
            // the column heads but above the total, so both times it lies against the rows.
            if (b.soort == S::Rij) {
                p.setPen(QPen(grijs, 4));
                p.drawLine(QLineF(b.plek.bottomLeft(), b.plek.bottomRight()));
            } else {
                p.setPen(QPen(zwart, 8));
                const double y = b.soort == S::TabelKop ? b.plek.bottom() : b.plek.top();
                p.drawLine(QLineF(b.plek.left(), y, b.plek.right(), y));
            }
            break;
        case S::Grafiek:
            tekenGrafiek(p, b.plek.toRect(), opmaak.grafiek, letterVoor(Letter::Klein), zwart, GrafiekStijl{true});
            break;
        case S::Lijn:
            p.setPen(QPen(zwart, 10));
            p.drawLine(QLineF(b.plek.left(), b.plek.center().y(), b.plek.right(), b.plek.center().y()));
            break;
        case S::Voet:
            p.setPen(QPen(grijs, 4));
            // The line lies 1.5 mm above the text of the foot, outside the block's own rectangle.
            p.drawLine(QLineF(b.plek.left(), b.plek.top() - mm(1.5), b.plek.right(), b.plek.top() - mm(1.5)));
            p.setPen(zwart);
            for (const OverzichtCel &c : b.cellen)
                cel(c, b.plek.top());
            break;
        }
    }
    p.restore();
}

bool tekenOverzicht(const OverzichtOpmaak &opmaak, QPagedPaintDevice &apparaat, int van, int tot, bool omgekeerd)
{
    const int n = int(opmaak.paginas.size());
    // `van` and `tot` count from 1, and 0 leaves that side open. With 5 pages, 2 and 9 give
    // indexes 1 to 4. The layout needs at least one page for these limits to be valid; maakOpmaak
    // makes one in every case.
    const int eerste = std::clamp(van > 0 ? van - 1 : 0, 0, n - 1);
    const int laatste = std::clamp(tot > 0 ? tot - 1 : n - 1, eerste, n - 1);
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    for (int k = 0; k <= laatste - eerste; ++k) {
        // begin() already opens the first page, so a new one is asked for only between pages;
        // otherwise the print would start with a blank sheet.
        if (k > 0 && !apparaat.newPage()) {
            p.end();
            return false;
        }
        p.save();
        // Brings layout units to the device's dots. Save and restore surround each page, so the
        // scale is not applied on top of the previous one.
        p.scale(apparaat.logicalDpiX() / kEenhedenPerInch, apparaat.logicalDpiY() / kEenhedenPerInch);
        // With indexes 1 to 4 the reversed order paints 4, 3, 2, 1; the page numbers in the feet
        // stay with their pages.
        tekenPagina(p, opmaak, omgekeerd ? laatste - k : eerste + k);
        p.restore();
    }
    return p.end();
}

QByteArray overzichtPdf(const OverzichtGegevens &g)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        // One dot of the PDF is one layout unit, so the scaling in tekenOverzicht comes to 1.
        pdf.setResolution(int(kEenhedenPerInch));
        // No margins here, because the layout measures its own from the corner of the paper. The
        // A4 size has to match the paper maakOpmaak assumes when no size is given.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Overzicht van %1").arg(g.kind));
        pdf.setCreator(QStringLiteral("Tuimel"));
        // A failure returns an empty array, which bewaarOverzichtPdf takes as the sign that there
        // is nothing to write. The writer's own scope ends before the bytes are returned.
        if (!tekenOverzicht(maakOpmaak(g), pdf))
            return {};
    }
    return bytes;
}

bool bewaarOverzichtPdf(const OverzichtGegevens &g, const QString &pad, QString *reden)
{
    const QByteArray pdf = overzichtPdf(g);
    // The PDF is made in full before the file is touched, so a failure here leaves an existing
    // file alone. `reden` may be null on every path.
    if (pdf.isEmpty()) {
        if (reden)
            *reden = QStringLiteral("het overzicht kon niet gemaakt worden");
        return false;
    }
    const QString map = QFileInfo(pad).absolutePath();
    // Checked first, so a folder with the chosen name gets its own clear reason and not a general
    // one about writing.
    if (QFileInfo(pad).isDir()) {
        if (reden)
            *reden = QStringLiteral("%1 is een map").arg(QDir::toNativeSeparators(pad));
        return false;
    }
    // The system's reasons are English: the grown-up reads what the folder and
    // the disk show, the log keeps the system's words.
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcVerslag) << "Overview not written:" << pad << f.errorString();
        if (reden)
            *reden = schijf::waaromNietGeschreven(map, pdf.size(), QStringLiteral("het bestand kan daar niet gemaakt worden"));
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place only at commit, which is reached
    // only after a complete write. An overview already saved under this name therefore survives a
    // full disk.
    if (f.write(pdf) != pdf.size() || !f.commit()) {
        qCWarning(lcVerslag) << "Overview not written:" << pad << f.errorString();
        f.cancelWriting();
        if (reden)
            *reden = schijf::waaromNietGeschreven(map, pdf.size(), QStringLiteral("de schijf nam het bestand niet aan"));
        return false;
    }
    return true;
}

bool drukOverzicht(const OverzichtGegevens &g, QPrinter &printer, QString *reden)
{
    // Our own margins, from the paper's corner: they are wider than a printer's.
    printer.setFullPage(true);
    // The whole sheet in millimetres, margins included, as the printer is set up. The layout is
    // made anew for it, so page breaks can differ from the A4 PDF.
    const QSizeF papier = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const bool alle = printer.printRange() != QPrinter::PageRange;
    // A printer that reports no paper size gets A4. The zeros for a full print leave both ends of
    // the range open in tekenOverzicht.
    const bool gedrukt = tekenOverzicht(maakOpmaak(g, papier.isEmpty() ? QSizeF(210, 297) : papier), printer,
                                        alle ? 0 : printer.fromPage(), alle ? 0 : printer.toPage(),
                                        printer.pageOrder() == QPrinter::LastPageFirst);
    // The printer's state is looked at as well as the result of painting, since a job can be
    // stopped or fail without a painting call returning false.
    if (!gedrukt || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        qCWarning(lcVerslag) << "Overview not printed on" << printer.printerName() << "state" << printer.printerState();
        if (reden)
            *reden = printer.printerState() == QPrinter::Aborted ? QStringLiteral("het afdrukken is afgebroken")
                                                                 : QStringLiteral("de printer nam het niet aan");
        return false;
    }
    return true;
}

QString overzichtBestandsnaam(const OverzichtGegevens &g)
{
    // Nothing that parts a path, that Windows refuses in a name, or that shows nothing.
    QString naam;
    // Goes by whole code points, so a character that takes two UTF-16 units is kept or replaced as
    // one.
    for (const char32_t c : g.kind.toUcs4()) {
        // The test for below 0x80 comes before the narrowing to char16_t: U+1003A would otherwise
        // shrink to 0x3A and be taken for a colon.
        if (eigenlijst::isOnzichtbaar(c) || c < 0x20 || (c < 0x80 && QStringLiteral("<>:\"/\\|?*").contains(QChar(char16_t(c)))))
            naam += QLatin1Char('_');
        else
            naam += QString::fromUcs4(&c, 1);
    }
    // Windows drops dots and spaces at the end of a name. Both are taken off in one loop, because
    // removing one can uncover the other, as in "a. .".
    while (naam.endsWith(QLatin1Char('.')) || naam.endsWith(QLatin1Char(' ')))
        naam.chop(1);
    naam = naam.trimmed();
    // A name of only dots or spaces has nothing left by now. "A/B." made on 8 March 2026 gives
    // "Overzicht A_B 8-3-2026.pdf", and "..." gives "Overzicht kind 8-3-2026.pdf".
    if (naam.isEmpty())
        naam = QStringLiteral("kind");
    return QStringLiteral("Overzicht %1 %2.pdf").arg(naam, g.gemaakt.date().toString(QStringLiteral("d-M-yyyy")));
}

} // namespace beheer
