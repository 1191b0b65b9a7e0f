// SPDX-License-Identifier: GPL-3.0-or-later
#include "geluid.h"

#include "geluidsbestand.h"
#include "logboek.h"
#include "paden.h"
#include "speler.h"
#include "tekst.h"

#include <QFileInfo>

QByteArray LaadGeluid(const Paden &paden, const QString &naam)
{
    const QString pad = paden.geluid(naam);
    // No effect of the game comes near this size: a larger file is not read at all.
    const qint64 grootte = QFileInfo(pad).size();
    if (grootte > geluidsbestand::MaxWavGrootte) {
        qCWarning(lcGeluid) << "Effect too large to be one, it stays silent:" << pad << grootte << "bytes";
        return QByteArray();
    }
    QByteArray bytes;
    QString reden;
    if (!tekst::leesBestand(pad, bytes, nullptr, &reden, geluidsbestand::MaxWavGrootte)) {
        qCWarning(lcGeluid) << "Effect not loaded, it stays silent:" << pad << reden;
        return QByteArray();
    }
    return bytes;
}

void SpeelEffect(WavSpeler &speler, const QByteArray &geluid, bool geluidAan)
{
    if (geluidAan)
        speler.speel(geluid);
}
