// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"
#include "database.h"

namespace verslag {

namespace {
// The columns as the records hold them.
const QStringList kKoppen = oefeningKolommen().split(QStringLiteral(", "));
const QByteArray kBom = "\xEF\xBB\xBF";

QString veld(const QString &tekst)
{
    const bool aanhalen = tekst.contains(QLatin1Char(',')) || tekst.contains(QLatin1Char('"'))
                          || tekst.contains(QLatin1Char('\n')) || tekst.contains(QLatin1Char('\r'))
                          || (!tekst.isEmpty() && (tekst.front().isSpace() || tekst.back().isSpace()));
    if (!aanhalen)
        return tekst;
    QString t = tekst;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Text a spreadsheet would take for a formula gets an apostrophe in front.
QString tekstVeld(const QString &tekst)
{
    static const QString gevaarlijk = QStringLiteral("=+-@\t\r'");
    if (!tekst.isEmpty() && gevaarlijk.contains(tekst.front()))
        return veld(QLatin1Char('\'') + tekst);
    return veld(tekst);
}

QString tekstTerug(const QString &veld)
{
    return veld.startsWith(QLatin1Char('\'')) ? veld.mid(1) : veld;
}

QString lokaleTijd(const QDateTime &tijd)
{
    const QDateTime lokaal = tijd.toLocalTime();
    return lokaal.toOffsetFromUtc(lokaal.offsetFromUtc()).toString(Qt::ISODateWithMs);
}
} // namespace

QByteArray csvKop()
{
    return kBom + (kKoppen.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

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

QByteArray naarCsv(const QList<Oefening> &oefeningen)
{
    QByteArray uit = csvKop();
    for (const Oefening &o : oefeningen)
        uit += csvRegel(o);
    return uit;
}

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
            leeg = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
            rij << veld;
            rijen << rij;
            rij.clear();
            veld.clear();
            aangehaald = false;
            leeg = true;
        } else if (c == QLatin1Char('"')) {
            if (!veld.isEmpty() || aangehaald)
                return std::nullopt;
            tussenAanhalingstekens = true;
            aangehaald = true;
            leeg = false;
        } else {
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
    if (rijen->isEmpty() || rijen->first() != kKoppen)
        return fout(QStringLiteral("the header line is not that of an export"));
    QList<Oefening> lijst;
    for (qsizetype r = 1; r < rijen->size(); ++r) {
        const QStringList &v = rijen->at(r);
        const QString waar = QStringLiteral("line %1: ").arg(r + 1);
        if (v.size() != kKoppen.size())
            return fout(waar + QStringLiteral("%1 fields, not %2").arg(v.size()).arg(kKoppen.size()));
        Oefening o;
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
