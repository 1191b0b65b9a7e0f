// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden music host: created at start-up, never shown. Its player plays every
// tune 20 times in a row; txtMuziek holds the chosen tune number as text.
//
// Loading the host runs StartMuziek, MuziekAanUit, MuziekAanUit, which leaves the
// start-up tune playing; unloading stops the music if it is playing. A class
// may want its computers silent at the start: then the host only makes the
// start-up tune the player's, and the music icon starts it.

#include <QString>
#include <QWidget>
#include <memory>

class MidiSpeler;
class Paden;

class frmMuziek : public QWidget {
    Q_OBJECT
public:
    static constexpr int AfspeelAantal = 20;

    enum class Begin { Spelen, Stil };

    frmMuziek(std::unique_ptr<MidiSpeler> speler, const Paden &paden, Begin begin = Begin::Spelen,
              QWidget *ouder = nullptr);
    ~frmMuziek() override;

    // The file of tune 1 to 8; empty for any other number.
    static QString deuntjeBestand(int nummer);

    void StartMuziek();
    void MuziekAanUit();
    void KiesMuziek();

    MidiSpeler &MediaPlayer1() { return *m_speler; }
    QString txtMuziek = QStringLiteral("7");

private:
    std::unique_ptr<MidiSpeler> m_speler;
    const Paden &m_paden;
};
