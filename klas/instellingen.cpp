// SPDX-License-Identifier: GPL-3.0-or-later
#include "instellingen.h"

#include "eigenlijst.h"
#include "klaslog.h"
#include "tekst.h"

#include <limits>

namespace klas {

namespace {
// Reads the class's settings from ini-like text, lays several sources over each other and writes
// settings back. leesBestand fetches a file and uitTekst turns it into optional fields, where an
// empty field means that the source says nothing; lees gathers the class's file and the computer's
// files this way. over fills gaps from a lower layer, and beginstand puts defaults in what is
// still empty. naarBestand and bewaar go the other way and write only the fields that are set.
const QString kMuziek = QStringLiteral("muziek");
const QString kGeluid = QStringLiteral("geluid");
const QString kOefeningen = QStringLiteral("oefeningen");
const QString kSnel = QStringLiteral("snel");
const QString kWeekLijst = QStringLiteral("weeklijst");
const QString kEigen = QStringLiteral("eigen:");
const QString kCategorie = QStringLiteral("categorie:");

// Nothing means the word was not understood, which is not the same as off: the field then stays
// open for a lower layer.
std::optional<bool> aanUit(const QString &waarde)
{
    const QString w = waarde.toLower();
    if (w == u"aan" || w == u"ja" || w == u"true" || w == u"1")
        return true;
    if (w == u"uit" || w == u"nee" || w == u"false" || w == u"0")
        return false;
    return std::nullopt;
}

std::optional<Reeks> reeksUit(const QString &waarde)
{
    const QString w = waarde.toLower();
    if (w == u"10")
        return Reeks::Tien;
    if (w == u"20")
        return Reeks::Twintig;
    if (w == u"30")
        return Reeks::Dertig;
    if (w == u"alle")
        return Reeks::AlleWoorden;
    return std::nullopt;
}

// The inverse of reeksUit; the two must keep the same words, or a saved setting is refused at the
// next read.
QString reeksTekst(Reeks reeks)
{
    switch (reeks) {
    case Reeks::Tien: return QStringLiteral("10");
    case Reeks::Twintig: return QStringLiteral("20");
    case Reeks::Dertig: return QStringLiteral("30");
    case Reeks::AlleWoorden: return QStringLiteral("alle");
    }
    return {};
}

// Why the value cannot be this week's list; empty when it can.
QString weekLijstUit(const QString &waarde, WeekLijst &lijst)
{
    // An empty value is taken, not refused: it gives a set field with a default WeekLijst, so over
    // does not replace it by the list of a lower layer.
    if (waarde.isEmpty()) {
        lijst = {};
        return {};
    }
    if (waarde.startsWith(kEigen, Qt::CaseInsensitive)) {
        // Spaces around the name are dropped, so "Eigen: dieren" leaves "dieren" as the name to
        // check.
        const QString naam = waarde.sliced(kEigen.size()).trimmed();
        if (const QString waarom = eigenlijst::waaromGeenNaam(naam); !waarom.isEmpty())
            return QStringLiteral("no list's name");
        lijst = {WeekLijst::Soort::Eigen, naam};
        return {};
    }
    if (waarde.startsWith(kCategorie, Qt::CaseInsensitive)) {
        const QString sleutel = waarde.sliced(kCategorie.size()).trimmed();
        // The prefix may be in capitals, the key may not: "Categorie:Dieren" is refused here.
        if (!isCategorieSleutel(sleutel))
            return QStringLiteral("no category's key");
        lijst = {WeekLijst::Soort::Categorie, sleutel};
        return {};
    }
    return QStringLiteral("neither eigen:NAAM nor categorie:SLEUTEL");
}

QString weekLijstTekst(const WeekLijst &lijst)
{
    switch (lijst.soort) {
    case WeekLijst::Soort::Geen: return {};
    case WeekLijst::Soort::Eigen: return kEigen + lijst.sleutel;
    case WeekLijst::Soort::Categorie: return kCategorie + lijst.sleutel;
    }
    return {};
}

Instellingen leesBestand(const QString &pad, qint64 maxBytes, Koppeling koppeling)
{
    QByteArray bytes;
    QString reden;
    switch (leesKlein(pad, maxBytes, bytes, &reden, koppeling)) {
    // A missing file is normal and goes unlogged; a failed read is logged, but both count as a
    // source that says nothing.
    case Gelezen::Ontbreekt:
        return {};
    case Gelezen::Mislukt:
        qCWarning(lcKlas).noquote() << "Class settings in" << pad << "not read:" << reden;
        return {};
    case Gelezen::Ja:
        break;
    }
    QStringList problemen;
    const Instellingen instellingen = uitTekst(tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes)), &problemen);
    if (!problemen.isEmpty()) {
        constexpr qsizetype kGenoemd = 5;
        // Eight problems give the first five and "and 3 more", which keeps the log entry short.
        QString lijst = problemen.mid(0, kGenoemd).join(QStringLiteral("; "));
        if (problemen.size() > kGenoemd)
            lijst += QStringLiteral("; and %1 more").arg(problemen.size() - kGenoemd);
        qCWarning(lcKlas).noquote() << "Class settings in" << pad << "partly ignored:" << lijst;
    }
    return instellingen;
}
} // namespace

int aantalOefeningen(Reeks reeks, Woorden woorden, qsizetype woordenInLijst)
{
    switch (reeks) {
    case Reeks::Tien: return 10;
    case Reeks::Twintig: return 20;
    case Reeks::Dertig: return 30;
    case Reeks::AlleWoorden:
        // With a length list, `alle` means ten exercises, whatever woordenInLijst says.
        if (woorden == Woorden::Lengtelijst)
            return 10;
        // qsizetype can be wider than int, so the count is held between 0 and the largest int
        // before the cast.
        return int(qBound(qsizetype(0), woordenInLijst, qsizetype(std::numeric_limits<int>::max())));
    }
    return 10;
}

bool isCategorieSleutel(const QString &sleutel)
{
    // The empty test must come first, as front() needs a character. "dieren-2" passes; "2-dieren"
    // and "Dieren" do not.
    if (sleutel.isEmpty() || sleutel.size() > 32 || sleutel.front() < QLatin1Char('a') || sleutel.front() > QLatin1Char('z'))
        return false;
    for (const QChar c : sleutel) {
        const bool goed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-');
        if (!goed)
            return false;
    }
    return true;
}

Instellingen Instellingen::over(const Instellingen &onder) const
{
    Instellingen uit = *this;
    // Tests whether the field is set, not whether it is on: `uit` here stands against `aan` below.
    if (!uit.muziek)
        uit.muziek = onder.muziek;
    if (!uit.geluid)
        uit.geluid = onder.geluid;
    if (!uit.reeks)
        uit.reeks = onder.reeks;
    if (!uit.snel)
        uit.snel = onder.snel;
    if (!uit.weekLijst)
        uit.weekLijst = onder.weekLijst;
    return uit;
}

Beginstand beginstand(const Instellingen &instellingen)
{
    Beginstand stand;
    // value_or is given the field's own starting value, so the defaults live in Beginstand alone.
    stand.muziek = instellingen.muziek.value_or(stand.muziek);
    stand.geluid = instellingen.geluid.value_or(stand.geluid);
    stand.reeks = instellingen.reeks.value_or(stand.reeks);
    stand.snel = instellingen.snel.value_or(stand.snel);
    stand.weekLijst = instellingen.weekLijst.value_or(stand.weekLijst);
    return stand;
}

Instellingen uitTekst(const QString &tekst, QStringList *problemen)
{
    const QMap<QString, QString> sleutels = algemeneSleutels(tekst);
    Instellingen uit;
    const auto probleem = [&](const QString &sleutel, const QString &waarom) {
        if (problemen)
            *problemen << QStringLiteral("%1=\"%2\": %3").arg(sleutel, voorLog(sleutels.value(sleutel)), waarom);
    };
    const auto leesAanUit = [&](const QString &sleutel, std::optional<bool> &veld) {
        if (!sleutels.contains(sleutel))
            return;
        veld = aanUit(sleutels.value(sleutel));
        if (!veld)
            probleem(sleutel, QStringLiteral("not aan or uit"));
    };
    leesAanUit(kMuziek, uit.muziek);
    leesAanUit(kGeluid, uit.geluid);
    leesAanUit(kSnel, uit.snel);
    if (sleutels.contains(kOefeningen)) {
        uit.reeks = reeksUit(sleutels.value(kOefeningen));
        if (!uit.reeks)
            probleem(kOefeningen, QStringLiteral("not 10, 20, 30 or alle"));
    }
    if (sleutels.contains(kWeekLijst)) {
        // Read into a list of its own, so a refused value leaves uit.weekLijst unset.
        WeekLijst lijst;
        if (const QString waarom = weekLijstUit(sleutels.value(kWeekLijst), lijst); waarom.isEmpty())
            uit.weekLijst = lijst;
        else
            probleem(kWeekLijst, waarom);
    }
    return uit;
}

QByteArray naarBestand(const Instellingen &instellingen)
{
    QString uit = QStringLiteral("; Tuimel: de instellingen van de klas, bewaard door Tuimel – eigen woorden.\n[General]\n");
    const auto regel = [&uit](const QString &sleutel, const QString &waarde) {
        uit += sleutel + QLatin1Char('=') + iniWaarde(waarde) + QLatin1Char('\n');
    };
    const auto aanUitTekst = [](bool aan) { return aan ? QStringLiteral("aan") : QStringLiteral("uit"); };
    if (instellingen.muziek)
        regel(kMuziek, aanUitTekst(*instellingen.muziek));
    if (instellingen.geluid)
        regel(kGeluid, aanUitTekst(*instellingen.geluid));
    if (instellingen.reeks)
        regel(kOefeningen, reeksTekst(*instellingen.reeks));
    if (instellingen.snel)
        regel(kSnel, aanUitTekst(*instellingen.snel));
    // A list of kind Geen is still written, with an empty value that weekLijstUit accepts; leaving
    // the key out would let a lower layer's list through.
    if (instellingen.weekLijst)
        regel(kWeekLijst, weekLijstTekst(*instellingen.weekLijst));
    return uit.toUtf8();
}

Lagen lees(const Plaatsen &plaatsen)
{
    Lagen lagen;
    lagen.klas = leesBestand(plaatsen.instellingenBestand(), MaxInstellingenBytes, Koppeling::Niet);
    // The files gathered so far stay on top, so the first in confBestanden wins: if the first says
    // muziek=uit and the second muziek=aan and snel=aan, the result is music off and fast on.
    for (const QString &conf : plaatsen.confBestanden)
        lagen.computer = lagen.computer.over(leesBestand(conf, MaxConfBytes, Koppeling::Volgen));
    return lagen;
}

// The bytes come from `instellingen` alone; what a caller leaves unset there is gone from the file
// after the save.
bool bewaar(const Plaatsen &plaatsen, const Instellingen &instellingen, QString *reden)
{
    return bewaar(plaatsen.instellingenBestand(), naarBestand(instellingen),
                  plaatsen.inKlasmap ? plaatsen.map : QString(), reden);
}

} // namespace klas
