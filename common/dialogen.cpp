// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogen.h"

#include "naamkeuze.h"
#include "vormhulp.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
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
        const QSize maat = layout()->totalMinimumSize();
        if (minimumSize() != maat || maximumSize() != maat)
            setFixedSize(maat);
    }

    static constexpr qsizetype kMaxTekens = 400;
    static constexpr qsizetype kMinTekens = 10;
    static constexpr qsizetype kMaxRegels = 60;
    QString m_tekst;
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
