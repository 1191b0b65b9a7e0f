// SPDX-License-Identifier: GPL-3.0-or-later
#include "naamkeuze.h"

#include "vormhulp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Names side by side: a class of 28 fits in a few rows.
constexpr int kKolommen = 4;
} // namespace

NaamKeuze::NaamKeuze(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen)
    : QDialog(ouder)
{
    setObjectName(QStringLiteral("NaamKeuze"));
    neemSchaalOver(this, ouder);
    setWindowTitle(titel);

    lblPrompt = new QLabel(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    txtNaam = new QLineEdit(this);
    txtNaam->setObjectName(QStringLiteral("txtNaam"));
    lblKies = new QLabel(QStringLiteral("Of klik op je naam:"), this);
    lblKies->setObjectName(QStringLiteral("lblKies"));
    lstNamen = new QListWidget(this);
    lstNamen->setObjectName(QStringLiteral("lstNamen"));
    lstNamen->addItems(namen);
    lstNamen->setViewMode(QListView::ListMode);
    lstNamen->setFlow(QListView::LeftToRight);
    lstNamen->setWrapping(true);
    lstNamen->setResizeMode(QListView::Adjust);
    lstNamen->setUniformItemSizes(true);
    lstNamen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Typing stays in the entry; the names are clicked.
    lstNamen->setFocusPolicy(Qt::ClickFocus);

    auto *knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lstNamen, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { txtNaam->setText(item->text()); });
    connect(lstNamen, &QListWidget::itemActivated, this, &NaamKeuze::kies);

    auto *opbouw = new QVBoxLayout(this);
    opbouw->addWidget(lblPrompt);
    opbouw->addWidget(txtNaam);
    opbouw->addSpacing(fontMetrics().height() / 2);
    opbouw->addWidget(lblKies);
    opbouw->addWidget(lstNamen, 1);
    opbouw->addWidget(knoppen);
    txtNaam->setFocus();
    pasLijstAan();
}

QString NaamKeuze::naam() const
{
    return txtNaam->text();
}

void NaamKeuze::kies(QListWidgetItem *item)
{
    txtNaam->setText(item->text());
    accept();
}

void NaamKeuze::pasLijstAan()
{
    const QFontMetrics fm(lstNamen->font());
    int breedste = fm.horizontalAdvance(QStringLiteral("Mmmmmmmm"));
    for (int i = 0; i < lstNamen->count(); ++i)
        breedste = std::max(breedste, fm.horizontalAdvance(lstNamen->item(i)->text()));
    const int rand = fm.height();
    const QSize cel(breedste + 2 * rand, fm.height() + rand / 2);
    lstNamen->setGridSize(cel);
    // Uniform sizes take one item's size for all: each item the whole cell, or a
    // name wider than that one is cut short ("Ah\u2026" for "Ahmed").
    for (int i = 0; i < lstNamen->count(); ++i)
        lstNamen->item(i)->setSizeHint(cel);
    // Never wider than most of the screen nor taller than half of it: more
    // names scroll.
    const QScreen *scherm = screen();
    const QSize ruimte = scherm ? scherm->availableGeometry().size() : QSize(800, 600);
    const int kader = 2 * lstNamen->frameWidth();
    // Room for the scroll bar that more names bring.
    const int breedteKader = kader + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstNamen);
    const int passen = std::max(1, (ruimte.width() * 4 / 5 - breedteKader) / cel.width());
    const int kolommen = std::clamp(int(lstNamen->count()), 1, std::min(kKolommen, passen));
    const int rijen = (int(lstNamen->count()) + kolommen - 1) / kolommen;
    lstNamen->setMinimumWidth(kolommen * cel.width() + breedteKader + 1);
    // Fixed: a list view's own size hint would add empty rows under a short class.
    lstNamen->setFixedHeight(std::min(rijen * cel.height() + kader + 1, ruimte.height() / 2));
}

void NaamKeuze::showEvent(QShowEvent *event)
{
    // The buttons exist by now.
    schaalKnopIconen(this);
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen, as the game's other boxes are: the owner may not
    // have its maximised size yet.
    const QWidget *ouder = parentWidget();
    if (const QScreen *scherm = ouder ? ouder->screen() : screen()) {
        QRect r = frameGeometry();
        r.moveCenter(scherm->availableGeometry().center());
        move(r.topLeft());
    }
}
