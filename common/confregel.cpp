// SPDX-License-Identifier: GPL-3.0-or-later
#include "confregel.h"

#include <QList>

namespace confregel {

// Walks the bytes line by line, remembering whether the current section counts, and stops at the
// first line whose key matches; a miss leaves both flags false.
QString letterlijk(const QByteArray &inhoud, const QString &sleutel, bool *gevonden, bool *aanhalingstekens)
{
    *gevonden = false;
    *aanhalingstekens = false;
    bool algemeen = true;
    QByteArray bytes = inhoud;
    // Left in place, the byte order mark would stick to the first line and hide its key or section
    // header.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    for (QByteArray regel : bytes.split('\n')) {
        // Also drops the CR of a CR LF ending.
        regel = regel.trimmed();
        if (regel.isEmpty() || regel.startsWith(';') || regel.startsWith('#'))
            continue;
        if (regel.startsWith('[')) {
            const QByteArray sectie = regel.mid(1, regel.indexOf(']') - 1).trimmed();
            algemeen = sectie.compare("General", Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only the first = splits: a=b=c gives key a, value b=c.
        const qsizetype is = regel.indexOf('=');
        if (!algemeen || is < 0 || QString::fromUtf8(regel.left(is).trimmed()) != sleutel)
            continue;
        const QByteArray waarde = regel.mid(is + 1).trimmed();
        *gevonden = true;
        *aanhalingstekens = waarde.startsWith('"');
        return QString::fromUtf8(waarde);
    }
    return {};
}

} // namespace confregel
