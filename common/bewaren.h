// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a small file whole or not at all: the top ten and the grown-ups' word
// lists are saved this way.
//
// A save takes a turn at the file (a lock file beside it, `naam.lock`), writes
// the new bytes to a file of its own beside it (`naam.nieuw-XXXXXX`, a name no
// one else makes), flushes and syncs it, checks its size, and only then renames
// it over the old file: a full disk, a quota or a write killed half-way never
// costs what was there. What a killed save left beside the file is cleared by a
// later save, within its turn, and only when it is older than that turn.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace bewaren {

// A turn at a file. Two games (or two windows) may save the same file at once:
// each reads, changes and writes within its own turn, so neither loses the
// other's change. The turn is a lock the operating system holds on the lock
// file (flock, LockFileEx) and lets go of when its holder ends, however it
// ends: a lock file that a killed program left behind, in whatever state, is
// taken at once, while one that a live program holds is never taken. Held until
// the Beurt is destroyed; the lock file goes with it.
class Beurt {
public:
    // Waits at most `wachtMs` for whoever is saving now.
    explicit Beurt(const QString &pad, int wachtMs = 3000);
    ~Beurt();
    Beurt(const Beurt &) = delete;
    Beurt &operator=(const Beurt &) = delete;
    bool gekregen() const { return m_gekregen; }
    // Why there is no turn, for the warning of the write that cannot be made.
    const QString &reden() const { return m_reden; }
    // When the turn began: what a save left beside the file before this is a leftover.
    const QDateTime &begin() const { return m_begin; }

private:
    QString m_slotPad;
    // The open lock file: a descriptor, or a HANDLE on Windows; -1 for none.
    qintptr m_slot = -1;
    bool m_gekregen = false;
    QString m_reden;
    QDateTime m_begin;
};

// Replaces the file at `pad` by `bytes` within `beurt` (a symbolic link is
// followed: its target is replaced), creating the folder when needed. False
// when nothing was replaced; `reden` then says why, and the old file is as it
// was. Before it writes, the leftovers of earlier killed saves are cleared.
bool vervang(const QString &pad, const QByteArray &bytes, const Beurt &beurt, QString *reden = nullptr);

// The names a save gives its new file before it is renamed into place.
QString restPatroon(const QString &pad);

} // namespace bewaren
