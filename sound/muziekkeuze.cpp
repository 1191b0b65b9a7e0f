// SPDX-License-Identifier: GPL-3.0-or-later
#include "muziekkeuze.h"

#include "vormhulp.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
struct Optie {
    const char *tekst;
    const char *tag;
    int top;
    int breedte;
};
constexpr std::array<Optie, 7> kOpties = {{
    {"even dansen ?", "5", 360, 1935},
    {"Iers deuntje 1", "1", 720, 1815},
    {"kleine symfonie", "2", 1080, 1935},
    {"Iers deuntje 2", "7", 1440, 1815},
    {"piano-muziek", "4", 1800, 1815},
    {"Iers deuntje 3", "3", 2160, 1815},
    {"regendansje", "6", 2520, 1815},
}};
} // namespace

QString MuziekKeuze::tag(int index)
{
    if (index < 0 || index >= int(kOpties.size()))
        return QString();
    return QString::fromLatin1(kOpties[index].tag);
}

MuziekKeuze::MuziekKeuze(QWidget *ouder)
    : QGroupBox(QStringLiteral(" Kies de muziek :"), ouder)
{
    setObjectName(QStringLiteral("fraMuziek"));
    setFont(arial(12, true));
    zetOntwerp(this, 240, 3840, 2295, 3495);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    pal.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    setPalette(pal);

    // MS Sans Serif is not on a Linux desktop; Arial's metric twin keeps the captions within their
    // width. Asked for by name: behind "MS Sans Serif" fontconfig offers a wider face first.
    const QFont knop = arial(12, false);
    QPalette optiePal = pal;
    optiePal.setColor(QPalette::WindowText, Qt::black);
    for (int i = 0; i < int(kOpties.size()); ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(kOpties[i].tekst), this);
        o->setObjectName(QStringLiteral("optMuziek%1").arg(i));
        o->setFont(knop);
        o->setPalette(optiePal);
        o->setAutoFillBackground(true);
        // Our fallback face is a little wider than the original: let a caption use the frame's width
        // rather than be cut off.
        zetOntwerp(o, 120, kOpties[i].top, kOpties[i].breedte, 345, Maat::Groeit);
        o->setFocusPolicy(Qt::NoFocus);
        connect(o, &QRadioButton::clicked, this, [this, i] { emit optMuziek_Click(i, tag(i)); });
        optMuziek[i] = o;
    }
    cmdMuziekKeuze = new QPushButton(QStringLiteral("O.K."), this);
    cmdMuziekKeuze->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    cmdMuziekKeuze->setFont(knop);
    zetOntwerp(cmdMuziekKeuze, 720, 3000, 855, 375);
    cmdMuziekKeuze->setFocusPolicy(Qt::NoFocus);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &MuziekKeuze::cmdMuziekKeuze_Click);
    hide();
}
