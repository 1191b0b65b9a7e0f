// SPDX-License-Identifier: GPL-3.0-or-later
#include "hernoemen.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "hernoemd.h"
#include "lezer.h"
#include "namen.h"

#include <QDir>

namespace beheer {

namespace {
// Renames a child or merges two, by way of questions to the user. Both public functions take the
// same path: kinderen() gives the list to choose from, the dialogs settle the old and the new
// name, a last yes or no tells what follows, and schrijf() writes it. Leaving at any question
// returns false with nothing written. The output strings are filled only after a successful write,
// so the caller can use them when the result is true.
const QString kHernoemen = QStringLiteral("Naam wijzigen");
const QString kSamenvoegen = QStringLiteral("Samenvoegen");

// The children recorded, `voorop` first; empty after telling there are too few.
QStringList kinderen(Gedeeld &gedeeld, QWidget *ouder, const QString &titel, const QString &voorop, int minstens)
{
    QStringList spelers = gedeeld.verslag.lezer().spelers();
    // Renaming asks for at least 1 child, merging for 2. With one child recorded, a merge gets the
    // second message; the first is for an empty list.
    if (spelers.size() < minstens) {
        gedeeld.dialogen.meld(ouder, titel,
                              spelers.isEmpty() ? QStringLiteral("Er zijn nog geen gegevens van kinderen.")
                                                : QStringLiteral("Er zijn geen twee kinderen om samen te voegen."),
                              false);
        return {};
    }
    // A `voorop` that is not in the list is not added. With Ali, Bea and Cem recorded and Cem in
    // front, the order becomes Cem, Ali, Bea.
    if (spelers.removeOne(voorop))
        spelers.prepend(voorop);
    return spelers;
}

// What follows a rename, for every computer of a class.
QString inDeKlas(const Gedeeld &gedeeld)
{
    // Without a class folder there are no other computers to mention, and the question stays
    // shorter.
    if (gedeeld.opslag.bron().klasMap.isEmpty())
        return {};
    return QStringLiteral("\n\nDit geldt voor elke computer van de klas (klasmap %1). De top tien van een computer volgt "
                          "zodra Tuimel daar weer start.")
        .arg(QDir::toNativeSeparators(gedeeld.opslag.bron().klasMap));
}

bool schrijf(Gedeeld &gedeeld, QWidget *ouder, const QString &titel, const QString &van, const QString &naar)
{
    // This reason is for an empty map only: the || below then skips klas::hernoem(), which
    // otherwise gets the string to put its own reason in.
    QString reden = QStringLiteral("de klasmap in tuimel.conf is geen volledig pad");
    const klas::Plaatsen plaatsen = klas::Plaatsen::uit(gedeeld.opslag.bron());
    if (plaatsen.map.isEmpty() || !klas::hernoem(plaatsen, van, naar, gedeeld.nu(), &reden)) {
        gedeeld.dialogen.meld(ouder, titel, QStringLiteral("Er is niets veranderd: %1.").arg(reden), true);
        return false;
    }
    // Every view reads the records again, through the names of now.
    gedeeld.verslag.vernieuw();
    return true;
}
} // namespace

bool hernoemKind(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan, QString *was, QString *wordt)
{
    const QStringList spelers = kinderen(gedeeld, ouder, kHernoemen, voorop, 1);
    if (spelers.isEmpty())
        return false;
    const std::optional<QString> van = gedeeld.dialogen.kies(ouder, kHernoemen, QStringLiteral("Welk kind?"), spelers);
    if (!van)
        return false;
    // The child's own name is left out, so that the typed name is compared with the other children
    // only, and finding it in this list later means a merge.
    QStringList anderen = spelers;
    anderen.removeAll(*van);
    // The dialog opens with the present name; after a refusal it holds the refused one, so the
    // user can correct it instead of typing it again.
    QString naar = *van;
    for (;;) {
        const std::optional<QString> antwoord =
            gedeeld.dialogen.naam(ouder, kHernoemen, QStringLiteral("De nieuwe naam van '%1':").arg(*van), naar);
        // Cancelling and leaving the name as it was both end here without a message.
        if (!antwoord || *antwoord == *van)
            return false;
        // "sara" for a child called "Sara" is Sara: as the game's name dialog has it.
        naar = klas::naamVoor(antwoord->trimmed(), anderen);
        // Checked on the name after trimming and matching, since that is the one that would be
        // written. A refusal tells why and asks again.
        const QString waarom = klas::waaromNietHernoemen(*van, naar);
        if (waarom.isEmpty())
            break;
        gedeeld.dialogen.meld(ouder, kHernoemen, QStringLiteral("Die naam kan niet: %1.").arg(waarom), true);
    }
    // An exact comparison is enough, because naamVoor() has already turned the answer into the
    // other child's spelling: "sara " with a Sara among the others becomes "Sara", and this is a
    // merge.
    const bool samen = anderen.contains(naar);
    const QString tekst = samen
        ? QStringLiteral("Er is al een kind dat '%2' heet. '%1' en '%2' worden dan \u00e9\u00e9n kind: '%2'. Alles wat als "
                         "'%1' bewaard is, telt als van '%2': de oefeningen, de gemiste woorden en de plaatsen in de top "
                         "tien. Er wordt niets verwijderd. Dit kan niet ongedaan gemaakt worden: daarna zijn het "
                         "\u00e9\u00e9n kind.")
        : QStringLiteral("'%1' gaat '%2' heten. Alles wat als '%1' bewaard is, telt dan als van '%2': de oefeningen, de "
                         "gemiste woorden en de plaatsen in de top tien. Er wordt niets verwijderd. Typt een kind later "
                         "weer '%1', dan is het ook '%2'.");
    // Both names go in with one arg() call, so a name that itself holds "%2" is not filled in a
    // second time. The class folder's text is appended after that for the same reason.
    if (!gedeeld.dialogen.jaNee(ouder, kHernoemen,
                                tekst.arg(*van, naar) + inDeKlas(gedeeld)
                                    + (samen ? QStringLiteral("\n\nSamenvoegen?") : QStringLiteral("\n\nNaam wijzigen?"))))
        return false;
    // Nothing has been written up to this point; after it the rename stands.
    if (!schrijf(gedeeld, ouder, kHernoemen, *van, naar))
        return false;
    // Each output is optional: the header gives them null as default.
    if (gedaan)
        *gedaan = samen ? QStringLiteral("'%1' is samengevoegd met '%2'").arg(*van, naar)
                        : QStringLiteral("'%1' heet nu '%2'").arg(*van, naar);
    if (was)
        *was = *van;
    if (wordt)
        *wordt = naar;
    return true;
}

bool voegKinderenSamen(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan, QString *was,
                       QString *wordt)
{
    // Both names are chosen from the list here and none is typed, so there is no matching of
    // spelling and no loop.
    const QStringList spelers = kinderen(gedeeld, ouder, kSamenvoegen, voorop, 2);
    if (spelers.isEmpty())
        return false;
    const std::optional<QString> van = gedeeld.dialogen.kies(ouder, kSamenvoegen, QStringLiteral("Welk kind?"), spelers);
    if (!van)
        return false;
    // Taken out so that a child cannot be merged with itself.
    QStringList anderen = spelers;
    anderen.removeAll(*van);
    const std::optional<QString> naar = gedeeld.dialogen.kies(
        ouder, kSamenvoegen, QStringLiteral("Samenvoegen met welk kind? Alles van '%1' gaat naar dat kind.").arg(*van),
        anderen);
    if (!naar)
        return false;
    // Other than with a typed name, a refusal ends the whole action; the user starts again from
    // the menu of children.
    if (const QString waarom = klas::waaromNietHernoemen(*van, *naar); !waarom.isEmpty()) {
        gedeeld.dialogen.meld(ouder, kSamenvoegen, QStringLiteral("Dat kan niet: %1.").arg(waarom), true);
        return false;
    }
    const QString tekst =
        QStringLiteral("'%1' en '%2' worden \u00e9\u00e9n kind: '%2'. Alles wat als '%1' bewaard is, telt als van '%2': de "
                       "oefeningen, de gemiste woorden en de plaatsen in de top tien. Er wordt niets verwijderd. Dit kan "
                       "niet ongedaan gemaakt worden: daarna zijn het \u00e9\u00e9n kind.")
            .arg(*van, *naar);
    if (!gedeeld.dialogen.jaNee(ouder, kSamenvoegen, tekst + inDeKlas(gedeeld) + QStringLiteral("\n\nSamenvoegen?")))
        return false;
    // The direction matters: the first child chosen is absorbed, and the second name is the one
    // that remains.
    if (!schrijf(gedeeld, ouder, kSamenvoegen, *van, *naar))
        return false;
    if (gedaan)
        *gedaan = QStringLiteral("'%1' is samengevoegd met '%2'").arg(*van, *naar);
    if (was)
        *was = *van;
    if (wordt)
        *wordt = *naar;
    return true;
}

} // namespace beheer
