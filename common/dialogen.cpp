// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogen.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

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

// Closed by the window manager or with Escape, a question is answered neither way.
class Vraag final : public Gecentreerd<QMessageBox> {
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
    box.setWindowTitle(titel);
    box.setText(voorScherm(tekst));
    box.setTextFormat(Qt::PlainText);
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
    dlg.setWindowTitle(titel);
    dlg.setLabelText(voorScherm(prompt));
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}
