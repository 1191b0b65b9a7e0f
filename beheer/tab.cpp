// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab.h"

#include "database.h"
#include "dialogen.h"
#include "eigenlijst.h"
#include "gedeeld.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>

namespace beheer {

Tab::Tab(Gedeeld &gedeeld, const char *naam, QWidget *ouder)
    : QWidget(ouder)
    , m_gedeeld(gedeeld)
{
    setObjectName(QLatin1String(naam));
}

void Tab::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        zetKopLetters();
}

void Tab::meld(const QString &titel, const QString &tekst, bool fout)
{
    m_gedeeld.dialogen.meld(window(), titel, tekst, fout);
}

void Tab::zetKopLetters()
{
    // A table view's column heads take the application's font for their class,
    // not the window's: given it here.
    for (QHeaderView *kop : findChildren<QHeaderView *>())
        kop->setFont(font());
}

QLabel *maakTekst(QWidget *ouder, const char *naam, const QString &tekst)
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(QLatin1String(naam));
    // Names of lists, children and folders come from outside: text, never markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QTableWidget *maakTabel(QWidget *ouder, const char *naam, const QStringList &koppen)
{
    auto *t = new QTableWidget(0, int(koppen.size()), ouder);
    t->setObjectName(QLatin1String(naam));
    t->setHorizontalHeaderLabels(koppen);
    t->verticalHeader()->hide();
    // Rows as high as their text, at any scale.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < koppen.size(); ++i)
        t->horizontalHeader()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    return t;
}

QTableWidgetItem *cel(const QString &tekst, bool getal)
{
    auto *c = new QTableWidgetItem(tekst);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (getal)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

QString woordenTekst(int n)
{
    return n == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(n);
}

QString leesbaar(const QString &tekst)
{
    QString uit;
    const QList<uint> tekens = tekst.toUcs4();
    for (const uint code : tekens) {
        const char32_t c = code;
        uit += eigenlijst::isOnzichtbaar(c) ? QStringLiteral("?") : QString::fromUcs4(&c, 1);
    }
    return uit;
}

QString tipTekst(const QString &tekst)
{
    // Plain text Qt would take for markup goes as markup that says the text.
    return Qt::mightBeRichText(tekst) ? Qt::convertFromPlainText(tekst) : tekst;
}

QString toonNaam(const QString &speler)
{
    QString uit = leesbaar(speler);
    if (speler.size() >= verslag::kLangsteNaam)
        uit += QChar(0x2026);
    return uit;
}

} // namespace beheer
