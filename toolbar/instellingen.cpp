// SPDX-License-Identifier: GPL-3.0-or-later
#include "instellingen.h"

#include "vormhulp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Builds the settings frames on the game form and answers what is chosen in them. The controls
// themselves hold the settings: the getters read the check marks on each call, so choices outlast
// hiding the panel. Own word lists come in through zetEigenLijsten(), which decides whether their
// frame can show and whether a drop-down or a label names them. While an own list is in force,
// eigenLijst() returns it and the word-length buttons are greyed.
const QColor kGeel(0xFF, 0xFF, 0xC0);

// The frame starts hidden, so isOpen() is false until toon() is called. The default left edge and
// width are those of the column of four.
QGroupBox *maakFrame(QWidget *vorm, const char *naam, const QString &titel, int top, int hoogte, int links = 1560,
                     int breedte = 3135)
{
    auto *f = new QGroupBox(titel, vorm);
    f->setObjectName(QLatin1String(naam));
    f->setFont(arial(14.25, false));
    zetOntwerp(f, links, top, breedte, hoogte);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, kGeel);
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    f->setPalette(pal);
    f->hide();
    return f;
}

// The frame becomes the parent, and Qt keeps radio buttons with the same parent mutually
// exclusive: choosing a word length does not undo the number of exercises.
template <typename Knop>
Knop *maakKeuze(QGroupBox *frame, const char *naam, const QString &tekst, int links, int top, int breedte,
                int hoogte)
{
    auto *k = new Knop(tekst, frame);
    k->setObjectName(QLatin1String(naam));
    k->setFont(arial(15.75, true));
    zetOntwerp(k, links, top, breedte, hoogte);
    k->setAutoFillBackground(true);
    QPalette pal = k->palette();
    pal.setColor(QPalette::Window, kGeel);
    pal.setColor(QPalette::Button, kGeel);
    pal.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    // Greyed when it does not count (the word length while own words are played).
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
    k->setPalette(pal);
    // The answer box keeps the typing focus.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}
} // namespace

InstellingenPaneel::InstellingenPaneel(QWidget *vorm)
    : QObject(vorm)
{
    fraInstellen1 = maakFrame(vorm, "fraInstellen1", QStringLiteral("aantal letters ? "), 3000, 1215);
    opt7 = maakKeuze<QRadioButton>(fraInstellen1, "opt7", QStringLiteral("7"), 240, 360, 615, 390);
    opt8 = maakKeuze<QRadioButton>(fraInstellen1, "opt8", QStringLiteral("8"), 1320, 360, 615, 390);
    opt9 = maakKeuze<QRadioButton>(fraInstellen1, "opt9", QStringLiteral("9"), 2400, 360, 615, 390);
    opt10 = maakKeuze<QRadioButton>(fraInstellen1, "opt10", QStringLiteral("van 10 tot 12"), 240, 720, 2655,
                                    390);
    opt7->setChecked(true);

    fraInstellen4 = maakFrame(vorm, "fraInstellen4", QStringLiteral("geluiden ?"), 4200, 855);
    chkGeluid = maakKeuze<QCheckBox>(fraInstellen4, "chkGeluid", QStringLiteral("aan / uit"), 240, 480, 2535, 255);
    chkGeluid->setChecked(true);

    fraInstellen3 = maakFrame(vorm, "fraInstellen3", QStringLiteral("sneller laten vallen ?"), 5040, 855);
    chkSnelheid = maakKeuze<QCheckBox>(fraInstellen3, "chkSnelheid", QStringLiteral("aan / uit"), 240, 480, 2535,
                                       255);

    fraInstellen2 = maakFrame(vorm, "fraInstellen2", QStringLiteral("hoeveel oefeningen ? "), 5880, 1455);
    opt1 = maakKeuze<QRadioButton>(fraInstellen2, "opt1", QStringLiteral("10"), 120, 360, 735, 390);
    opt2 = maakKeuze<QRadioButton>(fraInstellen2, "opt2", QStringLiteral("20"), 1320, 360, 735, 390);
    opt3 = maakKeuze<QRadioButton>(fraInstellen2, "opt3", QStringLiteral("30"), 2280, 360, 735, 390);
    opt1->setChecked(true);

    cmdInstellen = maakKnop(fraInstellen2, "cmdInstellen", QStringLiteral("Sluiten"), QRectF(1080, 840, 1095, 495),
                            QColor(0x00, 0xFF, 0x00), arial(15.75, false));
    cmdInstellen->setFocusPolicy(Qt::NoFocus);

    // Right of the other four, level with the first, clear of "Starten" above
    // and of the timeout picture at the field's right edge.
    fraEigenWoorden = maakFrame(vorm, "fraEigenWoorden", QStringLiteral("eigen woorden ?"), 3000, 1815, 4800, 3000);
    chkEigenWoorden = maakKeuze<QCheckBox>(fraEigenWoorden, "chkEigenWoorden", QStringLiteral("aan / uit"), 240, 480,
                                           2535, 255);
    lblEigenLijst = maakLabel(fraEigenWoorden, "lblEigenLijst", QString(), QColor(0xFF, 0x00, 0x00), arial(12, true));
    zetOntwerp(lblEigenLijst, 240, 900, 2520, 390);
    // How many exercises a list gives, where the list is chosen: the panel's
    // 10, 20 and 30 stay as they are for the word lengths. (Its text in a
    // smaller letter, to keep the frame clear of the timeout picture.)
    chkAlleWoorden = maakKeuze<QCheckBox>(fraEigenWoorden, "chkAlleWoorden",
                                          QStringLiteral("alle woorden \u00E9\u00E9n keer"), 120, 1380, 2820, 300);
    chkAlleWoorden->setFont(arial(11.25, true));
    QObject::connect(chkEigenWoorden, &QCheckBox::toggled, this, &InstellingenPaneel::eigenWoordenAanUit);
    QObject::connect(chkAlleWoorden, &QCheckBox::toggled, this, &InstellingenPaneel::eigenWoordenAanUit);
    eigenWoordenAanUit();
}

int InstellingenPaneel::gekozenLijst() const
{
    // Without a drop-down, or with nothing selected in it (-1), this gives 0. That is a valid
    // index only if there are lists, so callers check for an empty list themselves.
    return cboEigenLijst ? qMax(0, cboEigenLijst->currentIndex()) : 0;
}

void InstellingenPaneel::zetEigenLijsten(const QList<EigenLijst> &lijsten)
{
    const std::optional<EigenLijst> was = m_eigenLijsten.isEmpty()
        ? std::nullopt
        : std::optional<EigenLijst>(m_eigenLijsten.value(gekozenLijst()));
    m_eigenLijsten = lijsten;
    // Made when there first is a choice: a drop-down's code is some 0.8 MB of
    // pages that a child without own lists would carry for nothing.
    if (!cboEigenLijst && lijsten.size() > 1) {
        cboEigenLijst = new QComboBox(fraEigenWoorden);
        cboEigenLijst->setObjectName(QStringLiteral("cboEigenLijst"));
        cboEigenLijst->setFont(arial(12, true));
        cboEigenLijst->setFocusPolicy(Qt::NoFocus);
        zetOntwerp(cboEigenLijst, 240, 900, 2520, 390);
    }
    lblEigenLijst->clear();
    // The list chosen before, when it is still offered. When it went (the
    // missed words practised, a list deleted), nothing else is played in its
    // place: the box is unticked, and the player chooses again.
    const qsizetype nogDaar = was ? lijsten.indexOf(*was) : 0;
    if (nogDaar < 0)
        chkEigenWoorden->setChecked(false);
    const int keuze = int(qMax<qsizetype>(0, nogDaar));
    if (cboEigenLijst) {
        cboEigenLijst->clear();
        for (const EigenLijst &l : lijsten)
            cboEigenLijst->addItem(l.naam);
        cboEigenLijst->setCurrentIndex(lijsten.isEmpty() ? -1 : keuze);
        cboEigenLijst->setVisible(lijsten.size() > 1);
    }
    if (lijsten.size() == 1)
        lblEigenLijst->setText(lijsten.first().naam);
    lblEigenLijst->setVisible(lijsten.size() == 1);
    if (lijsten.isEmpty()) {
        chkEigenWoorden->setChecked(false);
        fraEigenWoorden->hide();
    } else if (isOpen()) {
        fraEigenWoorden->show();
        fraEigenWoorden->raise();
    }
    eigenWoordenAanUit();
}

std::optional<InstellingenPaneel::EigenLijst> InstellingenPaneel::eigenLijst() const
{
    if (!chkEigenWoorden->isChecked() || m_eigenLijsten.isEmpty())
        return std::nullopt;
    return m_eigenLijsten.value(gekozenLijst());
}

bool InstellingenPaneel::kiesEigenLijst(const EigenLijst &lijst)
{
    const qsizetype i = m_eigenLijsten.indexOf(lijst);
    if (i < 0)
        return false;
    if (cboEigenLijst)
        cboEigenLijst->setCurrentIndex(int(i));
    chkEigenWoorden->setChecked(true);
    eigenWoordenAanUit();
    return true;
}

bool InstellingenPaneel::alleWoorden() const
{
    return eigenLijst() && chkAlleWoorden->isChecked();
}

void InstellingenPaneel::eigenWoordenAanUit()
{
    // The word length does not count while an own list is played, nor the
    // number of exercises while its every word is.
    const bool lijst = eigenLijst().has_value();
    for (QRadioButton *o : {opt7, opt8, opt9, opt10})
        o->setEnabled(!lijst);
    chkAlleWoorden->setEnabled(lijst);
    const bool aantal = !alleWoorden();
    for (QRadioButton *o : {opt1, opt2, opt3})
        o->setEnabled(aantal);
}

std::array<QGroupBox *, 4> InstellingenPaneel::frames() const
{
    // fraEigenWoorden is left out because it shows only when there are own lists; toon() and
    // verberg() handle it apart.
    return {fraInstellen1, fraInstellen2, fraInstellen3, fraInstellen4};
}

void InstellingenPaneel::toon()
{
    for (QGroupBox *f : frames()) {
        f->show();
        f->raise();
    }
    if (!m_eigenLijsten.isEmpty()) {
        fraEigenWoorden->show();
        fraEigenWoorden->raise();
    }
}

void InstellingenPaneel::verberg()
{
    for (QGroupBox *f : frames())
        f->hide();
    fraEigenWoorden->hide();
}

bool InstellingenPaneel::isOpen() const
{
    // The first frame stands for all four, which toon() and verberg() switch together. isHidden()
    // looks at the frame's own state, so an open panel counts as open even while the form is not
    // on screen.
    return !fraInstellen1->isHidden();
}

int InstellingenPaneel::letterKeuze() const
{
    // Gives a number for the choice, not the length itself: 7 letters is 1, 8 is 2, 9 is 3, and 10
    // to 12 is 4.
    if (opt10->isChecked())
        return 4;
    if (opt9->isChecked())
        return 3;
    if (opt8->isChecked())
        return 2;
    return 1;
}

int InstellingenPaneel::aantalOefeningen() const
{
    // opt1, opt2 and opt3 stand for 10, 20 and 30 exercises, unlike opt7 to opt10, whose names
    // follow the word length.
    if (opt3->isChecked())
        return 30;
    if (opt2->isChecked())
        return 20;
    return 10;
}

bool InstellingenPaneel::geluidAan() const
{
    return chkGeluid->isChecked();
}

bool InstellingenPaneel::snel() const
{
    return chkSnelheid->isChecked();
}
