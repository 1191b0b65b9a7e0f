// SPDX-License-Identifier: GPL-3.0-or-later
#include "woordenvak.h"

#include "eigenlijst.h"
#include "tab.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

namespace beheer {

// The right margin: draws the reasons, and says a whole one when it is shortened.
class Marge : public QWidget {
public:
    explicit Marge(WoordenVak *vak)
        : QWidget(vak)
        , m_vak(vak)
    {
        setObjectName(QStringLiteral("woordenMarge"));
    }

protected:
    void paintEvent(QPaintEvent *e) override { m_vak->tekenMarge(e); }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto *h = static_cast<QHelpEvent *>(e);
            const QString reden = m_vak->reden(m_vak->regelOp(h->pos().y()));
            if (reden.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), tipTekst(reden), this);
            return true;
        }
        return QWidget::event(e);
    }

private:
    WoordenVak *m_vak;
};

QColor WoordenVak::merkKleur()
{
    return QColor(0xff, 0xd8, 0xcc);
}

WoordenVak::WoordenVak(QWidget *ouder)
    : QPlainTextEdit(ouder)
    , m_marge(new Marge(this))
{
    // One word a line: a long line scrolls rather than wrap onto a line of its own.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &WoordenVak::kijkNaNu);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &r, int dy) {
        if (dy) {
            kleurZichtbaar();
            m_marge->scroll(0, dy);
        } else {
            m_marge->update(0, r.y(), m_marge->width(), r.height());
        }
    });
    legMarge();
    kijkNaNu();
}

QString WoordenVak::tekst() const
{
    // toPlainText() would make a no-break space a plain one: the raw text,
    // whose blocks end in Unicode's paragraph separator.
    return document()->toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
}

void WoordenVak::zetTekst(const QString &tekst)
{
    setPlainText(eigenlijst::metLfRegeleinden(tekst));
}

QList<int> WoordenVak::gekleurd() const
{
    QList<int> uit;
    for (const QTextEdit::ExtraSelection &s : extraSelections())
        uit << s.cursor.blockNumber();
    return uit;
}

int WoordenVak::margeBreedte() const
{
    const QFontMetrics fm(font());
    // Room for every ordinary reason whole, but the words keep room for their
    // longest in letters of an ordinary width (20 wide capitals are no word).
    static const QStringList redenen = gewoneRedenen();
    int langste = 0;
    for (const QString &r : redenen)
        langste = std::max(langste, fm.horizontalAdvance(r));
    const int nodig = langste + fm.horizontalAdvance(QLatin1Char(' ')) * 3;
    const int woorden = fm.averageCharWidth() * eigenlijst::MaxTekens;
    return std::max(fm.horizontalAdvance(QLatin1Char('0')) * 8, std::min(nodig, width() - woorden));
}

QString WoordenVak::margeTekst(int regel) const
{
    const QString r = reden(regel);
    if (r.isEmpty())
        return {};
    const QFontMetrics fm(font());
    return fm.elidedText(r, Qt::ElideRight, margeBreedte() - fm.horizontalAdvance(QLatin1Char(' ')) * 2);
}

int WoordenVak::regelOp(int y) const
{
    // The margin stands level with the viewport.
    const int boven = viewport()->y() - m_marge->y();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF g = blockBoundingGeometry(b).translated(contentOffset()).translated(0, boven);
        if (g.top() > m_marge->height())
            break;
        if (y >= g.top() && y < g.bottom())
            return b.blockNumber();
    }
    return -1;
}

void WoordenVak::resizeEvent(QResizeEvent *e)
{
    QPlainTextEdit::resizeEvent(e);
    legMarge();
    kleurZichtbaar();
}

void WoordenVak::changeEvent(QEvent *e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        legMarge();
}

void WoordenVak::keyPressEvent(QKeyEvent *e)
{
    // Shift+Enter would break the line inside the box's line (U+2028): a line
    // of its own, as the reader counts it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent zonder(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                         ushort(e->count()));
        QPlainTextEdit::keyPressEvent(&zonder);
        e->setAccepted(zonder.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void WoordenVak::insertFromMimeData(const QMimeData *bron)
{
    if (!bron->hasText()) {
        QPlainTextEdit::insertFromMimeData(bron);
        return;
    }
    // Every line end pasted becomes one the box and the reader count alike.
    insertPlainText(eigenlijst::metLfRegeleinden(bron->text()));
}

void WoordenVak::legMarge()
{
    const int breedte = margeBreedte();
    setViewportMargins(0, 0, breedte, 0);
    const QRect c = contentsRect();
    m_marge->setGeometry(c.right() + 1 - breedte, c.top(), breedte, c.height());
    m_marge->update();
}

void WoordenVak::kijkNaNu()
{
    m_nazicht = kijkNa(tekst());
    m_redenen.clear();
    for (const Regelmerk &m : m_nazicht.merken)
        m_redenen.insert(m.regel, m.reden);
    kleurZichtbaar();
    m_marge->update();
    emit nagekeken();
}

void WoordenVak::kleurZichtbaar()
{
    // Only the lines in view get their colour: a file of a hundred thousand
    // lines left out would otherwise hold a cursor for each, and every change
    // to the text would move them all.
    QList<QTextEdit::ExtraSelection> kleuren;
    if (!m_redenen.isEmpty()) {
        for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
            if (blockBoundingGeometry(b).translated(contentOffset()).top() > viewport()->height())
                break;
            if (!m_redenen.contains(b.blockNumber()))
                continue;
            QTextEdit::ExtraSelection s;
            s.format.setBackground(merkKleur());
            s.format.setProperty(QTextFormat::FullWidthSelection, true);
            s.cursor = QTextCursor(b);
            kleuren.append(s);
        }
    }
    if (!kleuren.isEmpty() || !extraSelections().isEmpty())
        setExtraSelections(kleuren);
}

void WoordenVak::tekenMarge(QPaintEvent *e)
{
    QPainter p(m_marge);
    p.fillRect(e->rect(), palette().color(QPalette::Base).darker(104));
    const QFontMetrics fm(font());
    const int rand = fm.horizontalAdvance(QLatin1Char(' '));
    const int boven = viewport()->y() - m_marge->y();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF g = blockBoundingGeometry(b).translated(contentOffset());
        const int top = boven + int(g.top());
        if (top > m_marge->height())
            break;
        const QString t = margeTekst(b.blockNumber());
        if (t.isEmpty())
            continue;
        const QRect regel(0, top, m_marge->width(), int(g.height()));
        p.fillRect(regel, merkKleur());
        p.setPen(QColor(0x90, 0x10, 0x00));
        p.drawText(regel.adjusted(rand, 0, -rand, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
    }
}

} // namespace beheer
