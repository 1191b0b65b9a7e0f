// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogen.h"

#include "vormhulp.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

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

// A message never grows taller or wider than the screen, whatever text it is
// given: its OK button stays in reach. The box only knows its size once it is
// shown, so the text is shortened until it fits, then.
class Ingeperkt : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void zetTekst(const QString &tekst)
    {
        m_tekst = tekst;
        setTextFormat(Qt::PlainText);
        // Laying out megabytes of text would hold the game for minutes.
        setText(ingekort(m_tekst, kMaxTekens, kMaxRegels));
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        const QScreen *scherm = screen();
        if (!scherm)
            return;
        // Room for the title bar and the frame, which the box's own size leaves out.
        const int rand = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QSize ruimte = scherm->availableGeometry().size() - QSize(rand, rand);
        qsizetype tekens = kMaxTekens;
        qsizetype regels = kMaxRegels;
        while ((height() > ruimte.height() || width() > ruimte.width()) && (tekens > 40 || regels > 1)) {
            if (tekens > 40)
                tekens /= 2;
            else
                regels /= 2;
            setText(ingekort(m_tekst, tekens, regels));
        }
    }

private:
    static constexpr qsizetype kMaxTekens = 400;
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
    case Icoon::Informatie: box.setIcon(QMessageBox::Information); break;
    case Icoon::Uitroep: box.setIcon(QMessageBox::Warning); break;
    case Icoon::Kritiek: box.setIcon(QMessageBox::Critical); break;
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
