// SPDX-License-Identifier: GPL-3.0-or-later
#include "lijstmaker.h"

#include "eigenlijst.h"
#include "gedeeld.h"
#include "spelwoorden.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace beheer {

namespace {
// The item data slot that holds a category as an int: the constructor writes it and keuze() casts
// it back, so the visible text of a row can change without touching the choice.
constexpr int kCategorieRol = Qt::UserRole;

// A category's list name as a list's file can have it: "ei/ij-woorden" has a slash.
QString alsLijstnaam(spelling::Categorie c)
{
    // Used only for the proposed name, so "ei/ij-woorden" becomes "ei-ij-woorden" there while the
    // category row keeps its slash.
    return spelling::lijstNaam(c).replace(QLatin1Char('/'), QLatin1Char('-'));
}
} // namespace

// The words are indexed first, because the length boxes are made from the lengths found. Each
// widget gets its starting value before its signal is connected, so werkBij() first runs at the
// end, when every widget it reads exists.
LijstMaker::LijstMaker(const QList<QStringList> &lijsten, QWidget *ouder)
    : QDialog(ouder)
{
    setObjectName(QStringLiteral("lijstMaker"));
    setWindowTitle(QStringLiteral("Lijst maken uit de woorden van het spel"));
    // A set, so each length gets one box and the boxes stand from short to long.
    std::set<int> lengtes;
    for (const QStringList &lijst : lijsten) {
        for (const QString &w : lijst) {
            // A word that stands in more than one list is kept once; otherwise passend() would
            // count it twice.
            if (w.isEmpty() || m_woorden.contains(w))
                continue;
            // Worked out once here, so that each click only compares stored values instead of
            // analysing every word again.
            const Woord woord{spelling::categorieen(w), spelling::letters(w)};
            m_woorden.insert(w, woord);
            lengtes.insert(woord.letters);
        }
    }

    auto *uitleg = new QLabel(QStringLiteral("Kies een of meer spellingcategorie\u00ebn en de lengtes. De woorden komen "
                                             "uit de vier lijsten van het spel, door elkaar; daarna kunt u de lijst "
                                             "veranderen zoals elke eigen lijst."),
                              this);
    uitleg->setObjectName(QStringLiteral("makerUitleg"));
    uitleg->setWordWrap(true);

    m_categorieen = new QListWidget(this);
    m_categorieen->setObjectName(QStringLiteral("categorieLijst"));
    for (const CategorieAantal &c : categorieAantallen(lijsten)) {
        // The number behind the name is fixed here, over all lengths; ticking lengths changes only
        // the count at the bottom.
        auto *item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(spelling::lijstNaam(c.categorie)).arg(c.woorden),
                                         m_categorieen);
        item->setData(kCategorieRol, int(c.categorie));
        item->setToolTip(spelling::uitleg(c.categorie));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // Connected only after the rows are filled: setData() and setCheckState() also emit
    // itemChanged, and werkBij() would then read m_hoogstens while it is still null.
    connect(m_categorieen, &QListWidget::itemChanged, this, &LijstMaker::werkBij);

    auto *lengteLabel = new QLabel(QStringLiteral("Aantal letters:"), this);
    lengteLabel->setObjectName(QStringLiteral("lengteLabel"));
    auto *lengteRij = new QHBoxLayout;
    lengteRij->addWidget(lengteLabel);
    for (const int n : lengtes) {
        auto *c = new QCheckBox(QString::number(n), this);
        c->setObjectName(QStringLiteral("lengte%1").arg(n));
        c->setChecked(true);
        // keuze() reads the length back from this property, not from the text of the box.
        c->setProperty("letters", n);
        connect(c, &QCheckBox::toggled, this, &LijstMaker::werkBij);
        m_lengtes << c;
        lengteRij->addWidget(c);
    }
    lengteRij->addStretch(1);

    auto *hoogstensLabel = new QLabel(QStringLiteral("&Hoogstens:"), this);
    hoogstensLabel->setObjectName(QStringLiteral("hoogstensLabel"));
    m_hoogstens = new QSpinBox(this);
    m_hoogstens->setObjectName(QStringLiteral("hoogstensKeuze"));
    m_hoogstens->setRange(1, int(eigenlijst::MaxRegels));
    m_hoogstens->setValue(20);
    m_hoogstens->setSuffix(QStringLiteral(" woorden"));
    hoogstensLabel->setBuddy(m_hoogstens);
    connect(m_hoogstens, &QSpinBox::valueChanged, this, &LijstMaker::werkBij);
    auto *hoogstensRij = new QHBoxLayout;
    hoogstensRij->addWidget(hoogstensLabel);
    hoogstensRij->addWidget(m_hoogstens);
    hoogstensRij->addStretch(1);

    m_telling = new QLabel(this);
    m_telling->setObjectName(QStringLiteral("makerTelling"));
    m_telling->setWordWrap(true);
    auto *knoppen = new QDialogButtonBox(this);
    m_maken = knoppen->addButton(QStringLiteral("Lijst maken"), QDialogButtonBox::AcceptRole);
    m_maken->setObjectName(QStringLiteral("makenKnop"));
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(uitleg);
    lay->addWidget(m_categorieen, 1);
    lay->addLayout(lengteRij);
    lay->addLayout(hoogstensRij);
    lay->addWidget(m_telling);
    lay->addWidget(knoppen);
    ruimVoorCategorieen();
    werkBij();
}

// An empty list of lengths means no limit on length, so the two extremes are treated apart. With
// boxes 3, 4 and 5, ticking 3 and 4 gives {3, 4}; ticking all three gives an empty list. Ticking
// none would give that same empty list, so the categories are emptied as well and the choice fits
// nothing.
spelling::Keuze LijstMaker::keuze() const
{
    spelling::Keuze k;
    for (int i = 0; i < m_categorieen->count(); ++i) {
        const QListWidgetItem *item = m_categorieen->item(i);
        if (item->checkState() == Qt::Checked)
            k.categorieen.voegToe(spelling::Categorie(item->data(kCategorieRol).toInt()));
    }
    for (const QCheckBox *c : m_lengtes) {
        if (c->isChecked())
            k.lengtes << c->property("letters").toInt();
    }
    // Every length ticked is any length: a word of the lists is always one of them.
    if (k.lengtes.size() == m_lengtes.size())
        k.lengtes.clear();
    else if (k.lengtes.isEmpty())
        k.categorieen = {};
    k.hoogstens = m_hoogstens->value();
    return k;
}

int LijstMaker::passend() const
{
    const spelling::Keuze k = keuze();
    // Covers both no category ticked and no length ticked, since keuze() empties the categories
    // for the latter.
    if (k.categorieen.leeg())
        return 0;
    // One shared category is enough, and a word that has several of the chosen ones still counts
    // once. The maximum number of words is not applied here; werkBij() does that for its text.
    return int(std::count_if(m_woorden.cbegin(), m_woorden.cend(), [&k](const Woord &w) {
        return w.categorieen.heeftGemeen(k.categorieen) && (k.lengtes.isEmpty() || k.lengtes.contains(w.letters));
    }));
}

// One or two categories are named, as in "20 ei-ij-woorden"; any other number is only counted, so
// the name does not grow with the choice. The number in front is the caller's, not the value of
// the spin box.
QString LijstMaker::voorstel(int aantal) const
{
    const QList<spelling::Categorie> gekozen = keuze().categorieen.lijst();
    if (gekozen.size() == 1)
        return QStringLiteral("%1 %2").arg(aantal).arg(alsLijstnaam(gekozen.front()));
    if (gekozen.size() == 2)
        return QStringLiteral("%1 %2 en %3").arg(aantal).arg(alsLijstnaam(gekozen[0]), alsLijstnaam(gekozen[1]));
    return QStringLiteral("%1 woorden van %2 categorie\u00ebn").arg(aantal).arg(gekozen.size());
}

void LijstMaker::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The minimum heights are computed from line spacing, so they must follow a new font.
    if (e->type() == QEvent::FontChange)
        ruimVoorCategorieen();
}

void LijstMaker::showEvent(QShowEvent *e)
{
    // Qt opens a window at most two thirds of the screen high, and a wrapped
    // label's lines are not in a window's least height: at larger letters the
    // rows below the categories were laid over them. As high as its contents
    // need at its width (within the screen), before it is placed and shown.
    if (!e->spontaneous()) {
        if (QLayout *lay = layout(); lay && lay->hasHeightForWidth()) {
            int nodig = lay->totalHeightForWidth(width());
            // The limit is for the contents alone: with 1000 pixels available and a frame that
            // adds 40, at most 960 remain.
            if (const QScreen *s = screen())
                nodig = std::min(nodig, s->availableGeometry().height() - (frameGeometry().height() - height()));
            // Only ever raised: a later show that needs less keeps the earlier minimum.
            if (nodig > minimumHeight())
                setMinimumHeight(nodig);
            if (nodig > height())
                resize(width(), nodig);
        }
    }
    QDialog::showEvent(e);
}

// Needs both m_categorieen and m_telling to exist, which is why the constructor calls it after the
// layout is built.
void LijstMaker::ruimVoorCategorieen()
{
    // Most categories in view at once, at the dialog's own letters, within its screen.
    int hoogte = QFontMetrics(font()).lineSpacing() * 14;
    // At a line spacing of 40 the fourteen lines ask for 560 pixels; with 1000 available that is
    // cut to 500, which leaves the other half for the rows below.
    if (const QScreen *s = screen())
        hoogte = std::min(hoogte, s->availableGeometry().height() / 2);
    m_categorieen->setMinimumHeight(hoogte);
    // Two lines for the count from the start: the dialog does not grow when it wraps.
    m_telling->setMinimumHeight(QFontMetrics(font()).lineSpacing() * 2);
}

// Runs after every change of a category, length or maximum, and keeps the count text and the
// button in step. If 25 words fit and the maximum is 20, the text gives 25 and 20; if 12 fit, it
// gives 12 twice.
void LijstMaker::werkBij()
{
    const spelling::Keuze k = keuze();
    const int n = passend();
    // Empty categories can also come from keuze() when no length is ticked, so the boxes
    // themselves are checked to ask for the right thing. With neither ticked, the length is asked
    // for first.
    if (k.categorieen.leeg() && m_categorieen->count() > 0 && std::none_of(m_lengtes.cbegin(), m_lengtes.cend(),
                                                                            [](const QCheckBox *c) { return c->isChecked(); }))
        m_telling->setText(QStringLiteral("Kies minstens \u00e9\u00e9n lengte."));
    else if (k.categorieen.leeg())
        m_telling->setText(QStringLiteral("Kies minstens \u00e9\u00e9n categorie."));
    else if (n == 0)
        m_telling->setText(QStringLiteral("Geen woord van het spel past bij die keuze."));
    else if (n == 1)
        m_telling->setText(QStringLiteral("1 woord van het spel past bij die keuze."));
    else
        m_telling->setText(QStringLiteral("%1 woorden van het spel passen bij die keuze; de lijst krijgt er %2.")
                               .arg(n)
                               .arg(std::min(n, k.hoogstens)));
    // Off while nothing fits, so this button cannot accept a choice that would give an empty list.
    m_maken->setEnabled(n > 0);
}

} // namespace beheer
