// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogen.h"

#include "naamkeuze.h"
#include "vormhulp.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
QString voorScherm(QString tekst)
{
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Centred on the screen once its size is known. Centring on the owner, as Qt
// does, misses when the owner has not yet got its maximised size.
template <typename Basis>
class Gecentreerd : public Basis {
public:
    using Basis::Basis;

protected:
    void showEvent(QShowEvent *e) override
    {
        // The buttons exist by now (the name dialog makes its own on showing).
        schaalKnopIconen(this);
        Basis::showEvent(e);
        if (e->spontaneous())
            return;
        const QWidget *ouder = this->parentWidget();
        if (QScreen *scherm = ouder ? ouder->screen() : this->screen()) {
            QRect r = this->frameGeometry();
            r.moveCenter(scherm->availableGeometry().center());
            this->move(r.topLeft());
        }
    }
};

// At most `maxRegels` lines of at most `maxTekens` characters; a longer line
// loses its middle, lines beyond the last are left out.
QString ingekort(const QString &tekst, qsizetype maxTekens, qsizetype maxRegels)
{
    const QChar weg(0x2026);
    QStringList regels = tekst.split(QLatin1Char('\n'));
    if (regels.size() > maxRegels) {
        regels = regels.first(qMax<qsizetype>(0, maxRegels - 1));
        regels.append(weg);
    }
    for (QString &r : regels) {
        if (r.size() > maxTekens) {
            const qsizetype links = (maxTekens - 1) / 2;
            r = r.left(links) + weg + r.right(maxTekens - 1 - links);
        }
    }
    return regels.join(QLatin1Char('\n'));
}

// The width a dialog needs to show its title whole: the title in bold, and
// room beside it for the window manager's icon and buttons. Within its screen.
int titelBreedte(const QWidget *dialoog)
{
    QFont vet = dialoog->font();
    vet.setBold(true);
    const int knop = dialoog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialoog);
    int nodig = QFontMetrics(vet).horizontalAdvance(dialoog->windowTitle()) + 5 * knop;
    if (const QScreen *scherm = dialoog->screen())
        nodig = std::min(nodig, scherm->availableGeometry().width() - 2 * knop);
    return nodig;
}

// A message's lines are the design's: its text breaks where the text has a
// line break and nowhere else, at any scale. (QMessageBox would wrap it at a
// width in pixels of its own, which does not grow with the font.) Its icon
// grows with the scale. It never grows taller or wider than the screen, whatever
// text it is given: its OK button stays in reach. The box only knows its size
// once it is shown, so the text is shortened until it fits, then.
class Ingeperkt : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void zetTekst(const QString &tekst)
    {
        m_tekst = tekst;
        setTextFormat(Qt::PlainText);
        // Laying out megabytes of text would hold the game for minutes.
        toon(ingekort(m_tekst, kMaxTekens, kMaxRegels));
    }

    // One of the style's message icons, as large as the box's scale makes it.
    void zetIcoon(QStyle::StandardPixmap soort) { setIconPixmap(berichtIcoon(this, soort)); }
    // At least as wide as its title in bold, with room for the window
    // manager's icon and buttons beside it.
    void ruimVoorTitel() { m_titelRuim = true; }

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        volgRegels();
        const QScreen *scherm = screen();
        if (!scherm)
            return;
        // Room for the title bar and the frame, which the box's own size leaves out.
        const int rand = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QSize ruimte = scherm->availableGeometry().size() - QSize(rand, rand);
        qsizetype tekens = kMaxTekens;
        qsizetype regels = kMaxRegels;
        for (;;) {
            if (width() > ruimte.width() && tekens > kMinTekens)
                tekens = std::max(kMinTekens, tekens / 2);
            else if (height() > ruimte.height() && regels > 1)
                regels /= 2;
            else
                break;
            toon(ingekort(m_tekst, tekens, regels));
        }
    }

    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::LayoutRequest)
            return QMessageBox::event(e);
        // QMessageBox sizes itself again here, wrapping the text at its own width.
        const bool gedaan = QDialog::event(e);
        volgRegels();
        return gedaan;
    }

    void changeEvent(QEvent *e) override
    {
        QMessageBox::changeEvent(e);
        volgRegels();
    }

private:
    void toon(const QString &tekst)
    {
        setText(tekst);
        volgRegels();
    }

    // The text unwrapped, and the box just large enough for it.
    void volgRegels()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout())
            return;
        if (label->wordWrap())
            label->setWordWrap(false);
        layout()->activate();
        QSize maat = layout()->totalMinimumSize();
        if (m_titelRuim)
            maat.setWidth(std::max(maat.width(), titelBreedte(this)));
        if (minimumSize() != maat || maximumSize() != maat)
            setFixedSize(maat);
    }

    static constexpr qsizetype kMaxTekens = 400;
    static constexpr qsizetype kMinTekens = 10;
    static constexpr qsizetype kMaxRegels = 60;
    QString m_tekst;
    bool m_titelRuim = false;
};

// Closed by the window manager or with Escape, a question is answered neither way.
class Vraag final : public Gecentreerd<Ingeperkt> {
public:
    using Gecentreerd::Gecentreerd;
    bool zonderAntwoord = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        zonderAntwoord = true;
        QDialog::closeEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->matches(QKeySequence::Cancel)) {
            close();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
};
} // namespace

Keuze QtDialogen::bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                          Knoppen knoppen)
{
    Vraag box(ouder);
    neemSchaalOver(&box, ouder);
    box.setWindowTitle(titel);
    box.zetTekst(voorScherm(tekst));
    switch (icoon) {
    case Icoon::Informatie: box.zetIcoon(QStyle::SP_MessageBoxInformation); break;
    case Icoon::Uitroep: box.zetIcoon(QStyle::SP_MessageBoxWarning); break;
    case Icoon::Kritiek: box.zetIcoon(QStyle::SP_MessageBoxCritical); break;
    }
    if (knoppen == Knoppen::JaNee) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        const int antwoord = box.exec();
        if (box.zonderAntwoord)
            return Keuze::Geen;
        return antwoord == QMessageBox::Yes ? Keuze::Ja : Keuze::Nee;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Keuze::OK;
}

QString QtDialogen::vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt)
{
    Gecentreerd<QInputDialog> dlg(ouder);
    neemSchaalOver(&dlg, ouder);
    dlg.setWindowTitle(titel);
    dlg.setLabelText(voorScherm(prompt));
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}

QString QtDialogen::vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen)
{
    if (namen.isEmpty())
        return vraagTekst(ouder, titel, prompt);
    NaamKeuze dlg(ouder, titel, prompt, namen);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.naam();
}

// --- The grown-up's window -------------------------------------------------------

namespace {
// A dialog at the scale of the window it belongs to, with its buttons' icons
// as large as its text.
void opSchaal(QWidget *dialoog, const QWidget *ouder)
{
    neemSchaalOver(dialoog, ouder);
    schaalKnopIconen(dialoog);
}

void zetIcoonOpSchaal(QMessageBox &box, QStyle::StandardPixmap soort)
{
    box.setIconPixmap(berichtIcoon(&box, soort));
}

// A question with a line of answer, at least as wide as its title: a short
// question under a long title ("Gegevens van een kind verwijderen") would
// otherwise have its title cut by the window manager.
class Vraagvenster : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent *e) override
    {
        QInputDialog::showEvent(e);
        setMinimumWidth(std::max(minimumWidth(), titelBreedte(this)));
    }
};

// The window's prose, in lines of at most this many characters: its boxes keep
// their lines as the game's do, so a box looks alike at any scale (QMessageBox
// would wrap it at a width in pixels of its own, narrow on a 4K screen, and cut
// its buttons beyond 1000 pixels).
constexpr qsizetype kAlinea = 64;

QString inRegels(const QString &tekst)
{
    QStringList uit;
    for (const QString &regel : tekst.split(QLatin1Char('\n'))) {
        QString nu;
        for (const QString &woord : regel.split(QLatin1Char(' '))) {
            if (!nu.isEmpty() && nu.size() + 1 + woord.size() > kAlinea) {
                uit << nu;
                nu.clear();
            }
            nu += (nu.isEmpty() ? QString() : QStringLiteral(" ")) + woord;
        }
        uit << nu;
    }
    return uit.join(QLatin1Char('\n'));
}

// One of the window's message boxes: its text in lines, its icon at its scale,
// wide enough for its title, and never larger than its screen.
class Berichtvenster : public Ingeperkt {
public:
    Berichtvenster(QMessageBox::Icon soort, const QString &titel, const QString &tekst,
                   QMessageBox::StandardButtons knoppen, QWidget *ouder)
        : Ingeperkt(soort, titel, QString(), knoppen, ouder)
    {
        ruimVoorTitel();
        zetTekst(inRegels(tekst));
    }
};

// A question with one line of answer: asked at the owner's scale, in Dutch.
std::optional<QString> antwoord(QInputDialog &d, QWidget *ouder, const QString &titel, const QString &vraag)
{
    d.setWindowTitle(titel);
    d.setLabelText(vraag);
    // The question names a child or a list from outside: text, never markup.
    for (QLabel *l : d.findChildren<QLabel *>())
        l->setTextFormat(Qt::PlainText);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annuleren"));
    opSchaal(&d, ouder);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

// A file chosen in `d`, opened in the home folder at the owner's scale; empty when none.
QString gekozen(QFileDialog &d, QWidget *ouder)
{
    opSchaal(&d, ouder);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}
} // namespace

std::optional<QString> QtDialogen::naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QString &voorstel)
{
    Vraagvenster d(ouder);
    d.setTextValue(voorstel);
    return antwoord(d, ouder, titel, vraag);
}

std::optional<QString> QtDialogen::kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QStringList &keuzes)
{
    Vraagvenster d(ouder);
    d.setComboBoxItems(keuzes);
    d.setComboBoxEditable(false);
    return antwoord(d, ouder, titel, vraag);
}

bool QtDialogen::jaNee(QWidget *ouder, const QString &titel, const QString &tekst)
{
    Berichtvenster box(QMessageBox::Question, titel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
    box.setDefaultButton(QMessageBox::No);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, QStyle::SP_MessageBoxQuestion);
    return box.exec() == QMessageBox::Yes;
}

Dialogen::Bewaren QtDialogen::bewaren(QWidget *ouder, const QString &titel, const QString &tekst)
{
    Berichtvenster box(QMessageBox::Warning, titel, tekst,
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, ouder);
    // The words a grown-up reads in every other program for this question.
    box.button(QMessageBox::Save)->setText(QStringLiteral("Bewaren"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Niet bewaren"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuleren"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, QStyle::SP_MessageBoxWarning);
    switch (box.exec()) {
    case QMessageBox::Save: return Bewaren::Bewaren;
    case QMessageBox::Discard: return Bewaren::NietBewaren;
    default: return Bewaren::Annuleren;
    }
}

void QtDialogen::meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout)
{
    Berichtvenster box(fout ? QMessageBox::Warning : QMessageBox::Information, titel, tekst, QMessageBox::Ok, ouder);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, fout ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation);
    box.exec();
}

QString QtDialogen::openBestand(QWidget *ouder, const QString &titel, const QString &filter)
{
    QFileDialog d(ouder, titel, QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    return gekozen(d, ouder);
}

QString QtDialogen::bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                                  const QString &filter)
{
    QFileDialog d(ouder, titel, QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(voorstel);
    // A name typed without an ending gets the offered one's: a PDF stays a PDF.
    const QString soort = QFileInfo(voorstel).suffix();
    d.setDefaultSuffix(soort.isEmpty() ? QStringLiteral("csv") : soort);
    return gekozen(d, ouder);
}

int Dialogen::voerUit(QDialog &dialoog)
{
    return dialoog.exec();
}
