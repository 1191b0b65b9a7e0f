// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music chooser fraMuziek on the game form: seven options, each carrying its
// tune number as a tag, and "O.K.". The game form wires the clicks.

#include <QGroupBox>
#include <array>

class QRadioButton;
class QPushButton;

class MuziekKeuze : public QGroupBox {
    Q_OBJECT
public:
    explicit MuziekKeuze(QWidget *ouder);

    // The tag of option i (0..6): the tune number as text.
    static QString tag(int index);

    std::array<QRadioButton *, 7> optMuziek{};
    QPushButton *cmdMuziekKeuze = nullptr;

signals:
    // Option i was clicked; `tag` is its tune number as text.
    void optMuziek_Click(int index, const QString &tag);
    void cmdMuziekKeuze_Click();
};
