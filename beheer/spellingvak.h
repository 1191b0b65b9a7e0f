// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One child's spelling in a period, as the Voortgang tab shows it: first the
// line that names the mistake that comes back most ("Sara verwart ei en ij"),
// then the category to practise and the time practised; below them the
// categories met, most wrong first (each with the school's name, its one-line
// explanation as a tooltip), and the confusions with what was typed
// ("fijn → fein"). What it shows comes from spellingbeeld.h; it reads nothing.

#include "spellingbeeld.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace beheer {

class SpellingVak : public QWidget {
    Q_OBJECT
public:
    explicit SpellingVak(QWidget *ouder = nullptr);

    void zetSpelling(KindSpelling spelling);
    // Nothing to show (no child).
    void zetLeeg();
    const KindSpelling &spelling() const { return m_spelling; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void zetKopLetter();

    KindSpelling m_spelling;
    QLabel *m_kop = nullptr;
    QLabel *m_onderKop = nullptr;
    QTableWidget *m_categorieen = nullptr;
    QTableWidget *m_verwarringen = nullptr;
};

// A table of categories: the name (its explanation as a tooltip), the words
// right and wrong; as given, which is most wrong first.
QTableWidget *maakCategorieTabel(QWidget *ouder, const char *naam);
void vulCategorieTabel(QTableWidget *tabel, const QList<spelling::CategorieTelling> &categorieen);
// The font of a line that leads a view: the window's, bold and a little larger.
QFont kopLetter(const QFont &venster);

} // namespace beheer
