// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmhelp.h"

#include "helpscroller.h"
#include "logboek.h"
#include "tekst.h"
#include "twips.h"
#include "vormhulp.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <optional>

using namespace helpscroller;

namespace {
// The client area of the design.
constexpr QSizeF kOntwerp(8415, 4920);
} // namespace

HelpVlak::HelpVlak(QWidget *ouder)
    : QFrame(ouder)
    , m_beeld(W, H, QImage::Format_RGB32)
{
    // The standard sunken border: two pixels on every side (a panel's, which
    // grows with the window's scale).
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    m_beeld.fill(Qt::black);
}

void HelpVlak::toon(const QImage &beeld)
{
    m_beeld = beeld;
    update(contentsRect());
}

void HelpVlak::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), m_beeld);
}

frmHelp::frmHelp(const Paden &paden, QWidget *ouder)
    : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_paden(paden)
    , picBuffer(W, H, QImage::Format_RGB32)
    , picBackBuffer(W, H, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   UITLEG  BIJ  TUIMEL"));
    setFixedSize(tw(kOntwerp.width()), tw(kOntwerp.height()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setAutoFillBackground(true);

    picEinde = new HelpVlak(this);
    zetOntwerp(picEinde, 0, 0, 8415, 4215);

    cmdEinde = maakKnop(this, "cmdEinde", QStringLiteral("Sluiten"), QRectF(3720, 4320, 1215, 495),
                        QColor(0x00, 0xFF, 0xFF), arial(15.75, false));
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    // Arial 12 point bold, held in pixels so the pitch of 18 fits any density.
    m_letter = QFont(QStringLiteral("Arial"));
    m_letter.setPixelSize(16);
    m_letter.setBold(true);

    tmrVeld.setTimerType(Qt::PreciseTimer);
    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    if (!Form_Load()) {
        // Without a text there is nothing to wait for: an empty scroller that
        // can be closed from itself.
        AantalRegels = 0;
        StartPas();
        cmdEinde->show();
    }
}

bool frmHelp::Form_Load()
{
    move(m_scherm.punt(3000, 2400));
    picBuffer.fill(Qt::black);
    if (!LeesHelp())
        return false;
    StartPas();
    return true;
}

void frmHelp::NieuwePas()
{
    // The text was read when the window opened: reading it again at every pass
    // would stall the game on a big file. Back to where it opened, at its scale.
    move(m_scherm.punt(3000, 2400));
    picBuffer.fill(Qt::black);
    StartPas();
}

void frmHelp::StartPas()
{
    BeginY = H;
    TekenVerloop(picBackBuffer);
    tmrVeld.start(100);
    cmdEinde->hide();
}

bool frmHelp::LeesHelp()
{
    QByteArray bytes;
    QString reden;
    if (!tekst::leesBestand(m_paden.data(QStringLiteral("Help.txt")), bytes, nullptr, &reden, MaxBytes)) {
        qCWarning(lcBestanden) << "Help text not read, the help screen stays empty:" << m_paden.data(QStringLiteral("Help.txt")) << reden;
        AantalRegels = 0;
        return false;
    }
    HelpRegels = leesRegels(bytes);
    AantalRegels = qint16(HelpRegels.size());
    const QFontMetricsF fm(m_letter);
    m_breedtes.resize(HelpRegels.size());
    for (qsizetype i = 0; i < HelpRegels.size(); ++i)
        m_breedtes[i] = fm.horizontalAdvance(HelpRegels[i]);
    return true;
}

void frmHelp::zetSchaal(const Schaal &scherm)
{
    m_scherm = scherm;
    const QSize ruimte = screen() ? screen()->availableGeometry().size() : QSize();
    const Schaal schaal(Schaal::binnen(scherm.factor(), kOntwerp, ruimte));
    setFixedSize(schaal.rect(QRectF(QPointF(), kOntwerp)).size());
    legUit(this, schaal);
    maakVlakken();
    move(m_scherm.punt(3000, 2400));
}

void frmHelp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The screen's pixel ratio is known for sure once the window is on it.
    maakVlakken();
}

void frmHelp::maakVlakken()
{
    const qreal dpr = devicePixelRatioF();
    const QSizeF vlak = QSizeF(picEinde->contentsRect().size()) * dpr;
    const QSize maat(int(std::lround(vlak.width())), int(std::lround(vlak.height())));
    if (maat == picBuffer.size() && dpr == picBuffer.devicePixelRatio())
        return;
    // Drawn at the resolution of the screen: the rules stay in design pixels,
    // the painter draws them larger.
    picBuffer = QImage(maat, QImage::Format_RGB32);
    picBuffer.setDevicePixelRatio(dpr);
    picBuffer.fill(Qt::black);
    picBackBuffer = QImage(maat, QImage::Format_RGB32);
    picBackBuffer.setDevicePixelRatio(dpr);
    TekenVerloop(picBackBuffer);
    picEinde->toon(picBuffer);
}

void frmHelp::TekenVerloop(QImage &doel) const
{
    doel.fill(QColor(0xC0, 0xC0, 0xC0));
    const QList<int> blauw = verloop(H, doel.height());
    for (int p = 0; p < doel.height(); ++p) {
        auto *rij = reinterpret_cast<QRgb *>(doel.scanLine(p));
        std::fill(rij, rij + doel.width(), qRgb(0, 0, blauw[p]));
    }
}

void frmHelp::tmrVeld_Timer()
{
    picBuffer = picBackBuffer;

    const int n = AantalRegels;
    const QFontMetricsF fm(m_letter);
    const qreal hoogte = fm.height();
    std::optional<QPainter> p;
    for (int i = 1; i <= n; ++i) {
        const int y = regelY(i, BeginY);
        if (eindeVanPas(i, n, y)) {
            p.reset();
            tmrVeld.stop();
            NieuwePas();
            cmdEinde->show();
            // The last line now stands above the top edge: nothing left to draw.
            break;
        }
        // Lines wholly outside the area would be clipped away anyway.
        if (y >= H || y + 2 * hoogte <= 0)
            continue;
        if (!p) {
            p.emplace(&picBuffer);
            const QSizeF logisch = picBuffer.deviceIndependentSize();
            if (logisch != QSizeF(W, H))
                p->scale(logisch.width() / W, logisch.height() / H);
            p->setFont(m_letter);
        }
        p->setPen(regelKleur(y));
        const qreal x = W / 2.0 - m_breedtes[i - 1] / 2.0;
        p->drawText(QPointF(x, y + fm.ascent()), HelpRegels[i - 1]);
    }
    p.reset();

    picEinde->toon(picBuffer);
    BeginY -= 1;
}

void frmHelp::cmdEinde_Click()
{
    close();
}

void frmHelp::closeEvent(QCloseEvent *e)
{
    // Every close, "Sluiten", the game form's or the window manager's, ends the scroller.
    tmrVeld.stop();
    QWidget::closeEvent(e);
}
