// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name dialog of a class: the entry as ever (empty, taking what is typed,
// OK or Cancel), and under it the class's names, in the teacher's order, to
// click. A click puts the name in the entry; a double click (or Enter on a
// name) picks it and closes the dialog. Opened centred on the screen, in the
// scale of the window it belongs to.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class NaamKeuze final : public QDialog {
    Q_OBJECT
public:
    NaamKeuze(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen);

    // What the entry holds, exactly as typed or picked.
    QString naam() const;

    QLabel *lblPrompt = nullptr;
    QLineEdit *txtNaam = nullptr;
    QLabel *lblKies = nullptr;
    QListWidget *lstNamen = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void kies(QListWidgetItem *item);
    // The list as large as its names need, within the screen.
    void pasLijstAan();
};
