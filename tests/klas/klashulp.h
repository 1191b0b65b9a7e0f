// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small fixture folders for the class's files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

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

// Why this system cannot lay out `soort` (null where it can).
inline const char *nietTeMaken(Vreemd soort)
{
#ifdef Q_OS_WIN
    if (soort == Vreemd::Pijp)
        return "a folder on Windows holds no named pipe";
    if (soort == Vreemd::Koppeling)
        return "a link to a file needs Windows's developer mode, and Wine shows one as the file itself "
               "(tst_winbestanden lays out what Windows and Wine can)";
#else
    Q_UNUSED(soort);
#endif
    return nullptr;
}

inline bool maakVreemd(Vreemd soort, const QString &pad, const QByteArray &geldig, const QString &elders)
{
    switch (soort) {
    case Vreemd::Koppeling:
        return maakBestand(elders, geldig) && QFile::link(elders, pad);
    case Vreemd::Pijp:
#ifdef Q_OS_WIN
        return false;
#else
        return ::mkfifo(QFile::encodeName(pad).constData(), 0666) == 0;
#endif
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
