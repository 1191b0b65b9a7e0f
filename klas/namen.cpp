// SPDX-License-Identifier: GPL-3.0-or-later
#include "namen.h"

#include "klaslog.h"
#include "tekst.h"

#include <QHash>
#include <QRegularExpression>

namespace klas {

namespace {
// Turns a pasted text into a checked list of names and keeps that list in namen.txt. namenUit does
// the checking in both directions: leesNamen gives it the decoded file and bewaarNamen the joined
// names, so reading and saving hold to the same rules. naamSleutel decides there whether two names
// are one child, and naamVoor finds the class's spelling by the same key. Unassigned and
// private-use characters count as invisible too.
bool onzichtbaar(char32_t c)
{
    const auto soort = QChar::category(c);
    return soort == QChar::Other_Control || soort == QChar::Other_Format || soort == QChar::Separator_Line
        || soort == QChar::Separator_Paragraph || soort == QChar::Other_Surrogate || soort == QChar::Other_NotAssigned
        || soort == QChar::Other_PrivateUse;
}
} // namespace

Namen namenUit(const QString &tekst)
{
    static const QRegularExpression scheiding(QStringLiteral("[\\r\\n,;\\t]"));
    Namen uit;
    QHash<QString, QString> gezien; // key -> the name as the list holds it
    for (const QString &stuk : tekst.split(scheiding, Qt::SkipEmptyParts)) {
        // Composed before the length is measured, so an e with a separate accent counts as one
        // character.
        const QString naam = stuk.trimmed().normalized(QString::NormalizationForm_C);
        if (naam.isEmpty())
            continue;
        const auto weg = [&](const QString &reden) { uit.weggelaten << Weggelaten{naam, reden}; };
        bool zichtbaar = true;
        for (const uint c : naam.toUcs4())
            zichtbaar = zichtbaar && !onzichtbaar(char32_t(c));
        if (!zichtbaar) {
            weg(QStringLiteral("een naam kan geen onzichtbare tekens bevatten"));
            continue;
        }
        // size() counts UTF-16 units, so an emoji usually takes two or more of the 32.
        if (naam.size() > MaxNaam) {
            weg(QStringLiteral("te lang: %1 tekens, een naam heeft er hoogstens %2").arg(naam.size()).arg(MaxNaam));
            continue;
        }
        const QString sleutel = naamSleutel(naam);
        if (const auto eerder = gezien.constFind(sleutel); eerder != gezien.cend()) {
            weg(QStringLiteral("dubbel: staat al in de lijst als \"%1\"").arg(*eerder));
            continue;
        }
        // Tested after the duplicates, so a repeated name is reported as such even when the list
        // is full. The loop goes on, so each further name gets its own reason.
        if (uit.namen.size() >= MaxNamen) {
            weg(QStringLiteral("meer dan %1 namen: de lijst neemt er %1").arg(MaxNamen));
            continue;
        }
        gezien.insert(sleutel, naam);
        uit.namen << naam;
    }
    return uit;
}

QString naamSleutel(const QString &naam)
{
    return naam.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString naamVoor(const QString &getypt, const QStringList &klasNamen)
{
    const QString sleutel = naamSleutel(getypt);
    // Nothing but spaces was typed: there is no key to look for, and the text goes back unchanged.
    if (sleutel.isEmpty())
        return getypt;
    for (const QString &naam : klasNamen) {
        if (naamSleutel(naam) == sleutel)
            return naam;
    }
    return getypt;
}

QByteArray naarBestand(const QStringList &namen)
{
    QByteArray uit;
    for (const QString &naam : namen)
        uit += naam.toUtf8() + '\n';
    return uit;
}

QStringList leesNamen(const Plaatsen &plaatsen)
{
    const QString pad = plaatsen.namenBestand();
    QByteArray bytes;
    QString reden;
    switch (leesKlein(pad, MaxNamenBytes, bytes, &reden)) {
    case Gelezen::Ontbreekt:
        return {};
    case Gelezen::Mislukt:
        qCWarning(lcKlas).noquote() << "Class names in" << pad << "not read:" << reden;
        return {};
    case Gelezen::Ja:
        break;
    }
    // The encoding is judged on the bytes as read, the BOM still in place; only the decoding gets
    // them without it.
    const Namen namen = namenUit(tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes)));
    if (!namen.weggelaten.isEmpty())
        qCWarning(lcKlas).noquote() << "Class names in" << pad << ":" << namen.weggelaten.size()
                                    << "left out, the first:" << voorLog(namen.weggelaten.front().tekst);
    return namen.namen;
}

// Without a class folder bewaar gets an empty `klasMap` and skips its link checks and the group.
// Names that namenUit drops here are not reported to the caller.
bool bewaarNamen(const Plaatsen &plaatsen, const QStringList &namen, QString *reden)
{
    // Whatever the caller hands in, the file holds only what the reader takes.
    return bewaar(plaatsen.namenBestand(), naarBestand(namenUit(namen.join(QLatin1Char('\n'))).namen),
                  plaatsen.inKlasmap ? plaatsen.map : QString(), reden);
}

} // namespace klas
