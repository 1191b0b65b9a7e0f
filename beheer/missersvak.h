// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child's "mijn missers" as the game offers them now, each with what was
// typed at its last miss, and the grown-up's clearing of one word or all of
// them (verslag::wisMissers): asked first, with what it does and does not do
// (no exercise is deleted), then written as a note for every computer. After
// a clearing, gewist() is emitted once every view has been told to read the
// records again.

#include "lezer.h"

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace beheer {

struct Gedeeld;

class MissersVak : public QWidget {
    Q_OBJECT
public:
    explicit MissersVak(Gedeeld &gedeeld, QWidget *ouder = nullptr);

    void zetWoorden(const QString &speler, QList<GemistWoord> woorden);
    const QList<GemistWoord> &woorden() const { return m_woorden; }

    // Clears `woord` (empty: every word) for the child shown, once the grown-up
    // says Ja. True when cleared.
    bool wis(const QString &woord);

protected:
    bool eventFilter(QObject *object, QEvent *e) override;

signals:
    // `gedaan` says what, for the status bar.
    void gewist(const QString &gedaan);

private:
    void werkKnoppenBij();
    QString gekozenWoord() const;

    Gedeeld &m_gedeeld;
    QString m_speler;
    QList<GemistWoord> m_woorden;
    QTableWidget *m_tabel = nullptr;
    QPushButton *m_wisWoord = nullptr;
    QPushButton *m_wisAlles = nullptr;
};

} // namespace beheer
