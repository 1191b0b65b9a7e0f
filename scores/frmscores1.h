// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scores screen: the top ten as the file holds it, shown on the way out.
//
// Creating it runs its load step ToonScores, which reads the file into the
// screen's own table and fills the list; showing it later reads nothing again.
// The game form refills its list after every right answer through toonLijst.
// "Sluiten" emits eindeTonen (the game shows its end screen on it), then the
// screen closes and deletes itself; the window manager's close does the same.

#include "scoretabel.h"

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QStyle;

class frmScores1 : public QWidget {
    Q_OBJECT
public:
    // lijstNaam: the name of a grown-up's own list whose top ten this is (shown in
    // the title); empty for the top ten of the word lengths.
    explicit frmScores1(QString scoresPad, const QString &lijstNaam = QString(), QWidget *ouder = nullptr);

    void ToonScores();
    // Lays the screen out at `voorkeur` (the game form's scale), or smaller if it
    // would not fit the screen whole, centred on the screen.
    void zetSchaal(double voorkeur);
    // Clears lstScores and appends the ten lines of the table.
    void toonLijst(const ScoreTabel &tabel);

    ScoreTabel tabel;

public slots:
    void cmdSluiten_Click();

signals:
    void eindeTonen();

protected:
    // Enter presses the default button wherever the focus is.
    void keyPressEvent(QKeyEvent *event) override;
    // Shown as the game form goes away: take the keyboard so that Enter presses "Sluiten".
    void showEvent(QShowEvent *event) override;
    // Every close shows the end screen first.
    void closeEvent(QCloseEvent *event) override;

private:
    void centreer();

    // Its controls are its own: others find them by name, as a user finds them by sight.
    QWidget *picDisabled = nullptr;
    QListWidget *lstScores = nullptr;
    QPushButton *cmdSluiten = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;

    QString m_scoresPad;
    qreal m_tekenBreedte = 0;
    QStyle *m_knopStijl = nullptr;
    bool m_eindeGetoond = false;
};
