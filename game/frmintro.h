// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash: shown first; three seconds later it starts the music host, opens
// the game form, asks the player's name and closes itself. The sequence runs
// once, even if the timer ticks again while the name dialog is open.

#include <QWidget>

class QLabel;
class QTimer;
class Plaatje;
struct Omgeving;

class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(Omgeving &omgeving, QWidget *ouder = nullptr);

    void Timer1_Timer();

    // The splash's thanks line.
    static QString dankTekst();

    QWidget *FrameIntro = nullptr;
    Plaatje *imgLogo = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblIntro3 = nullptr;
    QLabel *lblDank = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The splash ends by itself; the window manager's close is ignored.
    void closeEvent(QCloseEvent *event) override;

private:
    Omgeving &m_omg;
    bool m_gestart = false;
    bool m_getekend = false;
    bool m_gaatDicht = false;
};

// "vriendje" for an empty answer; otherwise the name as typed, a line break in it made a space.
QString SpelerNaamVan(const QString &ingetikt);
