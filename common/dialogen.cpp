// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogen.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {
QString voorScherm(QString tekst)
{
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

Keuze QtDialogen::bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                          Knoppen knoppen)
{
    QMessageBox box(ouder);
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
        return box.exec() == QMessageBox::Yes ? Keuze::Ja : Keuze::Nee;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Keuze::OK;
}

QString QtDialogen::vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt)
{
    QInputDialog dlg(ouder);
    dlg.setWindowTitle(titel);
    dlg.setLabelText(voorScherm(prompt));
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}
