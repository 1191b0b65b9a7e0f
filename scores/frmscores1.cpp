// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmscores1.h"

#include "tekst.h"

#include "twips.h"
#include "vormhulp.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

namespace {

// Builds a fixed-size window from measures in design units and fills its list from the score file.
// The constructor makes the controls first and ends with centreer and ToonScores, which need the
// final size and the list. Scores go from the file into tabel and from there, as finished text
// lines, into lstScores. A later zetSchaal lays the same controls out at another scale without
// reading the file. Each way of closing runs through closeEvent, which emits eindeTonen once.
constexpr QSizeF kOntwerp(6435, 4305);

// Lines one font height apart, without the style's padding, so all ten fit the
// list however they were added.
class RegelHoogte : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &optie, const QModelIndex &index) const override
    {
        QSize maat = QStyledItemDelegate::sizeHint(optie, index);
        // Only the height is replaced. The list is 2760 design units high, so ten rows have at
        // most 276 each.
        maat.setHeight(optie.fontMetrics.height());
        return maat;
    }
};

QFont lettertype(const QString &familie, double punten, bool vet = false, bool onderstreept = false,
                 QFont::StyleHint hint = QFont::SansSerif)
{
    QFont f(familie);
    // The hint guides the choice of a substitute when the family is not installed; for the list it
    // asks for a typewriter face, since its columns rely on equal character widths.
    f.setStyleHint(hint);
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

// The same colours in every colour group, so a disabled control keeps them.
void zetKleur(QPalette &pal, QPalette::ColorRole rol, const QColor &kleur)
{
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(groep, rol, kleur);
}

QLabel *label(QWidget *ouder, const char *naam, const QString &tekst, const QRectF &plaats,
              const QFont &font, const QColor &kleur)
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(QLatin1String(naam));
    l->setFont(font);
    zetOntwerp(l, plaats);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    zetKleur(pal, QPalette::WindowText, kleur);
    l->setPalette(pal);
    return l;
}

} // namespace

frmScores1::frmScores1(QString scoresPad, const QString &lijstNaam, QWidget *ouder)
    : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_scoresPad(std::move(scoresPad))
{
    setObjectName(QStringLiteral("frmScores1"));
    // The close deletes the object, so it must be created with new, and a caller's pointer must
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  TUIMEL  -  DE  TOP  10")
                   + (lijstNaam.isEmpty() ? QString() : QStringLiteral("  -  ") + tekst::eenRegel(lijstNaam)));
    setFixedSize(tw(kOntwerp.width()), tw(kOntwerp.height()));
    setAutoFillBackground(true);
    QPalette vorm = palette();
    zetKleur(vorm, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(vorm);

    const QFont kop = lettertype(QStringLiteral("Arial"), 15.75, false, true);
    const QColor kopKleur(0x00, 0x00, 0x80);
    Label3 = label(this, "Label3", QStringLiteral("Gebruikers :"), QRectF(600, 120, 1935, 375), kop, kopKleur);
    Label5 = label(this, "Label5", QStringLiteral("S"), QRectF(4800, 120, 255, 375), kop, kopKleur);
    Label6 = label(this, "Label6", QStringLiteral("N"), QRectF(5520, 120, 255, 375), kop, kopKleur);
    const QFont uitleg = lettertype(QStringLiteral("Arial"), 12, true);
    Label2 = label(this, "Label2", QStringLiteral("S = Score"), QRectF(360, 3480, 2055, 375), uitleg, Qt::black);
    Label4 = label(this, "Label4", QStringLiteral("N = Niveau Oefeningen"), QRectF(360, 3840, 2775, 375),
                   uitleg, Qt::black);

    // A disabled container makes the list display-only: no focus, selection or scrolling.
    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    zetOntwerp(picDisabled, 240, 600, 5895, 2775);
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    // Relative to picDisabled, not to the window: 0, 0 here is 240, 600 there.
    zetOntwerp(lstScores, 0, 0, 5895, 2760);
    QFont lijstFont = lettertype(QStringLiteral("Courier New"), 12, true, false, QFont::TypeWriter);
    // Whole-pixel advances keep the score and level columns under "S" and "N".
    lijstFont.setHintingPreference(QFont::PreferFullHinting);
    lstScores->setFont(lijstFont);
    // The advance at design size, kept as the base for zetSchaal. With a name of up to 25
    // characters, 3 + 25 + 2 = 30 characters come before the score, so even a small error per
    // character shifts the columns visibly.
    m_tekenBreedte = QFontMetricsF(lijstFont).horizontalAdvance(QLatin1Char('0'));
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    // A view does not own its delegate; the list is passed as parent so that it is deleted with
    // it.
    lstScores->setItemDelegate(new RegelHoogte(lstScores));
    QPalette lijst = lstScores->palette();
    zetKleur(lijst, QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    zetKleur(lijst, QPalette::Text, QColor(0x00, 0x00, 0xC0));
    lstScores->setPalette(lijst);

    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    cmdSluiten->setFont(lettertype(QStringLiteral("Arial"), 18));
    zetOntwerp(cmdSluiten, 3240, 3600, 1455, 585);
    cmdSluiten->setDefault(true);
    // Not every platform style paints a button in its palette colour; Fusion does.
    m_knopStijl = QStyleFactory::create(QStringLiteral("Fusion"));
    // Null when the style is not available: the button then keeps the style it had. setStyle takes
    // no ownership, so the window becomes the parent.
    if (m_knopStijl) {
        m_knopStijl->setParent(this);
        cmdSluiten->setStyle(m_knopStijl);
    }
    QPalette knop = cmdSluiten->palette();
    zetKleur(knop, QPalette::Button, QColor(0xC0, 0xFF, 0xFF));
    zetKleur(knop, QPalette::ButtonText, Qt::black);
    cmdSluiten->setPalette(knop);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);
    cmdSluiten->setFocus();

    centreer();
    ToonScores();
}

void frmScores1::centreer()
{
    if (QScreen *scherm = screen()) {
        // Only the size counts, as moveCenter replaces the position: a 400 x 300 window in a 1000
        // x 700 area at 0, 0 lands at 300, 200.
        QRect plaats = rect();
        plaats.moveCenter(scherm->availableGeometry().center());
        move(plaats.topLeft());
    }
}

void frmScores1::zetSchaal(double voorkeur)
{
    const QSize ruimte = screen() ? screen()->availableGeometry().size() : QSize();
    const Schaal schaal(Schaal::binnen(voorkeur, kOntwerp, ruimte));
    setFixedSize(schaal.rect(QRectF(QPointF(), kOntwerp)).size());
    legUit(this, schaal);
    if (schaal.factor() != 1.0) {
        // The font's own advance does not grow exactly with its size: spaced to
        // the design's, the score and level columns stay under "S" and "N".
        QFont f = lstScores->font();
        const qreal eigen = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
        // The spacing is added to each character's own advance: with 10 pixels in the design, a
        // factor of 1.5 and an own advance of 14, it is 15 - 14 = 1. A font that runs too wide
        // gets a negative value.
        f.setLetterSpacing(QFont::AbsoluteSpacing, m_tekenBreedte * schaal.factor() - eigen);
        lstScores->setFont(f);
    }
    // Last, because the new size changes where the top left corner belongs.
    centreer();
}

void frmScores1::ToonScores()
{
    // The result is not used: after a failed read the list shows what tabel held, at first ten
    // rows without a name and with zeros. A file of three records likewise leaves rows 4 to 10 as
    // they were.
    scores::leesScoresBestand(m_scoresPad, tabel);
    toonLijst(tabel);
}

void frmScores1::toonLijst(const ScoreTabel &t)
{
    // Without this, every refill would add ten more lines below the old ones.
    lstScores->clear();
    lstScores->addItems(scores::lijstRegels(t));
}

void frmScores1::cmdSluiten_Click()
{
    // Leads to closeEvent, which emits eindeTonen; emitting it here too would send it twice.
    close();
}

void frmScores1::closeEvent(QCloseEvent *event)
{
    // "Sluiten" and the window manager's close alike lead on to the end screen,
    // so the program is never left without a window.
    if (!m_eindeGetoond) {
        // Set before the signal, so that a slot that closes this window again does not cause a
        // second one.
        m_eindeGetoond = true;
        emit eindeTonen();
    }
    QWidget::closeEvent(event);
}

void frmScores1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
    cmdSluiten->setFocus();
}

void frmScores1::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike a QDialog, does not pass Enter on to the default button. Key_Enter
    // is the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
