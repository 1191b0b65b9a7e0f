// SPDX-License-Identifier: GPL-3.0-or-later
#include "afsluiten.h"

#include "dialogen.h"

bool vraagTopTien(Dialogen &dialogen, QWidget *ouder)
{
    return dialogen.bericht(ouder, QStringLiteral("EINDE VAN 'TUIMEL'."),
                            QStringLiteral("Wil je de 10 hoogste scores zien ?"), Icoon::Informatie,
                            Knoppen::JaNee)
        == Keuze::Ja;
}
