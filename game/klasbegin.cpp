// SPDX-License-Identifier: GPL-3.0-or-later
#include "klasbegin.h"

#include "eigenlijst.h"
#include "frmintro.h"
#include "klaslog.h"
#include "namen.h"
#include "oefenwoorden.h"
#include "paden.h"
#include "woordlijst.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {
using EigenLijst = InstellingenPaneel::EigenLijst;

// One QStringList per source list, the length lists first and then the own lists. Both the check
// on a week's category in KlasBegin::lees and the draw in categorieWoorden start from these words.
// Each call gathers them afresh and nothing is kept here.
QList<QStringList> alleWoorden(const KlasBegin::Bronnen &bronnen)
{
    return WoordLijst::lengtelijstWoorden(bronnen.paden)
        + eigenlijst::woordenVanAlle(bronnen.woordlijstMappen, bronnen.eigenWoordlijstMap);
}

// What a category's list practises, in the letters a child writes.
QString kortVan(spelling::Categorie categorie)
{
    using C = spelling::Categorie;
    // The schools' names ("verkleinwoord", "klankgroepwoord met korte klank")
    // do not fit the frame's drop-down beside "mijn missers": what is written
    // does, as a child sees it in a word.
    switch (categorie) {
    case C::EiIj: return QStringLiteral("ei/ij");
    case C::AuOu: return QStringLiteral("au/ou");
    case C::Verkleinwoord: return QStringLiteral("-je, -tje");
    case C::Ig: return QStringLiteral("-ig");
    case C::Lijk: return QStringLiteral("-lijk");
    case C::Heid: return QStringLiteral("-heid");
    case C::AaiOoiOei: return QStringLiteral("aai/ooi/oei");
    case C::EeuwIeuwUw: return QStringLiteral("eeuw/uw");
    case C::Luchtwoord: return QStringLiteral("-cht");
    case C::Zingwoord: return QStringLiteral("-ng");
    case C::Plankwoord: return QStringLiteral("-nk");
    case C::EerOorEurEel: return QStringLiteral("eer/oor");
    case C::Langermaakwoord: return QStringLiteral("-d of -b");
    case C::KlankgroepKort: return QStringLiteral("bom-men");
    case C::KlankgroepLang: return QStringLiteral("bo-men");
    case C::Centwoord: return QStringLiteral("c als s");
    case C::Colawoord: return QStringLiteral("c als k");
    case C::Politiewoord: return QStringLiteral("-tie");
    case C::Isch: return QStringLiteral("-isch");
    case C::Chefwoord: return QStringLiteral("ch als sj");
    case C::Theewoord: return QStringLiteral("th");
    case C::Cadeauwoord: return QStringLiteral("eau");
    case C::Routewoord: return QStringLiteral("ou als oe");
    case C::Cafewoord: return QStringLiteral("\u00E9, \u00EB, \u00EF");
    case C::Taxiwoord: return QStringLiteral("x als ks");
    case C::KommaS: return QStringLiteral("'s");
    }
    // Reached only by a category without a case above, which then shows its full name. The switch
    // has no default, so a compiler that warns about unhandled enumerators can point at a newly
    // added category.
    return spelling::naam(categorie);
}
} // namespace

// The prefix keeps this list apart from the week's list of the same category, as both can stand in
// one frame: "oefen: ei/ij" beside "week: ei/ij".
QString oefenLijstNaam(spelling::Categorie categorie)
{
    return QStringLiteral("oefen: ") + kortVan(categorie);
}

QString weekLijstNaam(spelling::Categorie categorie)
{
    // As short as the practice list's name, for the same frame: the schools'
    // name of the list ("klankgroepwoorden met korte klank") is the window's.
    return QStringLiteral("week: ") + kortVan(categorie);
}

// Reads each list found in order to judge it, so a call costs one file read per list. The result
// keeps the order in which eigenlijst::zoek gives them.
QList<EigenLijst> eigenLijstenMetWoorden(const QStringList &mappen, const QString &eigenMap)
{
    QList<EigenLijst> lijsten;
    for (const eigenlijst::Lijst &l : eigenlijst::zoek(mappen, eigenMap)) {
        // Made anew for each list, so words read from one file cannot make the next one count as
        // filled.
        eigenlijst::Inhoud inhoud;
        // A list without a word the game can play is not offered.
        if (eigenlijst::lees(l.pad, inhoud) && !inhoud.woorden.isEmpty())
            lijsten.append({l.naam, l.pad, EigenLijst::Soort::Bestand, QString()});
    }
    return lijsten;
}

QStringList categorieWoorden(spelling::Categorie categorie, const KlasBegin::Bronnen &bronnen, Toeval &toeval,
                             const QStringList &eerst)
{
    // The choice names a single category and a ceiling; a category with fewer words simply gives a
    // shorter list.
    spelling::Keuze keuze;
    keuze.categorieen.voegToe(categorie);
    keuze.hoogstens = MaxCategorieWoorden;
    return spelling::kies(alleWoorden(bronnen), keuze, toeval, eerst);
}

KlasBegin KlasBegin::lees(const klas::Plaatsen &plaatsen, const Bronnen &bronnen)
{
    KlasBegin k;
    // The week's list below is taken from this stand, so it has to be filled before the switch.
    k.stand = klas::beginstand(klas::lees(plaatsen).samen());
    k.namen = klas::leesNamen(plaatsen);
    k.kaart = klas::NaamKaart(klas::leesHernoemingen(plaatsen));

    // Refers into k itself: k.stand must not be assigned again while week is in use.
    const klas::WeekLijst &week = k.stand.weekLijst;
    switch (week.soort) {
    case klas::WeekLijst::Soort::Geen:
        break;
    case klas::WeekLijst::Soort::Eigen: {
        const QList<EigenLijst> lijsten = eigenLijstenMetWoorden(bronnen.woordlijstMappen, bronnen.eigenWoordlijstMap);
        for (const EigenLijst &l : lijsten) {
            // The key of an own list is its name, compared exactly, capitals included.
            if (l.naam == week.sleutel)
                k.weekLijst = l;
        }
        // The lists are handed on only together with a match. Without one both fields stay empty,
        // and zetInPaneel then leaves the panel's own lists alone.
        if (k.weekLijst)
            k.lijsten = lijsten;
        else
            qCWarning(lcKlas).noquote() << "This week's list" << klas::voorLog(week.sleutel)
                                        << "is no own list with a word the game can play; nothing is ticked";
        break;
    }
    case klas::WeekLijst::Soort::Categorie: {
        const std::optional<spelling::Categorie> categorie = spelling::uitSleutel(week.sleutel);
        if (!categorie) {
            qCWarning(lcKlas).noquote() << "This week's list" << klas::voorLog(week.sleutel)
                                        << "is no spelling category; nothing is ticked";
            // Leaves the switch only: the settings, names and renames read above are still
            // returned.
            break;
        }
        // Becomes true at the first word of the category and stays so; from then on the || skips
        // the test for the words that remain.
        bool woorden = false;
        for (const QStringList &lijst : alleWoorden(bronnen)) {
            for (const QString &w : lijst)
                woorden = woorden || spelling::categorieen(w).bevat(*categorie);
        }
        if (!woorden) {
            qCWarning(lcKlas).noquote() << "This week's list" << klas::voorLog(week.sleutel)
                                        << "has no word in the game's lists or the own lists; nothing is ticked";
            break;
        }
        // This list has no file, so its path is empty and the category's key goes along in the
        // last field instead.
        k.weekLijst = EigenLijst{weekLijstNaam(*categorie), QString(), EigenLijst::Soort::Categorie, week.sleutel};
        // The week's list is put in front here because it is not one of the own lists. In the
        // Eigen case above it is already among them.
        k.lijsten = QList<EigenLijst>{*k.weekLijst}
            + eigenLijstenMetWoorden(bronnen.woordlijstMappen, bronnen.eigenWoordlijstMap);
        break;
    }
    }
    return k;
}

void KlasBegin::zetInPaneel(InstellingenPaneel &paneel) const
{
    paneel.chkGeluid->setChecked(stand.geluid);
    paneel.chkSnelheid->setChecked(stand.snel);
    switch (stand.reeks) {
    case klas::Reeks::Tien:
    case klas::Reeks::AlleWoorden: // a length list's series is the panel's 10
        paneel.opt1->setChecked(true);
        break;
    case klas::Reeks::Twintig: paneel.opt2->setChecked(true); break;
    case klas::Reeks::Dertig: paneel.opt3->setChecked(true); break;
    }
    // Set for every value of reeks, so the box is also cleared when the class chose a number. For
    // AlleWoorden both opt1 and this box are on: the box is for an own list, the 10 for a word
    // length.
    paneel.chkAlleWoorden->setChecked(stand.reeks == klas::Reeks::AlleWoorden);
    // The lists go in before the choice, so that the week's list is among those offered when it is
    // ticked; lees sees to it that lijsten contains weekLijst.
    if (weekLijst) {
        paneel.zetEigenLijsten(lijsten);
        paneel.kiesEigenLijst(*weekLijst);
    }
}

QString KlasBegin::spelerNaam(const QString &getypt) const
{
    const QString naam = SpelerNaamVan(getypt);
    if (getypt.isEmpty())
        return naam;
    // The class's spelling is found first, because the renames are looked up by that result. With
    // "Anna" in namen, a typed "anna" becomes "Anna" and then the name Anna has now, if she was
    // renamed.
    return kaart.naam(klas::naamVoor(naam, namen));
}
