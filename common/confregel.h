// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value of tuimel.conf as it stands on its line. QSettings reads a backslash
// as the start of an escape, so a Windows path written as administrators write
// it (\\server\klas5, K:\klas5) would lose its backslashes and letters; the
// game on Windows reads such a value as written.

#include <QByteArray>
#include <QString>

namespace confregel {

// The value of `sleutel` in the [General] part of an INI file (or before any
// section), spaces at its ends dropped; nullopt-like: `gevonden` false when the
// key is not there. A value in double quotes is left to QSettings' rules: the
// caller keeps what QSettings read (`aanhalingstekens` true).
QString letterlijk(const QByteArray &inhoud, const QString &sleutel, bool *gevonden, bool *aanhalingstekens);

} // namespace confregel
