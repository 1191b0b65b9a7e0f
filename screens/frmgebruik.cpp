// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmgebruik.h"

#include "adressen.h"
#include "beeld.h"
#include "builtin.h"
#include "twips.h"
#include "vormhulp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QUrlQuery>
#include <algorithm>

void Koppeling::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit geklikt();
}

namespace {
// Qt presses a button on its access key and clicks it a moment later; the
// agreement button answers Alt+A at once, as a click does.
class DirecteKnop final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
            click();
            return true;
        }
        return QPushButton::event(e);
    }
};

// The client area of the design, and the part of it that holds the content
// (the agreement's box ends at 11895, the button at 8055): the play field's size.
constexpr QSizeF kOntwerp(16020, 10110);
constexpr QSizeF kInhoud(12000, 8400);

QFont letter(qreal punten, bool vet, bool onderstreept = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

// Old-style buttons wrap a caption that does not fit at its blanks; a Qt button
// keeps it on one line unless it holds line breaks.
QString omgebroken(const QString &tekst, const QFontMetrics &fm, int breedte)
{
    const auto maat = [&](QString s) { return fm.horizontalAdvance(s.remove(QLatin1Char('&'))); };
    QStringList regels;
    QString regel;
    for (const QString &woord : tekst.split(QLatin1Char(' '))) {
        const QString langer = regel.isEmpty() ? woord : regel + QLatin1Char(' ') + woord;
        if (!regel.isEmpty() && maat(langer) > breedte) {
            regels.append(regel);
            regel = woord;
        } else {
            regel = langer;
        }
    }
    regels.append(regel);
    return regels.join(QLatin1Char('\n'));
}

void kleur(QWidget *w, QPalette::ColorRole rol, QColor c)
{
    QPalette pal = w->palette();
    pal.setColor(rol, c);
    w->setPalette(pal);
}
} // namespace

frmGebruik::frmGebruik(QWidget *ouder, adressen::Adressen adr)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_adressen(std::move(adr))
    , m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   KORVAN - Uw partner in educatieve software"));
    kleur(this, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setAutoFillBackground(true);
    resize(tw(kOntwerp.width()), tw(kOntwerp.height()));
    setWindowState(Qt::WindowMaximized);

    const QColor blauw(0x00, 0x00, 0xFF);

    imgKorvan = new QLabel(this);
    zetOntwerp(imgKorvan, 360, 240, 3240, 2220);

    lblEmail = new QLabel(QStringLiteral("E-mail : "), this);
    lblEmail->setFont(letter(12, true));
    zetOntwerp(lblEmail, 3960, 360, 1095, 375);
    kleur(lblEmail, QPalette::WindowText, blauw);

    // A link keeps its place but grows to show the whole address: the addresses
    // are build settings and may be longer than the room once made for them.
    lblMail = new Koppeling(m_adressen.contact + QLatin1Char(' '), this);
    lblMail->setFont(letter(12, true, true));
    zetOntwerp(lblMail, 6000, 360, 3255, 375, Maat::Groeit);
    kleur(lblMail, QPalette::WindowText, blauw);
    connect(lblMail, &Koppeling::geklikt, this, &frmGebruik::lblMail_Click);

    lblWebsite = new QLabel(QStringLiteral("Website : "), this);
    lblWebsite->setFont(letter(12, true));
    zetOntwerp(lblWebsite, 3960, 2040, 1455, 375);
    kleur(lblWebsite, QPalette::WindowText, blauw);

    lblURL = new Koppeling(m_adressen.website, this);
    lblURL->setFont(letter(12, true, true));
    zetOntwerp(lblURL, 6000, 2040, 2655, 375, Maat::Groeit);
    kleur(lblURL, QPalette::WindowText, blauw);
    connect(lblURL, &Koppeling::geklikt, this, &frmGebruik::lblURL_Click);

    // No address, no link: a link that opens nothing would puzzle a child.
    lblEmail->setVisible(!m_adressen.contact.isEmpty());
    lblMail->setVisible(!m_adressen.contact.isEmpty());
    lblWebsite->setVisible(!m_adressen.website.isEmpty());
    lblURL->setVisible(!m_adressen.website.isEmpty());

    lblGebruik = new QLabel(QStringLiteral("GEBRUIKSOVEREENKOMST"), this);
    lblGebruik->setFont(letter(14.25, true, true));
    zetOntwerp(lblGebruik, 360, 2760, 4455, 495);
    kleur(lblGebruik, QPalette::WindowText, QColor(0xFF, 0x00, 0x00));

    Text2 = new QPlainTextEdit(this);
    // The standard interface font, at the screen's scale like every other.
    Text2->setFont(QApplication::font(Text2));
    zetOntwerp(Text2, 360, 3360, 11535, 3735);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    kleur(Text2, QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    QString overeenkomst = ingebouwd::tekst(QStringLiteral("overeenkomst.txt"));
    overeenkomst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text2->setPlainText(overeenkomst);

    cmdSluit = new DirecteKnop(this);
    cmdSluit->setFont(letter(9.75, true));
    zetOntwerp(cmdSluit, 4680, 7440, 3375, 615);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    Form_Load();
    pasSchaalAan();
}

void frmGebruik::zetSchaal(double voorkeur)
{
    m_voorkeur = voorkeur;
    pasSchaalAan();
}

void frmGebruik::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    pasSchaalAan();
}

void frmGebruik::pasSchaalAan()
{
    // The game form's scale, or less where the window does not hold the content
    // whole; the content centred in the window, as the play field is in the form.
    Schaal s(Schaal::binnen(m_voorkeur, kInhoud, size()));
    const QSize inhoud = s.rect(QRectF(QPointF(), kInhoud)).size();
    s = s.metOorsprong(QPoint((width() - inhoud.width()) / 2, (height() - inhoud.height()) / 2));
    legUit(this, s);
    cmdSluit->setText(omgebroken(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"),
                                 cmdSluit->fontMetrics(), cmdSluit->width() - s.pixels(8)));
    // The logo drawn for this size, from its largest drawing if need be.
    const qreal dpr = devicePixelRatioF();
    const QSize maat = imgKorvan->size() * dpr;
    if (imgKorvan->pixmap().size() != maat) {
        QPixmap logo = QPixmap::fromImage(beeld::laad(ingebouwd::pad(QStringLiteral("logo.gif")), maat));
        logo.setDevicePixelRatio(dpr);
        imgKorvan->setPixmap(logo);
    }
}

frmGebruik::~frmGebruik()
{
    // The style keeps a picture of each button face it draws, under a key that
    // holds the palette's serial number, and every opening brings new palettes:
    // about 40 KB more at each opening, up to the cache's 10 MB. What this
    // screen drew is of no use once it is gone; the pictures that are still
    // needed are drawn again at the next paint.
    QPixmapCache::clear();
}

void frmGebruik::Form_Load()
{
    const QPixmap hand(ingebouwd::pad(QStringLiteral("hand.png")));
    const QCursor wijzer = hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 13, 5);
    lblMail->setCursor(wijzer);
    lblURL->setCursor(wijzer);
}

QUrl frmGebruik::mailKoppeling() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(m_adressen.reactie.isEmpty() ? m_adressen.contact : m_adressen.reactie);
    QUrlQuery vraag;
    vraag.addQueryItem(QStringLiteral("subject"),
                       QStringLiteral("Een bedenking, een vraagje, ... voor KORVAN."));
    url.setQuery(vraag);
    return url;
}

QUrl frmGebruik::webKoppeling() const
{
    return QUrl(m_adressen.website);
}

void frmGebruik::lblMail_Click()
{
    m_opener(mailKoppeling());
}

void frmGebruik::lblURL_Click()
{
    m_opener(webKoppeling());
}

void frmGebruik::cmdSluit_Click()
{
    close();
}

void frmGebruik::closeEvent(QCloseEvent *e)
{
    // The agreement button is the only way out, and the window manager's close
    // takes it too: the hidden game form comes back before this screen goes.
    if (!m_terug) {
        m_terug = true;
        emit terugNaarSpel();
    }
    QWidget::closeEvent(e);
}
