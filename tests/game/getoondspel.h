// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game form on the screen, with a one-word list ("olifant") and a music
// chooser that plays into the fake: what a child sees after the name dialog.

#include "frmmuziek.h"
#include "frmtuimel.h"
#include "proef.h"

#include <QTest>

struct GetoondSpel {
    Proef p;
    frmTuimel *vorm = nullptr;
    explicit GetoondSpel(bool draagbaar = true)
        : p(draagbaar)
    {
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        p.omg->muziek = new frmMuziek(std::make_unique<NepMidi>(p.midi), p.omg->paden);
        vorm = new frmTuimel(*p.omg);
        p.omg->tuimel = vorm;
        vorm->show();
        if (!QTest::qWaitForWindowExposed(vorm))
            qFatal("the game form did not show");
    }
};
