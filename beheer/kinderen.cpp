// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinderen.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "lezer.h"
#include "logboek.h"
#include "scoretabel.h"
#include "tab.h"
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
    QStringList volgorde = spelers;
    if (volgorde.removeOne(voorop))
        volgorde.prepend(voorop);
    // Asked by the names as shown (cut, readable); removed by the name as the records give it.
    QStringList keuzes;
    for (const QString &s : std::as_const(volgorde))
        keuzes << toonNaam(s);
    const std::optional<QString> gekozen =
        gedeeld.dialogen.kies(ouder, vraagTitel, QStringLiteral("Van welk kind?"), keuzes);
    if (!gekozen || !keuzes.contains(*gekozen))
        return false;
    const QString kind = volgorde[keuzes.indexOf(*gekozen)];
    const QString naam = toonNaam(kind);
    // With a class folder each computer takes the name out of its top tens
    // itself, as it applies the note; without one it is done here, now.
    const bool klas = !gedeeld.opslag.bron().klasMap.isEmpty() && gedeeld.opslag.klasGebruikt();
    QString tekst = QStringLiteral("Alle oefeningen van '%1' worden verwijderd: de reeksen, de gemiste woorden en "
                                   "de cijfers. Dit kan niet ongedaan gemaakt worden.")
                        .arg(naam);
    if (klas) {
        tekst += QStringLiteral("\n\nDeze computer gebruikt de klasmap %1. Hier zijn de gegevens meteen weg. Elke "
                                "andere computer van de klas wist ze zelf zodra Tuimel daar weer start. Tot dan zijn "
                                "ze daar al niet meer te zien in %2.")
                     .arg(QDir::toNativeSeparators(gedeeld.opslag.bron().klasMap), vensterTitel());
        tekst += QStringLiteral("\n\nOok uit de top tien gaat '%1' weg: op elke computer van de klas, ook op deze, "
                                "zodra Tuimel daar weer start.")
                     .arg(naam);
    } else {
        tekst += QStringLiteral("\n\nOok uit de top tien op deze computer gaat '%1' meteen weg.").arg(naam);
    }
    tekst += QStringLiteral("\n\nSpeelt '%1' daarna weer, dan worden die nieuwe oefeningen en plaatsen in de top "
                            "tien gewoon bewaard.\n\nVerwijderen?")
                 .arg(naam);
    if (!gedeeld.dialogen.jaNee(ouder, vraagTitel, tekst))
        return false;
    // The window's own read-only connections go first.
    gedeeld.verslag.sluit();
    QString reden;
    const bool klaar = verslag::verwijderSpeler(gedeeld.opslag, kind, gedeeld.nu(), &reden);
    // Done or in part, every view reads the records again.
    gedeeld.verslag.vernieuw();
    // The top ten holds names cut as the records' are: the name shown is the name there.
    bool topTien = true;
    if (!klas) {
        for (const QString &pad : scores::topTienBestanden(gedeeld.topTien)) {
            QString waarom;
            if (!scores::haalWeg(pad, [&kind](const QString &n) { return !n.isEmpty() && n == kind; }, &waarom)) {
                qCWarning(lcVerslag).noquote() << "Removed player not taken out of the top ten" << pad << "-" << waarom;
                topTien = false;
            }
        }
    }
    if (!klaar) {
        // The records' reason is English: said in Dutch, kept in the log.
        qCWarning(lcVerslag) << "Player not removed everywhere:" << reden;
        gedeeld.dialogen.meld(ouder, vraagTitel,
                              QStringLiteral("Niet alles van '%1' is verwijderd: niet elk bestand met gegevens kon "
                                             "geschreven worden. Probeer het later opnieuw; wat wel weg is, blijft "
                                             "weg.")
                                  .arg(naam),
                              true);
    } else if (!topTien) {
        gedeeld.dialogen.meld(ouder, vraagTitel,
                              QStringLiteral("De oefeningen van '%1' zijn verwijderd, maar '%1' staat nog in een top "
                                             "tien: dat bestand kon niet veranderd worden. Probeer het later opnieuw.")
                                  .arg(naam),
                              true);
    } else if (gedaan) {
        *gedaan = QStringLiteral("De gegevens van '%1' zijn verwijderd").arg(naam);
    }
    return klaar && topTien;
}

} // namespace beheer
