// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Lijst maken uit de woorden van het spel": a teacher chooses spelling
// categories and word lengths, and up to how many words; the words are drawn
// from the game's four lists (spelling::kies) and become an own list, to edit
// like any other.

#include "oefenwoorden.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace beheer {

class LijstMaker : public QDialog {
    Q_OBJECT
public:
    // `lijsten`: the game's words, as spelWoorden reads them.
    explicit LijstMaker(const QList<QStringList> &lijsten, QWidget *ouder = nullptr);

    // What the teacher chose.
    spelling::Keuze keuze() const;
    // How many different words of the lists fit the choice.
    int passend() const;
    // The name a list of `aantal` such words is offered under: "20 verkleinwoorden".
    QString voorstel(int aantal) const;

protected:
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void ruimVoorCategorieen();
    void werkBij();

    struct Woord {
        spelling::Categorieen categorieen;
        int letters = 0;
    };
    QHash<QString, Woord> m_woorden;

    QListWidget *m_categorieen = nullptr;
    QList<QCheckBox *> m_lengtes;
    QSpinBox *m_hoogstens = nullptr;
    QLabel *m_telling = nullptr;
    QPushButton *m_maken = nullptr;
};

} // namespace beheer
