// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporteren.h"

#include "csv.h"
#include "dialogen.h"
#include "gedeeld.h"
#include "lezer.h"
#include "logboek.h"
#include "schijf.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace beheer {

bool exporteerCsv(Gedeeld &gedeeld, QWidget *ouder, QString *gedaan)
{
    const QString titel = QStringLiteral("Exporteren als CSV");
    const QString pad = gedeeld.dialogen.bewaarBestand(ouder, titel, QStringLiteral("tuimel-verslag.csv"),
                                                       QStringLiteral("CSV-bestanden (*.csv);;Alle bestanden (*)"));
    if (pad.isEmpty())
        return false;
    const QList<Oefening> oefeningen = gedeeld.verslag.lezer().oefeningen();
    const QByteArray csv = verslag::naarCsv(oefeningen);
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) < 0 || !f.commit()) {
        // The system's reason is English: the grown-up reads what the folder
        // and the disk show, the log keeps the system's words.
        qCWarning(lcVerslag) << "Export not written:" << pad << f.errorString();
        const QString reden = schijf::waaromNietGeschreven(QFileInfo(pad).absolutePath(), csv.size(),
                                                           QStringLiteral("het bestand kan daar niet geschreven worden"));
        gedeeld.dialogen.meld(ouder, titel,
                              QStringLiteral("%1 is niet geschreven: %2.").arg(QDir::toNativeSeparators(pad), reden), true);
        return false;
    }
    if (gedaan)
        *gedaan = (oefeningen.size() == 1 ? QStringLiteral("1 oefening ge\u00ebxporteerd naar %1")
                                          : QStringLiteral("%1 oefeningen ge\u00ebxporteerd naar %2").arg(oefeningen.size()))
                      .arg(QDir::toNativeSeparators(pad));
    return true;
}

} // namespace beheer
