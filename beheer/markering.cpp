// SPDX-License-Identifier: GPL-3.0-or-later
#include "markering.h"

#include "eigenlijst.h"

#include <QStringList>

namespace beheer {

namespace {
// Runs text through the reader in eigenlijst and turns what that reader drops into marks by line,
// with counts beside them. kijkNa makes the marks and the counts, and statusTekst puts only those
// counts into a sentence. nietGelezen words the cut-off reason for both kijkNa and gewoneRedenen,
// so a width measured from the samples fits the real marks.
QString nietGelezen(eigenlijst::Inhoud::Afkap afkap)
{
    if (afkap == eigenlijst::Inhoud::NaRegels)
        return QStringLiteral("niet gelezen: het spel leest de eerste %1 regels").arg(eigenlijst::MaxRegels);
    if (afkap == eigenlijst::Inhoud::NaBytes)
        return QStringLiteral("niet gelezen: het spel leest de eerste %1 KB").arg(eigenlijst::MaxBytes / 1024);
    return {};
}
} // namespace

QStringList gewoneRedenen()
{
    return {eigenlijst::waaromGeenWoord(QString(eigenlijst::MaxTekens + 8, QLatin1Char('w'))),
            eigenlijst::waaromGeenWoord(QStringLiteral("zo\u2019n")),
            eigenlijst::waaromGeenWoord(QStringLiteral("ijs\u00a0bal")),
            eigenlijst::waaromGeenWoord(QStringLiteral("\u200b")),
            eigenlijst::waaromDubbel(eigenlijst::MaxRegels),
            nietGelezen(eigenlijst::Inhoud::NaRegels),
            nietGelezen(eigenlijst::Inhoud::NaBytes)};
}

Nazicht kijkNa(const QString &tekst)
{
    Nazicht uit;
    const eigenlijst::Inhoud inhoud = eigenlijst::uitBytes(eigenlijst::naarBestand(tekst));
    uit.woorden = int(inhoud.woorden.size());
    uit.weggelaten = int(inhoud.weggelaten.size());
    // Several words of one line left out: one mark, their reasons side by side.
    for (const eigenlijst::Opmerking &o : inhoud.weggelaten) {
        if (!uit.merken.isEmpty() && uit.merken.last().regel == o.regel - 1)
            uit.merken.last().reden += QStringLiteral("; ") + o.reden;
        else
            uit.merken.append({o.regel - 1, o.reden});
    }

    // The lines the reader never reaches: beyond its lines, or beyond its bytes.
    if (const QString reden = nietGelezen(inhoud.afgekapt); !reden.isEmpty()) {
        uit.afgekapt = true;
        const QStringList regels = tekst.split(QLatin1Char('\n'));
        // The size of inhoud.regels is used as the index of the first unread line: with 5 entries
        // the loop starts at i = 5, the sixth line. Blank lines past that point lose nothing, so
        // they get no mark and are not counted.
        for (qsizetype i = inhoud.regels.size(); i < regels.size(); ++i) {
            if (!regels[i].trimmed().isEmpty()) {
                uit.merken.append({int(i), reden});
                ++uit.weggelaten;
            }
        }
    }
    return uit;
}

QString statusTekst(const Nazicht &nazicht)
{
    QString uit = nazicht.woorden == 1 ? QStringLiteral("1 woord wordt gespeeld")
                                       : QStringLiteral("%1 woorden worden gespeeld").arg(nazicht.woorden);
    if (nazicht.weggelaten > 0)
        uit += QStringLiteral(", %1 weggelaten").arg(nazicht.weggelaten);
    if (nazicht.woorden == 0)
        uit += QStringLiteral(" (zonder woorden biedt het spel de lijst niet aan)");
    return uit;
}

} // namespace beheer
