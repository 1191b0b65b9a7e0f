// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mijn missers" for the game's settings panel, without the game's thread ever
// waiting on a record database: the words are read on a thread of this object's
// own (in a class folder, every computer's file; a locked one can hold a read up)
// and kept; the panel asks for what was read last, which comes at once.
//
// A player asked for the first time has nothing yet; the read starts then, and
// bijgewerkt (on this object's thread) says when it is done, so the panel can be
// filled again. vernieuw() reads again, as exercises are committed.
//
// The same read gives the player's category to practise (Lezer::oefenCategorie,
// over the four weeks up to the day of the read), so the panel can offer
// "oefen: <category>" as it offers "mijn missers".

#include "lezer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Opslag;

namespace verslag {

class MissersBron {
public:
    // How the words of one player are read; runs on this object's thread.
    using Lees = std::function<QStringList(const QString &speler)>;
    explicit MissersBron(Lees lees);
    // What one read gives.
    struct Stand {
        QStringList woorden;
        std::optional<OefenCategorie> categorie;
        friend bool operator==(const Stand &, const Stand &) = default;
    };
    using LeesStand = std::function<Stand(const QString &speler)>;
    explicit MissersBron(LeesStand lees);
    // Every database of the Opslag, with its removal notes (Lezer::nogTeOefenen).
    explicit MissersBron(const Opslag &opslag);
    // Stops a read that runs (the end of the game does not wait for it).
    ~MissersBron();
    MissersBron(const MissersBron &) = delete;
    MissersBron &operator=(const MissersBron &) = delete;

    // The words of `speler` as last read; empty before the first read is done.
    // Never waits. The player becomes the one kept up to date.
    QStringList woorden(const QString &speler);
    // The player's category to practise as last read, in the same way; empty
    // before the first read and when none went wrong often enough.
    std::optional<OefenCategorie> oefenCategorie(const QString &speler);
    // Reads the player's words again.
    void vernieuw();
    // Called on this object's thread after each read that changed the words.
    void zetBijgewerkt(std::function<void()> bijgewerkt);

private:
    struct Binnen;
    std::unique_ptr<Binnen> d;
};

} // namespace verslag
