// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinderen.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "lezer.h"
#include "logboek.h"
#include "verwijderen.h"

#include <QDir>

namespace beheer {

bool verwijderKind(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan)
{
    const QStringList spelers = gedeeld.verslag.lezer().spelers();
    const QString vraagTitel = QStringLiteral("Gegevens van een kind verwijderen");
    if (spelers.isEmpty()) {
        gedeeld.dialogen.meld(ouder, vraagTitel, QStringLiteral("Er zijn nog geen gegevens van kinderen."), false);
        return false;
    }
    QStringList keuzes = spelers;
    if (keuzes.removeOne(voorop))
        keuzes.prepend(voorop);
    const std::optional<QString> kind = gedeeld.dialogen.kies(ouder, vraagTitel, QStringLiteral("Van welk kind?"), keuzes);
    if (!kind)
        return false;
    QString tekst = QStringLiteral("Alle oefeningen van '%1' worden verwijderd: de reeksen, de gemiste woorden en "
                                   "de cijfers. Dit kan niet ongedaan gemaakt worden.")
                        .arg(*kind);
    if (!gedeeld.opslag.bron().klasMap.isEmpty()) {
        tekst += QStringLiteral("\n\nDeze computer gebruikt de klasmap %1. Hier zijn de gegevens meteen weg. Elke "
                                "andere computer van de klas wist ze zelf zodra Tuimel daar weer start. Tot dan zijn "
                                "ze daar al niet meer te zien in %2.")
                     .arg(QDir::toNativeSeparators(gedeeld.opslag.bron().klasMap), vensterTitel());
    }
    tekst += QStringLiteral("\n\nSpeelt '%1' daarna weer, dan worden die nieuwe oefeningen gewoon bewaard."
                            "\n\nVerwijderen?")
                 .arg(*kind);
    if (!gedeeld.dialogen.jaNee(ouder, vraagTitel, tekst))
        return false;
    // The window's own read-only connections go first.
    gedeeld.verslag.sluit();
    QString reden;
    const bool klaar = verslag::verwijderSpeler(gedeeld.opslag, *kind, gedeeld.nu(), &reden);
    // Done or in part, every view reads the records again.
    gedeeld.verslag.vernieuw();
    if (!klaar) {
        // The records' reason is English: said in Dutch, kept in the log.
        qCWarning(lcVerslag) << "Player not removed everywhere:" << reden;
        gedeeld.dialogen.meld(ouder, vraagTitel,
                              QStringLiteral("Niet alles van '%1' is verwijderd: niet elk bestand met gegevens kon "
                                             "geschreven worden. Probeer het later opnieuw; wat wel weg is, blijft "
                                             "weg.")
                                  .arg(*kind),
                              true);
    }
    else if (gedaan)
        *gedaan = QStringLiteral("De gegevens van '%1' zijn verwijderd").arg(*kind);
    return klaar;
}

} // namespace beheer
