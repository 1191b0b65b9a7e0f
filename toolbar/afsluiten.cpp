// SPDX-License-Identifier: GPL-3.0-or-later
#include "afsluiten.h"

#include "dialogen.h"

// Asks whether to show the ten best scores and turns the reply into a Stoppen: Ja becomes TopTien,
// Nee becomes Einde, and OK or Geen becomes Verder.
Stoppen vraagTopTien(Dialogen &dialogen, QWidget *ouder)
{
    switch (dialogen.bericht(ouder, QStringLiteral("EINDE VAN 'TUIMEL'."),
                             QStringLiteral("Wil je de 10 hoogste scores zien ?"), Icoon::Informatie,
                             Knoppen::JaNee)) {
    case Keuze::Ja: return Stoppen::TopTien;
    case Keuze::Nee: return Stoppen::Einde;
    case Keuze::OK:
    case Keuze::Geen: break;
    }
    return Stoppen::Verder;
}
