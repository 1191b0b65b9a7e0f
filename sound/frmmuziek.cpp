// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmuziek.h"

#include "paden.h"
#include "speler.h"

#include <array>

namespace {
// Gives the music player its tune and starts or stops it. Tunes go by number, are turned into a
// file name here and into a path by m_paden; whether one is playing is not remembered but asked of
// the player each time.
constexpr int kStartDeuntje = 8;
// Tune 1 stands at index 0, and the length of this list sets the highest number accepted.
const std::array<const char *, 8> kDeuntjes = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid",
};
} // namespace

frmMuziek::frmMuziek(std::unique_ptr<MidiSpeler> speler, const Paden &paden, Begin begin, QWidget *ouder)
    : QWidget(ouder)
    , m_speler(std::move(speler))
    , m_paden(paden)
{
    setWindowTitle(QStringLiteral("MUZIEK"));
    m_speler->zetAfspeelAantal(AfspeelAantal);
    if (begin == Begin::Stil) {
        m_speler->zetBestandsnaam(m_paden.deuntje(deuntjeBestand(kStartDeuntje)));
        return;
    }
    StartMuziek();
    MuziekAanUit();
    MuziekAanUit();
}

frmMuziek::~frmMuziek()
{
    if (m_speler->afspeelStatus() == MidiSpeler::Speelt)
        m_speler->stop();
}

QString frmMuziek::deuntjeBestand(int nummer)
{
    if (nummer < 1 || nummer > int(kDeuntjes.size()))
        return QString();
    return QString::fromLatin1(kDeuntjes[nummer - 1]);
}

void frmMuziek::StartMuziek()
{
    m_speler->zetBestandsnaam(m_paden.deuntje(deuntjeBestand(kStartDeuntje)));
    m_speler->speel();
}

void frmMuziek::MuziekAanUit()
{
    if (m_speler->afspeelStatus() == MidiSpeler::Speelt) {
        m_speler->stop();
        return;
    }
    // In a state that is neither playing nor stopped, nothing happens.
    if (m_speler->afspeelStatus() == MidiSpeler::Gestopt)
        m_speler->speel();
}

void frmMuziek::KiesMuziek()
{
    m_speler->stop();
    // Text that is no number gives 0, which matches no tune: the player then starts the file it
    // already had.
    const int nummer = txtMuziek.trimmed().toInt();
    for (int n = 1; n <= int(kDeuntjes.size()); ++n) {
        if (n == nummer)
            m_speler->zetBestandsnaam(m_paden.deuntje(deuntjeBestand(n)));
    }
    m_speler->zetAfspeelAantal(AfspeelAantal);
    m_speler->speel();
}
