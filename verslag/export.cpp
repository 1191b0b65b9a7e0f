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
} // namespace

ExportUitslag exporteerCsv(const QStringList &bestanden, const QList<Verwijdering> &notities, const QString &pad,
                           const ExportVoortgang &voortgang, const std::atomic<bool> *stop)
{
    negeerBestandsGrens();
    ExportUitslag uit;
    LeesKeuze keuze;
    keuze.stop = stop;
    const Lezer lezer(bestanden, notities, keuze);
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
    bool schrijfFout = !schrijf(csvKop());
    const bool heel = !schrijfFout && lezer.elkeRij([&](const QSqlQuery &o) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            uit.gestopt = true;
            return false;
        }
        if (!schrijf(csvRegel(o))) {
            schrijfFout = true;
            return false;
        }
        if (++uit.oefeningen % kStap == 0 && voortgang)
            voortgang(uit.oefeningen, qMax(totaal, uit.oefeningen));
        return true;
    });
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
    if (!f.commit()) {
        uit.reden = f.errorString();
        uit.schrijfFout = true;
        return uit;
    }
    if (voortgang)
        voortgang(uit.oefeningen, uit.oefeningen);
    QStringList niet;
    for (const NietGelezen &n : lezer.nietGelezen())
        niet << QStringLiteral("%1: %2").arg(n.bestand, n.reden);
    uit.reden = niet.join(QStringLiteral("; "));
    uit.gelukt = true;
    return uit;
}

ExportUitslag exporteerCsv(const Opslag &opslag, const QString &pad, const ExportVoortgang &voortgang,
                           const std::atomic<bool> *stop)
{
    return exporteerCsv(opslag.verslagBestanden(), leesVerwijderingen(opslag.verwijderMap()), pad, voortgang, stop);
}

} // namespace verslag
