// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"
#include "categorie.h"
#include "database.h"
#include "verwarring.h"

#include <QHash>
#include <QSqlQuery>
#ifdef Q_OS_WIN
#include <QThreadStorage>
#endif

#include <array>
#include <cstdio>
#include <limits>

namespace verslag {

namespace {
// One T for each thread that asks, `Soort` telling apart two of one type.
// MinGW's thread_local frees an object's storage before its destructor runs
// as the thread ends (the export's thread did, and the heap broke): on
// Windows Qt's own storage for a thread holds it, and deletes it itself.
template <typename T, int Soort = 0>
T &vanDezeDraad()
{
#ifdef Q_OS_WIN
    // Each pair of T and Soort is an instantiation of its own, so Tijden 1 (csvRegel) and Tijden 2
    // (exportRegel) are separate objects even within one thread. No lock is needed, because a
    // thread reaches only its own copy.
    static QThreadStorage<T *> opslag;
    if (!opslag.hasLocalData())
        opslag.setLocalData(new T);
    return *opslag.localData();
#else
    thread_local T t;
    return t;
#endif
}
// The columns as the records hold them.
const QStringList kKoppen = oefeningKolommen().split(QStringLiteral(", "));
// Only the export's CSV has these two, after kKoppen. uitCsv accepts a header with or without
// them.
const QStringList kSpellingKoppen{QStringLiteral("categorie"), QStringLiteral("verwarring")};
// The sixteen names stand in the order in which regel lists the fields of the Dutch sheet; the two
// lists must change together.
const QStringList kNederlandseKoppen{
    QStringLiteral("datum"),       QStringLiteral("tijd"),          QStringLiteral("speler"),
    QStringLiteral("lijst"),       QStringLiteral("woord"),         QStringLiteral("antwoord"),
    QStringLiteral("oordeel"),     QStringLiteral("duur (s)"),      QStringLiteral("toetsen"),
    QStringLiteral("snel"),        QStringLiteral("reeks"),         QStringLiteral("begin reeks (datum)"),
    QStringLiteral("begin reeks (tijd)"), QStringLiteral("computer"), QStringLiteral("categorie"),
    QStringLiteral("verwarring")};
const QByteArray kBom = "\xEF\xBB\xBF";

// A field between `scheiding`s (a comma, or a Dutch sheet's semicolon).
QString veld(const QString &tekst, QChar scheiding = QLatin1Char(','))
{
    // Only the separator in use forces quotes: "4,5" is quoted between commas but stays bare
    // between semicolons.
    const bool aanhalen = tekst.contains(scheiding) || tekst.contains(QLatin1Char('"'))
                          || tekst.contains(QLatin1Char('\n')) || tekst.contains(QLatin1Char('\r'))
                          || (!tekst.isEmpty() && (tekst.front().isSpace() || tekst.back().isSpace()));
    if (!aanhalen)
        return tekst;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too: a"b becomes "a""b".
    QString t = tekst;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Text a spreadsheet would take for a formula gets an apostrophe in front.
QString tekstVeld(const QString &tekst, QChar scheiding = QLatin1Char(','))
{
    // The apostrophe is in the list itself, so that taking one off on reading is always right: 't
    // becomes ''t in the file and 't again in tekstTerug. It goes on before veld quotes, so =a,b
    // is written as "'=a,b".
    static const QString gevaarlijk = QStringLiteral("=+-@\t\r'");
    if (!tekst.isEmpty() && gevaarlijk.contains(tekst.front()))
        return veld(QLatin1Char('\'') + tekst, scheiding);
    return veld(tekst, scheiding);
}

// Undoes tekstVeld once csvVelden has undone the quotes. It takes off one apostrophe at most.
QString tekstTerug(const QString &veld)
{
    return veld.startsWith(QLatin1Char('\'')) ? veld.mid(1) : veld;
}

QString lokaleTijd(const QDateTime &tijd)
{
    const QDateTime lokaal = tijd.toLocalTime();
    // A date in plain local time prints without an offset; fixing it to its own offset first makes
    // toString add one, such as +01:00. An offset of zero prints as Z, which schrijf below has to
    // match.
    return lokaal.toOffsetFromUtc(lokaal.offsetFromUtc()).toString(Qt::ISODateWithMs);
}
} // namespace

namespace {
// Local time with its offset, as lokaleTijd writes it, from a stored UTC time
// "yyyy-MM-ddTHH:mm:ss.zzzZ". The offset is the same all through a quarter of an
// hour (no zone changes it at another moment); where it is not, or the text is
// not of that form, Qt works it out.
class Tijden {
public:
    // Reads the text into milliseconds since 1970, looks up the offset of that quarter of an hour
    // and writes the local time without Qt's time zone code. Both ways round give up to
    // lokaleTijd, so the result must stay identical to what that writes.
    QString lokaal(const QString &opgeslagen)
    {
        qint64 ms = 0;
        if (!ontleed(opgeslagen, ms))
            return lokaleTijd(tijdUitTekst(opgeslagen));
        constexpr qint64 kKwartier = 15 * 60 * 1000;
        // Rounds down, also before 1970: -1 ms gives quarter -1, where plain division would give 0
        // and mix it with the first quarter after 1970.
        const qint64 vak = ms >= 0 ? ms / kKwartier : -((-ms + kKwartier - 1) / kKwartier);
        // The rows of thirty computers come interleaved, each with its series'
        // start: a few quarters at a time, each worked out once (the system's
        // local time looks at its time zone file at every call).
        Vak &v = m_vakken[std::size_t(quint64(vak) % m_vakken.size())];
        // Quarters that lie a multiple of 256 apart (64 hours) share a place, so the stored number
        // decides whether the offset belongs to this one; if not, the newcomer overwrites it.
        if (v.vak != vak) {
            const int begin = afwijking(vak * kKwartier);
            v.vak = vak;
            // The offset is asked at the first and the last millisecond of the quarter. When they
            // differ, the clock changes inside it and no single offset holds, so every time in
            // that quarter goes through Qt.
            v.afwijking = begin == afwijking(vak * kKwartier + kKwartier - 1) ? begin : kOnbekend;
        }
        if (v.afwijking == kOnbekend)
            return lokaleTijd(tijdUitTekst(opgeslagen));
        return schrijf(ms, v.afwijking);
    }

private:
    // The smallest int cannot be a real offset, so it can mark a quarter without one; 0 could not,
    // since that is UTC itself.
    static constexpr int kOnbekend = std::numeric_limits<int>::min();

    // Seconds to add to UTC for local time at this moment, negative west of Greenwich.
    static int afwijking(qint64 ms)
    {
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().offsetFromUtc();
    }

    // Reads n ASCII digits from position `van`. The caller must have checked the length, as no
    // bounds are tested here. Signs, spaces and digits of other scripts are refused.
    static bool cijfers(const QString &t, int van, int n, int &uit)
    {
        uit = 0;
        for (int i = van; i < van + n; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            uit = uit * 10 + int(c - u'0');
        }
        return true;
    }

    static bool ontleed(const QString &t, qint64 &ms)
    {
        // The length is tested first, which keeps every at() here and in cijfers within the text.
        if (t.size() != 24 || t.at(4) != u'-' || t.at(7) != u'-' || t.at(10) != u'T' || t.at(13) != u':'
            || t.at(16) != u':' || t.at(19) != u'.' || t.at(23) != u'Z')
            return false;
        int j, m, d, u, mi, s, z;
        if (!cijfers(t, 0, 4, j) || !cijfers(t, 5, 2, m) || !cijfers(t, 8, 2, d) || !cijfers(t, 11, 2, u)
            || !cijfers(t, 14, 2, mi) || !cijfers(t, 17, 2, s) || !cijfers(t, 20, 3, z))
            return false;
        const QDate dag(j, m, d);
        // QDate refuses days such as 30 February. Whatever is refused here is not lost: lokaal
        // hands the text to Qt instead.
        if (j < 1000 || !dag.isValid() || u > 23 || mi > 59 || s > 59)
            return false;
        // 2440588 is the Julian day number of 1 January 1970, so the difference counts days since
        // then. 1970-01-02T00:00:01.500Z gives 1 * 86400000 + 1500 = 86401500.
        ms = (dag.toJulianDay() - 2440588) * 86400000LL + u * 3600000LL + mi * 60000LL + s * 1000LL + z;
        return true;
    }

    static QString schrijf(qint64 ms, int afwijking)
    {
        const qint64 lokaal = ms + qint64(afwijking) * 1000;
        qint64 dagen = lokaal / 86400000LL;
        qint64 rest = lokaal % 86400000LL;
        // Division rounds towards zero, so a moment before 1970 leaves a negative rest. For -1 ms
        // the day goes from 0 to -1 and the rest becomes 86399999: 23:59:59.999 on 31 December
        // 1969.
        if (rest < 0) {
            rest += 86400000LL;
            --dagen;
        }
        const QDate dag = QDate::fromJulianDay(dagen + 2440588);
        // The offset can push a time over the edge of the four-digit years: 9999-12-31T23:30Z at
        // +01:00 falls in the year 10000. Qt writes those.
        if (dag.year() < 1000 || dag.year() > 9999)
            return lokaleTijd(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
        char buf[40];
        const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", dag.year(), dag.month(),
                                    dag.day(), int(rest / 3600000), int(rest / 60000 % 60), int(rest / 1000 % 60),
                                    int(rest % 1000));
        QString uit = QString::fromLatin1(buf, n);
        if (afwijking == 0)
            return uit + QLatin1Char('Z');
        // The sign is written apart, so hours and minutes are taken from the absolute value: -5400
        // seconds gives 1 and 90 % 60 = 30, "-01:30".
        const int a = afwijking < 0 ? -afwijking : afwijking;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", afwijking < 0 ? '-' : '+', a / 3600, a / 60 % 60);
        return uit + QLatin1String(buf);
    }

    // The starting number matches no quarter that ontleed can yield, so a place is always filled
    // before its offset is used.
    struct Vak {
        qint64 vak = std::numeric_limits<qint64>::min();
        int afwijking = kOnbekend;
    };
    std::array<Vak, 256> m_vakken{};
};
} // namespace

// Takes the columns by position, 0 to 11, in the order of kKoppen. A row that follows another of
// the same series reuses the converted start and skips the conversion altogether.
QByteArray csvRegel(const QSqlQuery &q)
{
    Tijden &tijden = vanDezeDraad<Tijden, 1>();
    auto &begin = vanDezeDraad<std::pair<QString, QString>, 1>(); // a series' start, stored and local
    const QString reeksBegin = q.value(10).toString();
    if (reeksBegin != begin.first)
        begin = {reeksBegin, tijden.lokaal(reeksBegin)};
    // The row is not taken at its word: an unreadable verdict counts as Fout, and the duration and
    // the number of keys are held within their bounds.
    const QStringList velden{
        tijden.lokaal(q.value(0).toString()),
        tekstVeld(q.value(1).toString()),
        tekstVeld(q.value(2).toString()),
        tekstVeld(q.value(3).toString()),
        tekstVeld(q.value(4).toString()),
        tekstVeld(oordeelTekst(oordeelUitTekst(q.value(5).toString()).value_or(Oordeel::Fout))),
        QString::number(qBound<qint64>(0, q.value(6).toLongLong(), kLangsteDuurMs)),
        QString::number(qBound(0, q.value(7).toInt(), 1000000)),
        q.value(8).toInt() != 0 ? QStringLiteral("ja") : QStringLiteral("nee"),
        tekstVeld(q.value(9).toString()),
        begin.second,
        tekstVeld(q.value(11).toString()),
    };
    return (velden.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

// Goes once at the start of a file, before the lines of csvRegel; the line for the export with its
// two extra columns comes from exportKop.
QByteArray csvKop()
{
    return kBom + (kKoppen.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

// The twelve fields follow kKoppen, and uitCsv reads them back by the same positions.
QByteArray csvRegel(const Oefening &o)
{
    const QStringList velden{
        lokaleTijd(o.tijd),
        tekstVeld(o.speler),
        tekstVeld(o.lijst),
        tekstVeld(o.woord),
        tekstVeld(o.antwoord),
            tekstVeld(oordeelTekst(o.oordeel)),
        QString::number(o.duurMs),
        QString::number(o.toetsen),
        o.snel ? QStringLiteral("ja") : QStringLiteral("nee"),
        tekstVeld(o.reeks),
        lokaleTijd(o.reeksBegin),
        tekstVeld(o.computer),
    };
    return (velden.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

namespace {
// The spelling of one exercise, worked out once per word (and per wrong
// answer) a thread meets; a few thousand words fill a year's export.
struct SpellingVan {
    // One object lives in each thread, through vanDezeDraad in regel, so the hashes need no lock.
    QHash<QString, QString> categorieen;
    QHash<QString, QString> verwarringen;

    QString categorie(const QString &woord)
    {
        // Emptying the whole hash bounds the memory without keeping track of age; words that come
        // again are simply worked out anew. The results are returned by value, so a text handed
        // out earlier survives this.
        if (categorieen.size() > 20000)
            categorieen.clear();
        auto it = categorieen.constFind(woord);
        if (it == categorieen.constEnd())
            it = categorieen.insert(woord, spelling::sleutels(spelling::categorieen(woord)));
        return *it;
    }
    QString verwarring(const QString &woord, const QString &antwoord, Oordeel oordeel)
    {
        // Tested before the cache, so right answers and words that fell through take no room in
        // it.
        if (oordeel != Oordeel::Fout)
            return {};
        if (verwarringen.size() > 20000)
            verwarringen.clear();
        // The control character between them keeps pairs apart that would otherwise join to the
        // same key, such as "ab" with "c" and "a" with "bc".
        const QString sleutel = woord + QChar(0x1f) + antwoord;
        auto it = verwarringen.constFind(sleutel);
        if (it == verwarringen.constEnd())
            it = verwarringen.insert(sleutel, spelling::sleutels(spelling::verwarringen(woord, antwoord)));
        return *it;
    }
};

// A field between semicolons.
QString nlVeld(const QString &tekst)
{
    return veld(tekst, QLatin1Char(';'));
}

QString nlTekst(const QString &tekst)
{
    return tekstVeld(tekst, QLatin1Char(';'));
}

// "2024-03-11T09:15:02.345+01:00" as its date and its time to the second.
std::pair<QString, QString> datumEnTijd(const QString &lokaal)
{
    // Text of another form is not cut up: it goes whole into the date column and the time stays
    // empty.
    if (lokaal.size() < 19 || lokaal.at(10) != QLatin1Char('T'))
        return {lokaal, QString()};
    return {lokaal.left(10), lokaal.mid(11, 8)};
}

QString seconden(qint64 ms)
{
    // The remainder is padded to three digits: 4021 ms must give "4,021", not "4,21". Expects zero
    // or more.
    return QStringLiteral("%1,%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// What every line of the export holds, its times already local.
struct Velden {
    // Already written by lokaleTijd or Tijden; datumEnTijd depends on that form to split it.
    QString tijd;
    QString speler;
    QString lijst;
    QString woord;
    QString antwoord;
    Oordeel oordeel = Oordeel::Fout;
    qint64 duurMs = 0;
    int toetsen = 0;
    bool snel = false;
    QString reeks;
    QString reeksBegin;
    QString computer;
};

// Both forms of exportRegel end here, so an exercise and a database row get their spelling columns
// and layout from the same code.
QByteArray regel(const Velden &v, Indeling indeling)
{
    SpellingVan &spellingVan = vanDezeDraad<SpellingVan>();
    const QString categorie = spellingVan.categorie(v.woord);
    const QString verwarring = spellingVan.verwarring(v.woord, v.antwoord, v.oordeel);
    if (indeling == Indeling::Csv) {
        // The first twelve fields are laid out as in csvRegel, which lets uitCsv read this file
        // too. The times need no quoting or apostrophe, as they begin with a digit and hold no
        // comma.
        const QStringList velden{v.tijd,
                                 tekstVeld(v.speler),
                                 tekstVeld(v.lijst),
                                 tekstVeld(v.woord),
                                 tekstVeld(v.antwoord),
                                 tekstVeld(oordeelTekst(v.oordeel)),
                                 QString::number(v.duurMs),
                                 QString::number(v.toetsen),
                                 v.snel ? QStringLiteral("ja") : QStringLiteral("nee"),
                                 tekstVeld(v.reeks),
                                 v.reeksBegin,
                                 tekstVeld(v.computer),
                                 veld(categorie),
                                 veld(verwarring)};
        return (velden.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    }
    // Splitting drops the milliseconds and the offset, so the Dutch sheet does not tell which of
    // two equal clock times is meant when the clock goes back.
    const auto [datum, tijd] = datumEnTijd(v.tijd);
    const auto [beginDatum, beginTijd] = datumEnTijd(v.reeksBegin);
    const QStringList velden{datum,
                             tijd,
                             nlTekst(v.speler),
                             nlTekst(v.lijst),
                             nlTekst(v.woord),
                             nlTekst(v.antwoord),
                             oordeelTekst(v.oordeel),
                             seconden(v.duurMs),
                             QString::number(v.toetsen),
                             v.snel ? QStringLiteral("ja") : QStringLiteral("nee"),
                             nlTekst(v.reeks),
                             beginDatum,
                             beginTijd,
                             nlTekst(v.computer),
                             nlVeld(categorie),
                             nlVeld(verwarring)};
    return (velden.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toUtf8();
}
} // namespace

QByteArray exportKop(Indeling indeling)
{
    if (indeling == Indeling::Csv)
        return kBom + ((kKoppen + kSpellingKoppen).join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    return kBom + (kNederlandseKoppen.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray exportRegel(const Oefening &o, Indeling indeling)
{
    return regel(Velden{lokaleTijd(o.tijd), o.speler, o.lijst, o.woord, o.antwoord, o.oordeel, o.duurMs, o.toetsen, o.snel,
                        o.reeks, lokaleTijd(o.reeksBegin), o.computer},
                 indeling);
}

// Column 1 of the row, the stored name, is passed over in favour of `speler`. The other columns
// are read and bounded as in csvRegel.
QByteArray exportRegel(const QSqlQuery &q, const QString &speler, Indeling indeling)
{
    Tijden &tijden = vanDezeDraad<Tijden, 2>();
    auto &begin = vanDezeDraad<std::pair<QString, QString>, 2>(); // a series' start, stored and local
    const QString reeksBegin = q.value(10).toString();
    if (reeksBegin != begin.first)
        begin = {reeksBegin, tijden.lokaal(reeksBegin)};
    return regel(Velden{tijden.lokaal(q.value(0).toString()), speler, q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), oordeelUitTekst(q.value(5).toString()).value_or(Oordeel::Fout),
                        qBound<qint64>(0, q.value(6).toLongLong(), kLangsteDuurMs), qBound(0, q.value(7).toInt(), 1000000),
                        q.value(8).toInt() != 0, q.value(9).toString(), begin.second, q.value(11).toString()},
                 indeling);
}

// An empty list still gives a valid file, with the header line alone.
QByteArray naarExport(const QList<Oefening> &oefeningen, Indeling indeling)
{
    QByteArray uit = exportKop(indeling);
    for (const Oefening &o : oefeningen)
        uit += exportRegel(o, indeling);
    return uit;
}

QByteArray naarCsv(const QList<Oefening> &oefeningen)
{
    QByteArray uit = csvKop();
    for (const Oefening &o : oefeningen)
        uit += csvRegel(o);
    return uit;
}

// Goes through the text once, character by character, gathering `veld` into `rij` and `rij` into
// `rijen`. Inside quotes everything except a quote is data, so commas and line breaks there do not
// end a field or a record.
std::optional<QList<QStringList>> csvVelden(const QByteArray &csv)
{
    const QString tekst = QString::fromUtf8(csv.startsWith(kBom) ? csv.mid(kBom.size()) : csv);
    QList<QStringList> rijen;
    QStringList rij;
    QString veld;
    bool tussenAanhalingstekens = false;
    bool aangehaald = false; // this field was quoted; only a separator may follow its closing quote
    bool leeg = true;        // nothing of this record read yet
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (tussenAanhalingstekens) {
            if (c != QLatin1Char('"')) {
                veld += c;
            } else if (i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('"')) {
                // Two quotes stand for one: "a""b" reads as a"b. Skipping the second keeps it from
                // being taken for the closing quote.
                veld += c;
                ++i;
            } else {
                tussenAanhalingstekens = false;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            rij << veld;
            veld.clear();
            aangehaald = false;
            // After a comma another field always follows, even an empty one, so a file that ends
            // in "a," still yields two fields.
            leeg = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one break; otherwise the LF would add a record with a single empty
            // field. A truly blank line does give such a record, which uitCsv then refuses for its
            // number of fields.
            if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
            rij << veld;
            rijen << rij;
            rij.clear();
            veld.clear();
            aangehaald = false;
            leeg = true;
        } else if (c == QLatin1Char('"')) {
            // A quote may only open a field, so ab"c" is refused.
            if (!veld.isEmpty() || aangehaald)
                return std::nullopt;
            tussenAanhalingstekens = true;
            aangehaald = true;
            leeg = false;
        } else {
            // Text after a closing quote, as in "a"b, is refused rather than joined on.
            if (aangehaald)
                return std::nullopt;
            veld += c;
            leeg = false;
        }
    }
    if (tussenAanhalingstekens)
        return std::nullopt;
    // The last record may end without a line break.
    if (!leeg) {
        rij << veld;
        rijen << rij;
    }
    return rijen;
}

// All or nothing: the first line that does not fit ends the reading, and no exercises are
// returned. `reden` is only written on failure.
std::optional<QList<Oefening>> uitCsv(const QByteArray &csv, QString *reden)
{
    const auto fout = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return std::nullopt;
    };
    const auto rijen = csvVelden(csv);
    if (!rijen)
        return fout(QStringLiteral("not a CSV file: a quote is not closed or stands inside a field"));
    if (rijen->isEmpty() || (rijen->first() != kKoppen && rijen->first() != kKoppen + kSpellingKoppen))
        return fout(QStringLiteral("the header line is not that of an export"));
    // The header sets the width, twelve or fourteen. With the count checked on each record, the
    // positions 0 to 11 below always exist; the two spelling columns are left unread.
    const qsizetype kolommen = rijen->first().size();
    QList<Oefening> lijst;
    for (qsizetype r = 1; r < rijen->size(); ++r) {
        const QStringList &v = rijen->at(r);
        // Counts records with the header as 1; a line break inside a quoted field does not add to
        // it.
        const QString waar = QStringLiteral("line %1: ").arg(r + 1);
        if (v.size() != kolommen)
            return fout(waar + QStringLiteral("%1 fields, not %2").arg(v.size()).arg(kolommen));
        Oefening o;
        // A failed conversion yields 0, which is also a proper value, so the flags have to tell
        // the two apart.
        bool okDuur = false;
        bool okToetsen = false;
        o.tijd = tijdUitTekst(v[0]);
        o.speler = tekstTerug(v[1]);
        o.lijst = tekstTerug(v[2]);
        o.woord = tekstTerug(v[3]);
        o.antwoord = tekstTerug(v[4]);
        const auto oordeel = oordeelUitTekst(tekstTerug(v[5]));
        o.duurMs = v[6].toLongLong(&okDuur);
        o.toetsen = v[7].toInt(&okToetsen);
        o.reeks = tekstTerug(v[9]);
        o.reeksBegin = tijdUitTekst(v[10]);
        o.computer = tekstTerug(v[11]);
        // This test has to come before the verdict is taken out of its optional below.
        if (!o.tijd.isValid() || !o.reeksBegin.isValid() || !oordeel || !okDuur || !okToetsen
            || (v[8] != QStringLiteral("ja") && v[8] != QStringLiteral("nee")))
            return fout(waar + QStringLiteral("a field does not hold what its column says"));
        o.oordeel = *oordeel;
        o.snel = v[8] == QStringLiteral("ja");
        lijst << o;
    }
    return lijst;
}

} // namespace verslag
