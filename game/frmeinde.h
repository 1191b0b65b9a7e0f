// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end screen: thanks the player by name and ends the program 3500 ms after
// it was loaded, whatever happens meanwhile.

#include <QFontMetricsF>
#include <QWidget>

class QLabel;
class QTimer;
class Plaatje;
struct Omgeving;

// A label that wraps at word boundaries and keeps every space's width.
class OmbrekendLabel : public QWidget {
    Q_OBJECT
public:
    OmbrekendLabel(const QString &tekst, QWidget *ouder);
    QStringList regels() const;
    // Lines that fit in the label's height.
    int zichtbareRegels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFontMetricsF ontwerpMaten() const;
    qreal regelAfstand() const;

    QString m_tekst;
};

class frmEinde : public QWidget {
    Q_OBJECT
public:
    static constexpr int Wachttijd = 3500;
    static QString afsluitTekst();

    explicit frmEinde(Omgeving &omgeving, QWidget *ouder = nullptr);
    void Timer1_Timer();

    Plaatje *imgEinde = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblNaam = nullptr;
    OmbrekendLabel *Label1 = nullptr;
    QWidget *Line1 = nullptr;
    QWidget *Line2 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    // Nothing closes the screen but its timer.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pasSchaalAan();

    Omgeving &m_omg;
};
