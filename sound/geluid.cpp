// SPDX-License-Identifier: GPL-3.0-or-later
#include "geluid.h"

#include "logboek.h"
#include "paden.h"
#include "speler.h"
#include "tekst.h"

QByteArray LaadGeluid(const Paden &paden, const QString &naam)
{
    QByteArray bytes;
    QString reden;
    if (!tekst::leesBestand(paden.geluid(naam), bytes, nullptr, &reden)) {
        qCWarning(lcGeluid) << "Effect not loaded, it stays silent:" << paden.geluid(naam) << reden;
        return QByteArray();
    }
    return bytes;
}

void SpeelEffect(WavSpeler &speler, const QByteArray &geluid, bool geluidAan)
{
    if (geluidAan)
        speler.speel(geluid);
}
