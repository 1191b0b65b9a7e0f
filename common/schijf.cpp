// SPDX-License-Identifier: GPL-3.0-or-later
#include "schijf.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace schijf {

QString waaromNietGeschreven(const QString &map, qint64 nodig, const QString &anders)
{
    const QFileInfo info(map);
    const QString naam = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists())
        return QStringLiteral("de map %1 bestaat niet").arg(naam);
    if (!info.isDir())
        return QStringLiteral("%1 is geen map").arg(naam);
    const QStorageInfo opslag(map);
    if (opslag.isValid() && opslag.isReadOnly())
        return QStringLiteral("de schijf van de map %1 kan alleen gelezen worden").arg(naam);
    if (!info.isWritable())
        return QStringLiteral("u mag niet schrijven in de map %1").arg(naam);
    // The new file beside the old one, and a block for the file system's own records.
    if (nodig >= 0 && opslag.isValid() && opslag.bytesAvailable() >= 0 && opslag.bytesAvailable() < nodig + 4096)
        return QStringLiteral("de schijf is vol");
    return anders;
}

} // namespace schijf
