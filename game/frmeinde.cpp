// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmeinde.h"

#include "logboek.h"
#include "omgeving.h"
#include "plaatje.h"
#include "regels.h"
#include "twips.h"
#include "vormhulp.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
const QColor kBlauw(0x00, 0x00, 0xC0);
} // namespace

OmbrekendLabel::OmbrekendLabel(const QString &tekst, QWidget *ouder)
    : QWidget(ouder)
    , m_tekst(tekst)
{
}

QStringList OmbrekendLabel::regels() const
{
    return breekAf(m_tekst, QFontMetricsF(font()), width());
}

int OmbrekendLabel::zichtbareRegels() const
{
    const QFontMetricsF fm(font());
    return qMax(1, int(height() / fm.lineSpacing()));
}

void OmbrekendLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    const QStringList r = regels();
    const int n = qMin(int(r.size()), zichtbareRegels());
    for (int i = 0; i < n; ++i)
        p.drawText(QPointF(0, i * fm.lineSpacing() + fm.ascent()), r.at(i));
}

QString frmEinde::afsluitTekst()
{
    return QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
        + QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' '))
        + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
        + QStringLiteral("tot een volgende keer !");
}

frmEinde::frmEinde(Omgeving &omgeving, QWidget *ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_omg(omgeving)
{
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  TUIMEL"));
    resize(tw(15630), tw(10905));
    vulAchtergrond(this, QColor(0xE0, 0xE0, 0xE0));

    imgEinde = new Plaatje(this);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    imgEinde->setGeometry(twRect(2760, -120, 6975, 6255));

    Label2 = maakLabel(this, "Label2", QStringLiteral("Bedankt,"), kBlauw, arial(20.25, true));
    Label2->setGeometry(twRect(4320, 5880, 1815, 495));

    // The name as stored; "vriendje" for an empty one.
    lblNaam = maakLabel(this, "lblNaam",
                        m_omg.SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : m_omg.SpelerNaam,
                        QColor(0xC0, 0x00, 0x00), arial(20.25, true));
    lblNaam->move(tw(6360), tw(5880));
    lblNaam->adjustSize();

    Label1 = new OmbrekendLabel(afsluitTekst(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(15.75, true));
    {
        QPalette p = Label1->palette();
        p.setColor(QPalette::WindowText, kBlauw);
        Label1->setPalette(p);
    }
    Label1->setGeometry(twRect(3960, 6600, 4695, 1455));

    const QColor menu = palette().color(QPalette::Button);
    auto maakLijn = [this, menu](const char *naam, QRect r) {
        auto *l = new QWidget(this);
        l->setObjectName(QLatin1String(naam));
        l->setGeometry(r);
        vulAchtergrond(l, menu);
        return l;
    };
    Line1 = maakLijn("Line1", QRect(0, tw(8400), tw(12000), 2));
    Line2 = maakLijn("Line2", QRect(tw(12000), tw(-120), 2, tw(8520)));

    // Only the first frame of the picture; a missing file leaves the control empty.
    const QString pad = m_omg.paden.beeld(QStringLiteral("monster2.gif"));
    QImageReader lezer(pad);
    const QImage eerste = QFileInfo(pad).isFile() ? lezer.read() : QImage();
    if (!eerste.isNull())
        imgEinde->zetBeeld(QPixmap::fromImage(eerste));
    else
        qCWarning(lcBestanden) << "Picture not shown, its control stays empty:" << pad
                               << (QFileInfo(pad).isFile() ? lezer.errorString() : QStringLiteral("no such file"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(Wachttijd);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();
}

void frmEinde::closeEvent(QCloseEvent *event)
{
    // It ends the program by itself, whoever asks it to close.
    event->ignore();
}

void frmEinde::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void frmEinde::Timer1_Timer()
{
    m_omg.beeindig(0);
}
