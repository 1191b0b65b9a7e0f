// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a list in a plain text box. Every change is checked at once
// (kijkNa): a line the game leaves out gets a coloured background, and its
// reason stands in the right margin, level with the line. Typing, pasting and
// undo are the text box's own.
//
// The box holds exactly the characters it was given (a no-break space stays
// one), but its lines are the reader's: every line end the reader takes
// becomes a line of the box, as a file is opened, as text is pasted, and as
// Shift+Enter is typed.

#include "markering.h"

#include <QHash>
#include <QPlainTextEdit>

namespace beheer {

class WoordenVak : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit WoordenVak(QWidget *ouder = nullptr);

    // The text, character for character, its lines ended by LF.
    QString tekst() const;
    void zetTekst(const QString &tekst);

    const Nazicht &nazicht() const { return m_nazicht; }
    // The reason shown beside line `regel` (0 for the first); empty when none.
    QString reden(int regel) const { return m_redenen.value(regel); }
    // The margin's width and the text it shows for line `regel` (shortened to
    // fit, the whole reason in its tooltip).
    int margeBreedte() const;
    QString margeTekst(int regel) const;
    // The line at a height in the margin; -1 for none.
    int regelOp(int y) const;
    QWidget *marge() const { return m_marge; }

    static QColor merkKleur();
    // The lines coloured now: those in view with a reason.
    QList<int> gekleurd() const;

signals:
    void nagekeken();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void insertFromMimeData(const QMimeData *bron) override;

private:
    friend class Marge;
    void kijkNaNu();
    void kleurZichtbaar();
    void legMarge();
    void tekenMarge(QPaintEvent *e);

    QWidget *m_marge = nullptr;
    Nazicht m_nazicht;
    QHash<int, QString> m_redenen;
};

} // namespace beheer
