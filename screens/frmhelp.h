// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help screen: Help.txt scrolls up over a blue gradient, one pixel per 100 ms
// tick, pass after pass, for as long as the window is open.
//
// Three surfaces of 557 x 277 design pixels (more device pixels at a larger
// scale): picBackBuffer holds the gradient (painted once per load), picBuffer is
// where a frame is composed, picEinde shows the finished frame, so the screen
// never shows a half-drawn one. A tick copies the
// gradient, draws the lines, copies the frame to picEinde and lowers BeginY.
// The end of a pass starts the next one from the bottom and shows "Sluiten".
// Help.txt is read once, when the window opens.
//
// A missing Help.txt at opening counts as an empty file with "Sluiten" shown at
// once. The window deletes itself when closed.

#include "paden.h"
#include "twips.h"

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPushButton;

// A visible picture surface: a 2-pixel sunken border around a drawing area that
// keeps the last frame copied onto it.
class HelpVlak final : public QFrame {
public:
    explicit HelpVlak(QWidget *ouder);
    void toon(const QImage &beeld);
    const QImage &beeld() const { return m_beeld; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_beeld;
};

class frmHelp final : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(const Paden &paden, QWidget *ouder = nullptr);

    // `scherm` maps twips given on the screen (the window's place at 3000, 2400)
    // to the screen, at the game form's scale with the play field as origin. The
    // window takes that scale, or less if it would not fit the screen whole.
    void zetSchaal(const Schaal &scherm);

    int beginY() const { return BeginY; }
    int aantalRegels() const { return AantalRegels; }
    const QStringList &helpRegels() const { return HelpRegels; }
    const QTimer &veldTimer() const { return tmrVeld; }
    // The frame composed by the last tick, and what picEinde shows.
    const QImage &samengesteld() const { return picBuffer; }
    const QImage &getoond() const { return picEinde->beeld(); }

    QPushButton *cmdEinde = nullptr;

public slots:
    void tmrVeld_Timer();
    void cmdEinde_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *event) override;

private:
    // The surfaces at the size of picEinde's drawing area in device pixels.
    void maakVlakken();
    bool Form_Load();
    void NieuwePas();
    bool LeesHelp();
    void StartPas();
    void TekenVerloop(QImage &doel) const;

    Paden m_paden;
    Schaal m_scherm;
    HelpVlak *picEinde = nullptr;
    QImage picBuffer;
    QImage picBackBuffer;
    QTimer tmrVeld;
    QFont m_letter;

    QStringList HelpRegels;
    QList<qreal> m_breedtes; // measured once per load, not every tick
    qint16 AantalRegels = 0;
    qint32 BeginY = 0;
};
