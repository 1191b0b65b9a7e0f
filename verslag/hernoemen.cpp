// SPDX-License-Identifier: GPL-3.0-or-later
#include "hernoemen.h"

#include "bewaren.h"
#include "hernoemd.h"
#include "klasbestand.h"
#include "logboek.h"
#include "veiligbestand.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>

namespace verslag {

namespace {
// Carries renames of children into the top ten files. hernoemInTopTien() hashes each rename's UTC
// moment, old name and new name, leaves out those whose hash is already in `gedaan`, sorts the
// rest by moment and hands `hernoem` a function that walks a name through them. The hashes are
// stored after the last top ten has succeeded, so one failure leaves the whole batch to be tried
// again. The other overload fetches the renames from the Opslag's places and calls the first.
QString vingerafdruk(const klas::Hernoeming &h)
{
    const QString regel = h.wanneer.toUTC().toString(Qt::ISODateWithMs) + QLatin1Char('\t') + h.van + QLatin1Char('\t') + h.naar;
    return QString::fromLatin1(QCryptographicHash::hash(regel.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A name as a top ten holds it: 32 characters, a double quote as an apostrophe.
QString alsInTopTien(const QString &naam)
{
    QString n = naam.left(32);
    n.replace(QLatin1Char('"'), QLatin1Char('\''));
    return n;
}
} // namespace

void hernoemInTopTien(const QList<klas::Hernoeming> &hernoemingen, const QStringList &topTien, const QString &gedaan,
                      const Hernoem &hernoem)
{
    if (hernoemingen.isEmpty() || gedaan.isEmpty())
        return;
    QStringList al;
    // When nothing can be read `al` stays empty, and every rename given counts as new.
    if (const auto gelezen = veilig::lees(gedaan, 1024 * 1024))
        al = QString::fromUtf8(gelezen->bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSet<QString> gehad(al.cbegin(), al.cend());
    QList<klas::Hernoeming> nieuw;
    QStringList afdrukken;
    for (const klas::Hernoeming &h : hernoemingen) {
        const QString afdruk = vingerafdruk(h);
        // The second test drops a rename that occurs twice in the list itself.
        if (!gehad.contains(afdruk) && !afdrukken.contains(afdruk)) {
            nieuw << h;
            afdrukken << afdruk;
        }
    }
    if (nieuw.isEmpty())
        return;
    // naamNu() applies the renames one after another, so they must stand in the order they were
    // made.
    std::stable_sort(nieuw.begin(), nieuw.end(),
                     [](const klas::Hernoeming &a, const klas::Hernoeming &b) { return a.wanneer < b.wanneer; });
    // Each rename in turn, to the name a row has by then: "Sarra" -> "Sara" and
    // "Sara" -> "Sara de Vries" make "Sarra" "Sara de Vries".
    const auto naamNu = [&](const QString &naam) {
        QString n = naam;
        // Both names are compared in the form a row holds; a name of 40 characters would otherwise
        // never match its row.
        for (const klas::Hernoeming &h : nieuw)
            if (n == alsInTopTien(h.van))
                n = alsInTopTien(h.naar);
        return n;
    };
    bool alles = true;
    // A failure does not end the loop: the remaining top tens still get their renames now.
    for (const QString &pad : topTien) {
        QString reden;
        if (!hernoem(pad, naamNu, &reden)) {
            alles = false;
            qCWarning(lcVerslag).noquote() << "A renamed child is not yet renamed in the top ten" << pad << "-" << reden
                                           << "; the next start tries again";
        }
    }
    if (!alles)
        return;
    const bewaren::Beurt beurt(gedaan);
    QString reden;
    if (!beurt.gekregen()
        || !bewaren::vervang(gedaan, (al + afdrukken).join(QLatin1Char('\n')).toUtf8() + '\n', beurt, &reden))
        qCWarning(lcVerslag).noquote() << "Not kept which renames the top tens had:" << gedaan << "-"
                                       << (beurt.gekregen() ? reden : beurt.reden());
}

void hernoemInTopTien(const Opslag &opslag, const QStringList &topTien, const QString &gedaan, const Hernoem &hernoem)
{
    hernoemInTopTien(klas::leesHernoemingen(klas::Plaatsen::uit(opslag.bron())), topTien, gedaan, hernoem);
}

} // namespace verslag
