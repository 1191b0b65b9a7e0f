// SPDX-License-Identifier: GPL-3.0-or-later
#include "markering.h"

#include "eigenlijst.h"
#include "tekst.h"

#include <QByteArray>

namespace beheer {

// Sends the text along the road a saved list takes into the game: to file bytes, cut at the byte
// limit, decoded, checked. What the check leaves out becomes marks first; then the lines past
// either limit are added, so the marks stay in line order. The status line is built from these
// counts alone.
Nazicht kijkNa(const QString &tekst)
{
    Nazicht uit;
    const QByteArray bytes = eigenlijst::naarBestand(tekst);
    // The game reads at most MaxBytes of the file, and leaves out a UTF-8
    // character the limit cuts, as the reader does.
    qsizetype eind = bytes.size();
    if (eind > eigenlijst::MaxBytes)
        eind = tekst::zonderHalfTeken(QByteArrayView(bytes).first(eigenlijst::MaxBytes));
    const QString gelezen = eigenlijst::decodeer(bytes.left(eind));
    const eigenlijst::Inhoud inhoud = eigenlijst::controleer(gelezen);
    uit.woorden = int(inhoud.woorden.size());
    for (const eigenlijst::Opmerking &o : inhoud.weggelaten)
        uit.merken.append({o.regel - 1, o.reden});

    // The lines the reader never reaches: beyond its bytes, or beyond its lines.
    qsizetype regelsGelezen = gelezen.count(QLatin1Char('\n'));
    // A last line without a line break counts too: "a\nb" holds one break but two lines, "a\n" one
    // of each.
    if (!gelezen.isEmpty() && !gelezen.endsWith(QLatin1Char('\n')))
        ++regelsGelezen;
    QString reden;
    if (regelsGelezen > eigenlijst::MaxRegels) {
        regelsGelezen = eigenlijst::MaxRegels;
        reden = QStringLiteral("niet gelezen: het spel leest de eerste %1 regels").arg(eigenlijst::MaxRegels);
    } else if (eind < bytes.size()) {
        reden = QStringLiteral("niet gelezen: het spel leest de eerste %1 KB").arg(eigenlijst::MaxBytes / 1024);
    }
    if (!reden.isEmpty()) {
        uit.afgekapt = true;
        const QStringList regels = tekst.split(QLatin1Char('\n'));
        // The number of lines read is also the index of the first unread one. A line the byte
        // limit cuts partway counts as read, so these marks start below it.
        for (qsizetype i = regelsGelezen; i < regels.size(); ++i) {
            if (!regels[i].trimmed().isEmpty())
                uit.merken.append({int(i), reden});
        }
    }
    uit.weggelaten = int(uit.merken.size());
    return uit;
}

// With 0 words and 3 marks: "0 woorden worden gespeeld, 3 regels weggelaten", then the note in
// brackets.
QString statusTekst(const Nazicht &nazicht)
{
    QString uit = nazicht.woorden == 1 ? QStringLiteral("1 woord wordt gespeeld")
                                       : QStringLiteral("%1 woorden worden gespeeld").arg(nazicht.woorden);
    if (nazicht.weggelaten == 1)
        uit += QStringLiteral(", 1 regel weggelaten");
    else if (nazicht.weggelaten > 1)
        uit += QStringLiteral(", %1 regels weggelaten").arg(nazicht.weggelaten);
    if (nazicht.woorden == 0)
        uit += QStringLiteral(" (zonder woorden biedt het spel de lijst niet aan)");
    return uit;
}

} // namespace beheer
