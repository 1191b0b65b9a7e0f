// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmintro.h"

#include "builtin.h"
#include "dialogen.h"
#include "frmmuziek.h"
#include "frmtuimel.h"
#include "omgeving.h"
#include "plaatje.h"
#include "speler.h"
#include "tekst.h"
#include "twips.h"
#include "vormhulp.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
// Width and height in twips, the unit of all the design rectangles below. At 15 twips to the pixel
// the splash is 426 by 323 pixels at scale 1.
constexpr QSizeF kOntwerp(6390, 4845);
} // namespace

// Only a truly empty answer gets the default; a name of spaces counts as typed and goes through
// eenRegel.
QString SpelerNaamVan(const QString &ingetikt)
{
    // A pasted line break would break the name's row in the top ten.
    return ingetikt.isEmpty() ? QStringLiteral("vriendje") : tekst::eenRegel(ingetikt);
}

QString frmIntro::dankTekst()
{
    // The open projects the game is built on and with.
    return QStringLiteral("Met dank aan : Qt - SDL - FluidSynth - OpenTaal - ...");
}

frmIntro::frmIntro(Omgeving &omgeving, QWidget *ouder)
    : QWidget(ouder, Qt::Tool | Qt::FramelessWindowHint)
    , m_omg(omgeving)
{
    setObjectName(QStringLiteral("frmIntro"));
    vulAchtergrond(this, QColor(0xE0, 0xE0, 0xE0));

    // The fixed dialog border.
    auto *rand = new QFrame(this);
    rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rand->setLineWidth(2);
    // Made first, the border lies beneath the frame in Qt's stacking order, so it must stay ahead
    // of the other widgets.
    zetOntwerp(rand, QRectF(QPointF(), kOntwerp));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    zetOntwerp(frame, 240, 120, 5880, 4410);
    FrameIntro = frame;

    imgLogo = new Plaatje(frame);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Relative to the frame, not the splash: 120,240 here lies at 360,360 on the form.
    zetOntwerp(imgLogo, 120, 240, 3255, 2175);
    imgLogo->zetBeeld(ingebouwd::pad(QStringLiteral("logo.gif")));

    Label1 = maakLabel(frame, "Label1", QStringLiteral("Tuimel"), QColor(0xFF, 0, 0), arial(32.25, true));
    zetOntwerp(Label1, 3480, 240, 2265, 765);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblVersion = maakLabel(frame, "lblVersion", QStringLiteral("Versie " TUIMEL_VERSIE), QColor(0, 0, 0xFF),
                           arial(12, true));
    zetOntwerpPunt(lblVersion, 3960, 2040);

    lblIntro3 = maakLabel(frame, "lblIntro3",
                          QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KORVAN\" "
                                         "VOOR MEER UITLEG."),
                          QColor(0, 0, 0xFF), arial(9.75, true));
    zetOntwerp(lblIntro3, 360, 3240, 5055, 615);
    lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblIntro3->setWordWrap(true);

    lblDank = maakLabel(frame, "lblDank", dankTekst(), QColor(0xFF, 0, 0), arial(9.75, true));
    zetOntwerp(lblDank, 480, 3960, 5055, 375);

    // Before the game form there is only the screen to go by: the scale the
    // form will take there, or less if the splash would not fit whole.
    const QSize ruimte = screen() ? screen()->availableGeometry().size() : QSize();
    const Schaal schaal(Schaal::binnen(veldSchaal(screen()), kOntwerp, ruimte));
    // The size is fixed, so one layout is enough. legUit must come after every control has its
    // design place.
    setFixedSize(schaal.rect(QRectF(QPointF(), kOntwerp)).size());
    legUit(this, schaal);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    // The three seconds count from construction, not from the first showing.
    Timer1->start();
}

void frmIntro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QScreen *scherm = screen()) {
        // Centres within the area that panels and taskbars leave free. In a 1920 by 1040 area at
        // 0,0, a 426 by 323 splash gets its corner at 747,358.
        QRect r = rect();
        r.moveCenter(scherm->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmIntro::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_getekend)
        return;
    // Set before queueing, so later repaints don't prepare again. The zero timer runs from the
    // event loop after painting has returned, and is dropped if the splash is gone by then.
    m_getekend = true;
    // Once this first picture has reached the screen, the rest is set up while
    // the splash waits its three seconds.
    QTimer::singleShot(0, this, [this] {
        if (m_omg.voorbereiden)
            m_omg.voorbereiden();
    });
}

void frmIntro::closeEvent(QCloseEvent *event)
{
    // True only once Timer1_Timer has finished its sequence; until then a close request leaves the
    // window open.
    if (m_gaatDicht)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void frmIntro::Timer1_Timer()
{
    if (m_gestart)
        return;
    m_gestart = true;

    // A class may start its computers silent; the music icon plays as ever.
    const bool muziek = m_omg.klas.stand.muziek;
    if (!m_omg.muziek)
        m_omg.muziek = new frmMuziek(m_omg.maakMidiSpeler(), m_omg.paden,
                                     muziek ? frmMuziek::Begin::Spelen : frmMuziek::Begin::Stil);
    if (muziek) {
        m_omg.muziek->StartMuziek();
        m_omg.muziek->MuziekAanUit();
        m_omg.muziek->MuziekAanUit();
    }

    auto *vorm = new frmTuimel(m_omg);
    m_omg.tuimel = vorm;
    vorm->showMaximized();

    // The class's names to pick beside the entry, when the class has them.
    const QString naam = m_omg.dialogen.vraagNaam(
        vorm, QStringLiteral("JE NAAM IS ..."),
        tekst::regels({QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)"), QString(),
                       QStringLiteral("Gebruik in dit scherm even de knop 'HELP'"),
                       QStringLiteral("voor iets meer uitleg bij dit programma.")}),
        m_omg.klas.namen);
    m_omg.SpelerNaam = m_omg.klas.spelerNaam(naam);

    Timer1->stop();
    m_gaatDicht = true;
    close();
    deleteLater();
}
