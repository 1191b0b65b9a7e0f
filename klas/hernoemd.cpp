// SPDX-License-Identifier: GPL-3.0-or-later
#include "hernoemd.h"

#include "klaslog.h"
#include "namen.h"
#include "tekst.h"

#include <QDir>

#include <algorithm>

namespace klas {

namespace {
// Keeps renames as lines in a small text file and works out from them what a recorded name is
// called now. hernoem checks a pair of names, reads the file again, adds one line and has the
// whole written back; leesHernoemingen reads the same file for a NaamKaart, which replays the
// renames in order of time. waaromNietHernoemen guards both directions, so a pair that hernoem
// would refuse is not accepted from the file either. Names can therefore be written without
// escaping.
const QString kBestand = QStringLiteral("hernoemd.txt");

QString padVan(const Plaatsen &plaatsen)
{
    return plaatsen.map.isEmpty() ? QString() : QDir(plaatsen.map).filePath(kBestand);
}

// A line of the file cannot hold these; a recorded name is one line of a dialog.
bool regelTeken(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

QString tijdTekst(const QDateTime &tijd)
{
    return tijd.toUTC().toString(Qt::ISODateWithMs);
}

// What the reader of the file takes; empty when it takes it.
QString waaromGeenRegel(const Hernoeming &h)
{
    if (!h.wanneer.isValid())
        return QStringLiteral("no time");
    if (!waaromNietHernoemen(h.van, h.naar).isEmpty())
        return QStringLiteral("no rename");
    return {};
}

// Fills `uit` only on Ja; on the other results it stays as it was, and the caller decides whether
// a missing file matters.
Gelezen leesBestand(const QString &pad, QList<Hernoeming> &uit, QString *reden)
{
    QByteArray bytes;
    const Gelezen gelezen = leesKlein(pad, MaxHernoemdBytes, bytes, reden);
    if (gelezen != Gelezen::Ja)
        return gelezen;
    QStringList problemen;
    uit = hernoemingenUit(bytes, &problemen);
    if (!problemen.isEmpty())
        qCWarning(lcKlas).noquote() << "Renames in" << pad << ":" << problemen.size()
                                    << "lines left out, the first:" << problemen.front();
    return Gelezen::Ja;
}
} // namespace

QString waaromNietHernoemen(const QString &van, const QString &naar)
{
    if (van.isEmpty())
        return QStringLiteral("er is geen naam om te hernoemen");
    if (van.size() > MaxOudeNaam || std::any_of(van.cbegin(), van.cend(), regelTeken))
        return QStringLiteral("die naam kan het venster niet hernoemen");
    const Namen nieuw = namenUit(naar);
    // The name must come out of namenUit as one name, letter for letter: text that it splits,
    // trims or drops gives another list and is refused.
    if (nieuw.namen != QStringList{naar}) {
        if (!nieuw.weggelaten.isEmpty())
            return nieuw.weggelaten.front().reden;
        return QStringLiteral("de nieuwe naam is leeg, of begint of eindigt met een spatie, of heeft een komma, "
                              "puntkomma of tab");
    }
    if (van == naar)
        return QStringLiteral("de naam is dezelfde");
    return {};
}

QList<Hernoeming> hernoemingenUit(const QByteArray &bytes, QStringList *problemen)
{
    QList<Hernoeming> uit;
    const QString tekst = QString::fromUtf8(bytes);
    const QList<QStringView> regels = QStringView(tekst).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        QStringView regel = regels[i];
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        // Also the piece after the last line end, which split gives as an empty line; it is no
        // problem to report.
        if (regel.isEmpty())
            continue;
        const QList<QStringView> velden = regel.split(QLatin1Char('\t'));
        Hernoeming h;
        if (velden.size() == 3) {
            h.wanneer = QDateTime::fromString(velden[0].toString(), Qt::ISODateWithMs);
            h.van = velden[1].toString();
            h.naar = velden[2].toString();
        }
        QString waarom = velden.size() == 3 ? waaromGeenRegel(h) : QStringLiteral("not three fields");
        if (waarom.isEmpty() && uit.size() >= MaxHernoemingen)
            waarom = QStringLiteral("beyond %1 renames").arg(MaxHernoemingen);
        if (!waarom.isEmpty()) {
            if (problemen)
                *problemen << QStringLiteral("line %1: %2").arg(i + 1).arg(waarom);
            continue;
        }
        h.wanneer = h.wanneer.toUTC();
        uit << h;
    }
    return uit;
}

QByteArray naarBestand(const QList<Hernoeming> &hernoemingen)
{
    QByteArray uit;
    for (const Hernoeming &h : hernoemingen)
        uit += (tijdTekst(h.wanneer) + QLatin1Char('\t') + h.van + QLatin1Char('\t') + h.naar + QLatin1Char('\n')).toUtf8();
    return uit;
}

// Replays the renames on a map from recorded name to present name. "Sarra" to "Sara" gives
// Sarra=Sara; then "Sara" to "Sara de Vries" first changes that value and next adds Sara=Sara de
// Vries, so one lookup is enough and no chain has to be followed.
NaamKaart::NaamKaart(QList<Hernoeming> hernoemingen)
{
    // In the order they were made; the file's order among renames of one moment.
    std::stable_sort(hernoemingen.begin(), hernoemingen.end(),
                     [](const Hernoeming &a, const Hernoeming &b) { return a.wanneer < b.wanneer; });
    for (const Hernoeming &h : hernoemingen) {
        // Names count as cut, as the records and the top ten show them: the
        // window renames a long name by its cut, and the child who types the
        // whole name again is that child.
        const QString van = tekst::eersteTekens(h.van, MaxNaam);
        // Whoever is called `van` now: names renamed into it earlier, and the
        // name itself unless it was renamed away.
        for (auto it = m_kaart.begin(); it != m_kaart.end(); ++it) {
            if (it.value() == van)
                it.value() = h.naar;
        }
        // A name already in the map was renamed away earlier, and its records stay with that
        // child: after "Sarra" to "Sara", a rename of "Sarra" to "Tom" changes nothing.
        if (!m_kaart.contains(van))
            m_kaart.insert(van, h.naar);
    }
    // A name renamed there and back ends as itself: "Sarra" to "Sara" and back leaves Sarra=Sarra,
    // dropped here, and Sara=Sarra. opgeslagenNamen counts on it, as it takes a key in the map for
    // a name that was renamed away.
    m_kaart.removeIf([](const QHash<QString, QString>::iterator it) { return it.key() == it.value(); });
}

QString NaamKaart::naam(const QString &opgeslagen) const
{
    return m_kaart.value(tekst::eersteTekens(opgeslagen, MaxNaam), opgeslagen);
}

QStringList NaamKaart::opgeslagenNamen(const QString &naam) const
{
    QStringList uit;
    if (!m_kaart.contains(tekst::eersteTekens(naam, MaxNaam)))
        uit << naam;
    QStringList anderen;
    for (auto it = m_kaart.cbegin(); it != m_kaart.cend(); ++it) {
        if (it.value() == naam)
            anderen << it.key();
    }
    // A QHash has no fixed order; sorting gives the same list on every run.
    anderen.sort();
    return uit + anderen;
}

QList<Hernoeming> leesHernoemingen(const Plaatsen &plaatsen)
{
    const QString pad = padVan(plaatsen);
    QList<Hernoeming> uit;
    QString reden;
    if (leesBestand(pad, uit, &reden) == Gelezen::Mislukt)
        qCWarning(lcKlas).noquote() << "Renames in" << pad << "not read:" << reden;
    return uit;
}

bool hernoem(const Plaatsen &plaatsen, const QString &van, const QString &naar, const QDateTime &nu, QString *reden)
{
    if (const QString waarom = waaromNietHernoemen(van, naar); !waarom.isEmpty()) {
        if (reden)
            *reden = waarom;
        return false;
    }
    const QString pad = padVan(plaatsen);
    // Handed to bewaar as a function and not as finished bytes, so the new line joins the file as
    // it is when the save takes place.
    const auto maak = [&](QString *waarom) -> std::optional<QByteArray> {
        QList<Hernoeming> er;
        QString leesReden;
        // What cannot be read would be lost by the save: nothing is written.
        if (leesBestand(pad, er, &leesReden) == Gelezen::Mislukt) {
            *waarom = QStringLiteral("%1 kan niet gelezen worden (%2)").arg(kBestand, leesReden);
            return std::nullopt;
        }
        // Checked before adding, so the file stays within what hernoemingenUit takes back; one
        // line more would be left out at the next read.
        if (er.size() >= MaxHernoemingen) {
            *waarom = QStringLiteral("er zijn al %1 namen hernoemd").arg(MaxHernoemingen);
            return std::nullopt;
        }
        er << Hernoeming{nu.toUTC(), van, naar};
        return naarBestand(er);
    };
    return bewaar(pad, maak, plaatsen.inKlasmap ? plaatsen.map : QString(), reden);
}

} // namespace klas
