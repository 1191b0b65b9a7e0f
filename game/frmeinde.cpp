// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmeinde.h"

#include "omgeving.h"
#include "plaatje.h"
#include "regels.h"
#include "twips.h"
#include "vormhulp.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
const QColor kBlauw(0x00, 0x00, 0xC0);
// The client area of the design, and the area within it where its content sits:
// as large as the play field, with the two lines along its bottom and right side.
constexpr QSizeF kOntwerp(15630, 10905);
constexpr QSizeF kInhoud(12030, 8430);
} // namespace

OmbrekendLabel::OmbrekendLabel(const QString &tekst, QWidget *ouder)
    : QWidget(ouder)
    , m_tekst(tekst)
{
}

// The text breaks and its lines stand as in the design, whatever the scale: a
// larger font's own measures grow a little unevenly (whole pixels), which would
// otherwise move a break or push the last line out of the label.
QFontMetricsF OmbrekendLabel::ontwerpMaten() const
{
    return QFontMetricsF(geschaald(font(), 1.0 / schaalVan(this)));
}

qreal OmbrekendLabel::regelAfstand() const
{
    return ontwerpMaten().lineSpacing() * schaalVan(this);
}

QStringList OmbrekendLabel::regels() const
{
    return breekAf(m_tekst, ontwerpMaten(), width() / schaalVan(this));
}

int OmbrekendLabel::zichtbareRegels() const
{
    // A little play for the rounding of the label's own size.
    return qMax(1, int(height() / regelAfstand() + 0.05));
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
        p.drawText(QPointF(0, i * regelAfstand() + fm.ascent()), r.at(i));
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
    resize(tw(kOntwerp.width()), tw(kOntwerp.height()));
    vulAchtergrond(this, QColor(0xE0, 0xE0, 0xE0));

    // As large as fits its control, centred there: the monster is never squashed.
    imgEinde = new Plaatje(this, false, Plaatje::Vorm::Passend);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    zetOntwerp(imgEinde, 2760, -120, 6975, 6255);

    Label2 = maakLabel(this, "Label2", QStringLiteral("Bedankt,"), kBlauw, arial(20.25, true));
    zetOntwerp(Label2, 4320, 5880, 1815, 495);

    // The name as stored; "vriendje" for an empty one.
    lblNaam = maakLabel(this, "lblNaam",
                        m_omg.SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : m_omg.SpelerNaam,
                        QColor(0xC0, 0x00, 0x00), arial(20.25, true));
    zetOntwerpPunt(lblNaam, 6360, 5880);

    Label1 = new OmbrekendLabel(afsluitTekst(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(15.75, true));
    {
        QPalette p = Label1->palette();
        p.setColor(QPalette::WindowText, kBlauw);
        Label1->setPalette(p);
    }
    zetOntwerp(Label1, 3960, 6600, 4695, 1455);

    // Lines two pixels wide.
    const QColor menu = palette().color(QPalette::Button);
    auto maakLijn = [this, menu](const char *naam, QRectF r) {
        auto *l = new QWidget(this);
        l->setObjectName(QLatin1String(naam));
        zetOntwerp(l, r);
        vulAchtergrond(l, menu);
        return l;
    };
    Line1 = maakLijn("Line1", QRectF(0, 8400, 12000, 30));
    Line2 = maakLijn("Line2", QRectF(12000, -120, 30, 8520));

    // Only the first frame of the picture (a picture is read as its first
    // frame); a missing file leaves the control empty.
    imgEinde->zetBeeld(m_omg.paden.beeld(QStringLiteral("monster2.gif")));
    pasSchaalAan();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(Wachttijd);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();
}

void frmEinde::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    pasSchaalAan();
}

void frmEinde::pasSchaalAan()
{
    // The game form's scale, or less where the window does not hold the content
    // whole; the content centred in the window, as the play field is in the form.
    Schaal s(Schaal::binnen(m_omg.schaal, kInhoud, size()));
    const QSize inhoud = s.rect(QRectF(QPointF(), kInhoud)).size();
    s = s.metOorsprong(QPoint((width() - inhoud.width()) / 2, (height() - inhoud.height()) / 2));
    legUit(this, s);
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
