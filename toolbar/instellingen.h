// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: four frames on the game form, always shown and hidden
// together. The game form's reset reads the settings; nothing stores them.
//
// A fifth frame, "eigen woorden ?", stands beside them only while there is a
// list of words to offer (a grown-up's own list, the player's own missed words,
// the spelling category that goes wrong most for the player, this week's
// spelling category): its box plays the chosen list in place of the
// word length, whose options are greyed while it is ticked. A second box there
// plays the list's every word once, in place of the 10, 20 or 30 exercises,
// which are greyed then. Without any list, the panel is the four frames alone.

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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

    // A list the own-words frame offers, by its name there.
    struct EigenLijst {
        enum class Soort {
            Bestand,   // a grown-up's list file, at `pad`
            Missers,   // the player's missed words
            Categorie, // the words of a spelling category, by its key in `sleutel`
            Oefenen,   // the player's category to practise, by its key in `sleutel`: its words the player got wrong first
        };
        QString naam;
        QString pad;
        Soort soort = Soort::Bestand;
        QString sleutel;
        friend bool operator==(const EigenLijst &, const EigenLijst &) = default;
    };
    // The lists to offer, made anew before each opening. None: the frame stays
    // away and its box unticked. The choice stays on the same list while it is
    // offered; when that list is no longer offered, the box is unticked.
    void zetEigenLijsten(const QList<EigenLijst> &lijsten);
    // The list to play, when the box is ticked; nothing otherwise.
    std::optional<EigenLijst> eigenLijst() const;
    // Ticks the box on this list, when it is offered; false when it is not.
    bool kiesEigenLijst(const EigenLijst &lijst);
    // A list is played and each of its words once: the series is the list.
    bool alleWoorden() const;

    QGroupBox *fraInstellen1 = nullptr;
    QGroupBox *fraInstellen2 = nullptr;
    QGroupBox *fraInstellen3 = nullptr;
    QGroupBox *fraInstellen4 = nullptr;
    QRadioButton *opt7 = nullptr, *opt8 = nullptr, *opt9 = nullptr, *opt10 = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QCheckBox *chkSnelheid = nullptr;
    QPushButton *cmdInstellen = nullptr;
    QGroupBox *fraEigenWoorden = nullptr;
    QCheckBox *chkEigenWoorden = nullptr;
    // More than one list: a drop-down of their names; one: its name.
    QComboBox *cboEigenLijst = nullptr; // only once there are two lists or more
    QLabel *lblEigenLijst = nullptr;
    QCheckBox *chkAlleWoorden = nullptr;

private:
    std::array<QGroupBox *, 4> frames() const;
    // Greys what does not count with the boxes as they are.
    void eigenWoordenAanUit();
    int gekozenLijst() const;

    QList<EigenLijst> m_eigenLijsten;
};
