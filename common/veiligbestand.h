// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file from a folder that others can write in (a class folder on a
// school's network) without being led out of it or held up: a symbolic link is
// never followed, a named pipe or device is never waited on, only a regular
// file is read, and only up to a limit. The reasons are in the grown-ups'
// words, for a window to show.
//
// On Windows a reparse point (a symbolic link or junction) counts as a link.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace veilig {

enum class Soort {
    Ontbreekt,
    Bestand,   // a regular file
    Map,       // a real folder
    Koppeling, // a symbolic link (or reparse point), whatever it points at
    Anders,    // a named pipe, a device, a socket
};

// What the path itself is, its last part not followed.
Soort soortVan(const QString &pad);

// "het is een koppeling naar elders" and the like; empty for a regular file.
QString waaromNiet(Soort soort);

// True when every part of `pad` below `map` (the last one included, when it
// exists) is a real folder or, for the last, not a link; `reden` says which part
// is not. `map` itself may be a link (an administrator's choice).
bool zonderKoppeling(const QString &map, const QString &pad, QString *reden = nullptr);

struct Gelezen {
    QByteArray bytes;
    // The file was longer than the limit: only its first bytes are here.
    bool afgekapt = false;
    // When the file was last written, by the clock of whoever wrote it (or of
    // the file server).
    QDateTime gewijzigd;
};

// Reads at most `maxBytes` of a regular file: opened without following a link
// (O_NOFOLLOW) and without waiting (O_NONBLOCK), and checked after opening
// (fstat) to be a regular file. Nothing, with the reason, otherwise.
std::optional<Gelezen> lees(const QString &pad, qint64 maxBytes, QString *reden = nullptr);

} // namespace veilig
