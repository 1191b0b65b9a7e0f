// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin.h"

#include <QFile>

namespace ingebouwd {

// Turns a bare name into its resource path and reads the UTF-8 text there, or nothing when it
// cannot open.
QString pad(const QString &naam)
{
    return QStringLiteral(":/tuimel/") + naam;
}

QString tekst(const QString &naam)
{
    QFile f(pad(naam));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace ingebouwd
