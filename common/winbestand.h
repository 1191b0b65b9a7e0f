// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a save that Windows does its own way (built only there): what
// POSIX does with fsync, fstat and rename.

#include <QString>

namespace winbestand {

// The closed file at `pad` is on the disk with all its bytes, and there are
// `grootte` of them. (By name: a handle Qt lent would keep the file open, and
// Windows renames no file that is open.)
bool legVast(const QString &pad, qint64 grootte, QString *reden);
// `van` takes the place of `naar` in one step, an old `naar` replaced.
bool vervang(const QString &van, const QString &naar, QString *reden);
// `van` gets the name `naar` in one step, only when no file has that name
// (`bezet` then says so).
bool hernoemNaarVrij(const QString &van, const QString &naar, bool *bezet, QString *reden);

} // namespace winbestand
