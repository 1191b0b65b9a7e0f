// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: four frames on the game form, always shown and hidden
// together. The game form's reset reads the settings; nothing stores them.

#include <QObject>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

class InstellingenPaneel : public QObject {
    Q_OBJECT
public:
    explicit InstellingenPaneel(QWidget *vorm);

    void toon();
    void verberg();
    bool isOpen() const;

    // 1 = 7 letters, 2 = 8, 3 = 9, 4 = 10 to 12.
    int letterKeuze() const;
    // 10, 20 or 30.
    int aantalOefeningen() const;
    bool geluidAan() const;
    bool snel() const;

    QGroupBox *fraInstellen1 = nullptr;
    QGroupBox *fraInstellen2 = nullptr;
    QGroupBox *fraInstellen3 = nullptr;
    QGroupBox *fraInstellen4 = nullptr;
    QRadioButton *opt7 = nullptr, *opt8 = nullptr, *opt9 = nullptr, *opt10 = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QCheckBox *chkSnelheid = nullptr;
    QPushButton *cmdInstellen = nullptr;

private:
    std::array<QGroupBox *, 4> frames() const;
};
