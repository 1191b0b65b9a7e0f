// SPDX-License-Identifier: GPL-3.0-or-later
#include "export.h"

#include "csv.h"
#include "database.h"
#include "lezer.h"
#include "opslag.h"

#include <QSaveFile>

namespace verslag {

namespace {
// Rows between two reports of progress.
constexpr qint64 kStap = 2000;

// The work behind every overload below. The result has gelukt set only after commit() succeeded;
// each earlier way out leaves it false.
ExportUitslag exporteerMet(const Lezer &lezer, const QString &pad, Indeling indeling, const ExportVoortgang &voortgang,
                           const std::atomic<bool> *stop)
{
    negeerBestandsGrens();
    ExportUitslag uit;
    // Stopped while the files were opened: some may have been left out.
    if (stop && stop->load()) {
        uit.gestopt = true;
        return uit;
    }
    const qint64 totaal = lezer.aantalOefeningen();
    uit.totaal = totaal;
    if (voortgang)
        voortgang(0, totaal);
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) {
        uit.reden = f.errorString();
        uit.schrijfFout = true;
        return uit;
    }
    const auto schrijf = [&](const QByteArray &bytes) {
        if (f.write(bytes) < 0)
            return false;
        uit.geschreven += bytes.size();
        return true;
    };
    // If the heading cannot be written, the && below skips the reading altogether.
    bool schrijfFout = !schrijf(exportKop(indeling));
    // The callback returns false to end the reading, so an export can break off because it was
    // stopped, a write failed or a read failed. The two flags tell these apart afterwards.
    const bool heel = !schrijfFout && lezer.elkeRij([&](const QSqlQuery &o) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            uit.gestopt = true;
            return false;
        }
        if (!schrijf(exportRegel(o, lezer.naamNu(o.value(1).toString()), indeling))) {
            schrijfFout = true;
            return false;
        }
        // The records may have grown since they were counted: at row 4000 with 3999 counted this
        // reports 4000 of 4000.
        if (++uit.oefeningen % kStap == 0 && voortgang)
            voortgang(uit.oefeningen, qMax(totaal, uit.oefeningen));
        return true;
    });
    // Copied before the ways out below, so the caller also gets the list when the export stops or
    // fails.
    uit.nietGelezen = lezer.nietGelezen();
    if (uit.gestopt || schrijfFout || !heel) {
        f.cancelWriting();
        uit.schrijfFout = schrijfFout;
        if (schrijfFout)
            uit.reden = f.errorString();
        else if (!heel)
            uit.reden = lezer.nietGelezen().isEmpty() ? QStringLiteral("a database could not be read to its end")
                                                      : lezer.nietGelezen().last().reden;
        return uit;
    }
    // Buffered bytes may first reach the disk here, so a full disk can still show at this point.
    if (!f.commit()) {
        uit.reden = f.errorString();
        uit.schrijfFout = true;
        return uit;
    }
    // Gives the number written as the total too, so the progress ends full even when fewer rows
    // came than were counted.
    if (voortgang)
        voortgang(uit.oefeningen, uit.oefeningen);
    QStringList niet;
    for (const NietGelezen &n : lezer.nietGelezen())
        niet << QStringLiteral("%1: %2").arg(n.bestand, n.reden);
    uit.reden = niet.join(QStringLiteral("; "));
    uit.gelukt = true;
    return uit;
}

LeesKeuze metStop(const std::atomic<bool> *stop)
{
    // The choice holds the caller's pointer, so the flag must live as long as the Lezer uses it.
    LeesKeuze keuze;
    keuze.stop = stop;
    return keuze;
}

} // namespace

ExportUitslag exporteer(const QStringList &bestanden, const QList<Verwijdering> &notities, const QString &pad,
                        Indeling indeling, const ExportVoortgang &voortgang, const std::atomic<bool> *stop)
{
    // The flag is handed on twice: to the Lezer as it is made, and to exporteerMet(), which looks
    // at it between rows.
    const Lezer lezer(bestanden, notities, metStop(stop));
    return exporteerMet(lezer, pad, indeling, voortgang, stop);
}

ExportUitslag exporteer(const Opslag &opslag, const QString &pad, Indeling indeling, const ExportVoortgang &voortgang,
                        const std::atomic<bool> *stop)
{
    const Lezer lezer(opslag, metStop(stop));
    return exporteerMet(lezer, pad, indeling, voortgang, stop);
}

ExportUitslag exporteerCsv(const QStringList &bestanden, const QList<Verwijdering> &notities, const QString &pad,
                           const ExportVoortgang &voortgang, const std::atomic<bool> *stop)
{
    return exporteer(bestanden, notities, pad, Indeling::Csv, voortgang, stop);
}

ExportUitslag exporteerCsv(const Opslag &opslag, const QString &pad, const ExportVoortgang &voortgang,
                           const std::atomic<bool> *stop)
{
    // Names the layout, because the overload called here would otherwise take
    // Indeling::Nederlands.
    return exporteer(opslag, pad, Indeling::Csv, voortgang, stop);
}

} // namespace verslag
