// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small fixture folders for the class's files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

namespace klashulp {

inline bool maakBestand(const QString &pad, const QByteArray &inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

inline QByteArray inhoud(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a hostile class folder may put where a file of the class's is looked for.
enum class Vreemd { Koppeling, Pijp, Map, Groot };

inline bool maakVreemd(Vreemd soort, const QString &pad, const QByteArray &geldig, const QString &elders)
{
    switch (soort) {
    case Vreemd::Koppeling:
        return maakBestand(elders, geldig) && QFile::link(elders, pad);
    case Vreemd::Pijp:
        return ::mkfifo(QFile::encodeName(pad).constData(), 0666) == 0;
    case Vreemd::Map:
        return QDir().mkpath(pad);
    case Vreemd::Groot: {
        // Valid all through, so that only its size keeps it out.
        QByteArray veel = geldig;
        while (veel.size() < 70 * 1024)
            veel += "; " + QByteArray(78, 'x') + '\n';
        return maakBestand(pad, veel);
    }
    }
    return false;
}

} // namespace klashulp
