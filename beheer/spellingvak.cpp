// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellingvak.h"

#include "tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

namespace {
// Wrong counts stand out: they are what the teacher looks for.
const QColor kFoutKleur(0xb0, 0x20, 0x20);
} // namespace

// Shows one child's spelling as two lines of text above two tables side by side. The constructor
// builds the labels and tables once; after that zetSpelling keeps the KindSpelling it is given and
// derives every text and row from that, and zetLeeg empties both what is kept and what is shown.
// The sentences come from the functions of spellingbeeld. The font and category table functions
// keep no state and need no SpellingVak, so another view can use them.
QFont kopLetter(const QFont &venster)
{
    QFont f = venster;
    f.setBold(true);
    f.setPointSizeF(venster.pointSizeF() * 1.2);
    return f;
}

QTableWidget *maakCategorieTabel(QWidget *ouder, const char *naam)
{
    auto *t = maakTabel(ouder, naam, {QStringLiteral("Categorie"), QStringLiteral("Goed"), QStringLiteral("Fout")});
    t->horizontalHeaderItem(0)->setToolTip(
        QStringLiteral("De spellingcategorie\u00ebn van de gespeelde woorden; houd de muis op een categorie voor de "
                       "uitleg. Een woord kan in meer categorie\u00ebn vallen."));
    t->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Zo vaak was een woord van deze categorie goed"));
    t->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("Zo vaak was een woord van deze categorie fout of viel het naar beneden"));
    return t;
}

void vulCategorieTabel(QTableWidget *tabel, const QList<spelling::CategorieTelling> &categorieen)
{
    // Set before the cells, since setItem needs an existing row. Rows left from a longer list go
    // with their cells; in the rest, setItem deletes the old cell and owns the new one.
    tabel->setRowCount(int(categorieen.size()));
    for (int i = 0; i < categorieen.size(); ++i) {
        const spelling::CategorieTelling &c = categorieen[i];
        auto *naam = cel(spelling::naam(c.categorie));
        naam->setToolTip(spelling::naam(c.categorie) + QStringLiteral(": ") + spelling::uitleg(c.categorie));
        tabel->setItem(i, 0, naam);
        tabel->setItem(i, 1, cel(QString::number(c.goed), true));
        auto *fout = cel(QString::number(c.fout), true);
        if (c.fout > 0)
            fout->setForeground(kFoutKleur);
        tabel->setItem(i, 2, fout);
    }
}

SpellingVak::SpellingVak(QWidget *ouder)
    : QWidget(ouder)
{
    m_kop = maakTekst(this, "spellingKop");
    m_onderKop = maakTekst(this, "spellingOnderKop");
    m_categorieen = maakCategorieTabel(this, "categorieTabel");
    m_verwarringen = maakTabel(this, "verwarringTabel",
                               {QStringLiteral("Wat er misging"), QStringLiteral("Keer"), QStringLiteral("Zo getypt")});
    // The examples take the room; the kind of mistake is short.
    m_verwarringen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The reverse of what maakTabel sets, which stretches column 0 and fits the others to their
    // contents. Column 1 stays as it was.
    m_verwarringen->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_verwarringen->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("Het woord, en wat het kind typte: de laatste keren eerst"));
    // Needed once here, as changeEvent only hears of later changes.
    zetKopLetter();

    auto *tabellen = new QHBoxLayout;
    tabellen->setContentsMargins(0, 0, 0, 0);
    tabellen->addWidget(m_categorieen, 4);
    tabellen->addWidget(m_verwarringen, 5);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_kop);
    lay->addWidget(m_onderKop);
    // The tables take the spare height; the two lines keep what their text needs.
    lay->addLayout(tabellen, 1);
}

void SpellingVak::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // The head line has a font of its own, so it doesn't follow a new size by itself. Setting it
    // sends the event to the label and not to this widget, so this doesn't call itself again.
    if (e->type() == QEvent::FontChange)
        zetKopLetter();
}

void SpellingVak::zetKopLetter()
{
    // Starts from the widget's font, not the label's: 10 points gives 12 each time, where the
    // label's own would grow at every call.
    m_kop->setFont(kopLetter(font()));
}

void SpellingVak::zetSpelling(KindSpelling spelling)
{
    // The parameter is moved from here, so everything below reads m_spelling.
    m_spelling = std::move(spelling);
    m_kop->setText(kop(m_spelling));
    const QString onder = onderKop(m_spelling);
    m_onderKop->setText(onder);
    m_onderKop->setToolTip(onder.isEmpty() ? QString() : tijdUitleg());
    vulCategorieTabel(m_categorieen, m_spelling.cijfers.categorieen);
    const QList<spelling::VerwarringTelling> &v = m_spelling.cijfers.verwarringen;
    m_verwarringen->setRowCount(int(v.size()));
    for (int i = 0; i < v.size(); ++i) {
        auto *soort = cel(spelling::naam(v[i].soort));
        // No name in it: a tooltip takes markup, and names come from outside.
        if (const QString zin = zinVoor(v[i].soort); !zin.isEmpty())
            soort->setToolTip(QStringLiteral("Het kind ") + zin);
        m_verwarringen->setItem(i, 0, soort);
        m_verwarringen->setItem(i, 1, cel(QString::number(v[i].aantal), true));
        m_verwarringen->setItem(i, 2, cel(v[i].voorbeelden.join(QStringLiteral(", "))));
    }
}

void SpellingVak::zetLeeg()
{
    // Emptied too, so that spelling() doesn't go on giving the last child's figures.
    m_spelling = KindSpelling{};
    m_kop->clear();
    m_onderKop->clear();
    m_onderKop->setToolTip({});
    m_categorieen->setRowCount(0);
    m_verwarringen->setRowCount(0);
}

} // namespace beheer
