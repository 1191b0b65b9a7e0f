// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporteren.h"

#include "dialogen.h"
#include "exportvoortgang.h"
#include "gedeeld.h"
#include "logboek.h"
#include "nietgelezen.h"
#include "schijf.h"

#include <QDir>
#include <QFileInfo>

namespace beheer {

// Describes the two kinds of export, runs one on a thread of its own and puts its outcome into
// Dutch words. csvExport() and spreadsheetExport() only fill an ExportSoort; beginExport() asks
// for the path, starts the task with its progress dialog and returns at once. When the task ends,
// its signal is handled on the window's thread: meldExport() makes the text or message, and
// `naAfloop` is called last. The task keeps a reference to `gedeeld`, which must still exist when
// it reports, while the work itself holds a copy of the Opslag.
ExportSoort csvExport(const Gedeeld &gedeeld)
{
    return {QStringLiteral("Exporteren als CSV"), QStringLiteral("tuimel-verslag.csv"),
            QStringLiteral("CSV-bestanden (*.csv);;Alle bestanden (*)"),
            // The thread gets its own copy of where the records are; nothing of the window.
            [opslag = gedeeld.opslag](const QString &pad, const verslag::ExportVoortgang &voortgang,
                                      const std::atomic<bool> *stop) {
                // `stop` points to a flag inside the ExportTaak. It stays valid for the whole run,
                // because the task joins its thread before it is destroyed.
                return verslag::exporteerCsv(opslag, pad, voortgang, stop);
            }};
}

ExportSoort spreadsheetExport(const Gedeeld &gedeeld)
{
    return {QStringLiteral("Exporteren voor een spreadsheet"), QStringLiteral("tuimel-verslag.csv"),
            QStringLiteral("Spreadsheet, Nederlands (*.csv);;Alle bestanden (*)"),
            [opslag = gedeeld.opslag](const QString &pad, const verslag::ExportVoortgang &voortgang,
                                      const std::atomic<bool> *stop) {
                return verslag::exporteer(opslag, pad, verslag::Indeling::Nederlands, voortgang, stop);
            }};
}

ExportTaak *beginExport(Gedeeld &gedeeld, QWidget *ouder, const ExportSoort &soort, NaExport naAfloop)
{
    const QString pad = gedeeld.dialogen.bewaarBestand(ouder, soort.titel, soort.voorstel, soort.filter);
    // Cancelled in the file dialog: no task is made and `naAfloop` is never called.
    if (pad.isEmpty())
        return nullptr;
    // Must be asked before the start: afterwards the export's own file may be there, and the
    // messages could not tell it from an older one.
    const bool stondErAl = QFileInfo::exists(pad);
    auto *taak = new ExportTaak(soort.werk, pad, ouder);
    auto *dialoog = new ExportDialoog(*taak, soort.titel, ouder);
    // The task is the context of the connection. If the window goes first it takes the task along,
    // and this code, which uses `ouder` and `dialoog`, does not run any more.
    QObject::connect(taak, &ExportTaak::klaar, taak,
                     [&gedeeld, ouder, taak, dialoog, pad, stondErAl, titel = soort.titel,
                      naAfloop](const verslag::ExportUitslag &uitslag) {
                         // Closed before meldExport(), which may open a message, so the progress
                         // does not stay behind it. Closing makes a QProgressDialog emit
                         // canceled(), which calls stop() on the task; its thread has already been
                         // joined, so that changes nothing.
                         dialoog->close();
                         dialoog->deleteLater();
                         QString gedaan;
                         const bool gelukt = meldExport(gedeeld, ouder, titel, pad, stondErAl, uitslag, &gedaan);
                         // Deleted later, not now: this code runs inside a signal of the task
                         // itself.
                         taak->deleteLater();
                         if (naAfloop)
                             naAfloop(gelukt, gedaan);
                     });
    taak->start();
    return taak;
}

bool meldExport(Gedeeld &gedeeld, QWidget *ouder, const QString &titel, const QString &pad, bool stondErAl,
                const verslag::ExportUitslag &uitslag, QString *gedaan)
{
    const QString naam = QDir::toNativeSeparators(pad);
    // What is at the path after a stop or a failure: never a half file.
    const QString achter = stondErAl ? QStringLiteral("Het bestand dat er al stond, is niet veranderd.")
                                     : QStringLiteral("Er is geen bestand gemaakt.");
    // The count fills %1 first and the path then takes %2. The text for one exercise has no count,
    // so there the path takes %1.
    if (uitslag.gelukt) {
        *gedaan = (uitslag.oefeningen == 1 ? QStringLiteral("1 oefening ge\u00ebxporteerd naar %1")
                                           : QStringLiteral("%1 oefeningen ge\u00ebxporteerd naar %2").arg(uitslag.oefeningen))
                      .arg(naam);
        // Still a success: the file is there, and the message tells which records are not in it.
        if (!uitslag.nietGelezen.isEmpty()) {
            // The records' reasons are English: said in Dutch, kept in the log.
            qCWarning(lcVerslag).noquote() << "Export written without some files:" << uitslag.reden;
            *gedaan += QStringLiteral(", zonder wat niet gelezen kon worden");
            gedeeld.dialogen.meld(ouder, titel,
                                  QStringLiteral("%1 is geschreven, maar niet alles staat erin.\n\n%2")
                                      .arg(naam, nietGelezenDetails(uitslag.nietGelezen, gedeeld.opslag)),
                                  true);
        }
        return true;
    }
    // The grown-up stopped it, so the status bar is enough and no message is opened.
    if (uitslag.gestopt) {
        *gedaan = QStringLiteral("Export gestopt. %1").arg(achter);
        return false;
    }
    qCWarning(lcVerslag).noquote() << "Export not written:" << pad << uitslag.reden;
    QString reden;
    // Example for the size needed: 2,000,000 bytes written for 500 of 2000 exercises gives
    // 8,000,000. The product is taken in double, as it could pass what a qint64 holds. With no
    // exercise written there is nothing to divide by, and the bytes written so far are used.
    if (uitslag.schrijfFout) {
        // The system's reason is English: the grown-up reads what the folder
        // and the disk show. What the whole file would have needed, from what
        // was written of it.
        const qint64 nodig = uitslag.oefeningen > 0 && uitslag.totaal > uitslag.oefeningen
                                 ? qint64(double(uitslag.geschreven) * double(uitslag.totaal) / double(uitslag.oefeningen))
                                 : uitslag.geschreven;
        reden = schijf::waaromNietGeschreven(QFileInfo(pad).absolutePath(), nodig,
                                             QStringLiteral("het bestand kan daar niet geschreven worden"));
    } else if (!uitslag.nietGelezen.isEmpty()) {
        const NietGelezen &n = uitslag.nietGelezen.last();
        const QString computer = computerVan(n.bestand, gedeeld.opslag);
        // "deze computer" already reads as a phrase; any other name gets "computer " in front of
        // it.
        reden = QStringLiteral("de gegevens van %1 konden niet tot het eind gelezen worden (%2). %3")
                    .arg(computer == QStringLiteral("deze computer") ? computer : QStringLiteral("computer ") + computer,
                         waaromNietGelezen(n.soort), watTeDoen(n.soort));
        // The sentence below adds its own full stop, so one at the end of the advice is taken off.
        if (reden.endsWith(QLatin1Char('.')))
            reden.chop(1);
    } else {
        reden = QStringLiteral("de gegevens konden niet gelezen worden");
    }
    QString tekst = QStringLiteral("%1 is niet geschreven: %2.").arg(naam, reden);
    if (stondErAl)
        tekst += QLatin1Char(' ') + achter;
    // `gedaan` is left untouched on this path, so the caller has no text to repeat in the status
    // bar.
    gedeeld.dialogen.meld(ouder, titel, tekst, true);
    return false;
}

} // namespace beheer
