// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtschaal.h"

#include "logboek.h"

#include <QStringList>
#include <QtGlobal>

namespace {
constexpr const char *kFactor = "QT_SCALE_FACTOR";
constexpr const char *kSchermFactoren = "QT_SCREEN_SCALE_FACTORS";

// Qt reads a factor as a number in the C locale; what it cannot read it
// ignores, and so does this. "nan" is no factor below 1.
bool onderEen(QStringView tekst)
{
    bool ok = false;
    const double f = tekst.trimmed().toDouble(&ok);
    return ok && f < 1.0;
}

void herschrijf(const char *naam, QString (*pas)(const QString &))
{
    if (!qEnvironmentVariableIsSet(naam))
        return;
    const QString was = qEnvironmentVariable(naam);
    const QString wordt = pas(was);
    if (wordt == was)
        return;
    qCWarning(lcScherm).nospace() << naam << "=" << was << " has a factor below 1, which Qt cannot draw; taken as "
                                  << wordt;
    qputenv(naam, wordt.toUtf8());
}
} // namespace

QString qtFactorVanafEen(const QString &waarde)
{
    return onderEen(waarde) ? QStringLiteral("1") : waarde;
}

QString qtSchermFactorenVanafEen(const QString &waarde)
{
    QStringList delen = waarde.split(QLatin1Char(';'));
    for (QString &deel : delen) {
        const qsizetype is = deel.indexOf(QLatin1Char('='));
        if (onderEen(QStringView(deel).mid(is + 1)))
            deel = deel.left(is + 1) + QLatin1Char('1');
    }
    return delen.join(QLatin1Char(';'));
}

void begrensQtSchaal()
{
    herschrijf(kFactor, qtFactorVanafEen);
    herschrijf(kSchermFactoren, qtSchermFactorenVanafEen);
}
