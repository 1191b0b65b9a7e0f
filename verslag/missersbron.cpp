// SPDX-License-Identifier: GPL-3.0-or-later
#include "missersbron.h"

#include "lezer.h"
#include "opslag.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace verslag {

// Keeps one player's missed words and practice category ready for a caller that must not wait on
// the databases. A question goes through vraag(), which notes the player, wakes the thread in
// lus() if a read is needed, and answers at once from what is kept. The thread reads without
// holding `m`, stores the result under it and then reports a change. The constructors differ only
// in how `lees` obtains a Stand.
struct MissersBron::Binnen {
    LeesStand lees;
    std::mutex m;
    std::condition_variable werk;
    QString speler;
    std::optional<QString> gelezenVoor; // whose words `stand` holds
    Stand stand;
    bool gevraagd = false;
    bool gevolgd = false; // a player was asked for
    bool stoppen = false;
    std::atomic<bool> afbreken{false}; // for the read that runs
    std::function<void()> bijgewerkt;
    Lezer *lopend = nullptr; // the read that runs now, to stop at the end
    std::thread draad;

    void lus()
    {
        std::unique_lock l(m);
        for (;;) {
            werk.wait(l, [this] { return stoppen || gevraagd; });
            if (stoppen)
                return;
            // Cleared before the read, so a request made while it runs leads to one more read,
            // however many came in.
            gevraagd = false;
            const QString wie = speler;
            l.unlock();
            const Stand nieuw = lees(wie);
            l.lock();
            if (stoppen)
                return;
            // A first read that finds nothing still counts as a change, since `gelezenVoor` was
            // not yet this player.
            const bool anders = gelezenVoor != wie || stand != nieuw;
            gelezenVoor = wie;
            stand = nieuw;
            if (anders && bijgewerkt) {
                // Copied and called without the lock, so the callback may itself call woorden(),
                // which takes `m`.
                const auto melden = bijgewerkt;
                l.unlock();
                melden();
                l.lock();
            }
        }
    }

    // Asks for the player's read, and whether what is kept is theirs.
    bool vraag(const QString &wie)
    {
        gevolgd = true;
        if (wie != speler || !gelezenVoor) {
            const bool nieuw = wie != speler;
            speler = wie;
            if (nieuw || !gevraagd) {
                gevraagd = true;
                werk.notify_one();
            }
        }
        // After a switch from A to B this is false until B's read is stored, so A's words are
        // never given to B.
        return gelezenVoor == wie;
    }
};

MissersBron::MissersBron(Lees lees)
    : MissersBron(LeesStand([lees = std::move(lees)](const QString &speler) { return Stand{lees(speler), {}}; }))
{
}

MissersBron::MissersBron(LeesStand lees)
    : d(std::make_unique<Binnen>())
{
    d->lees = std::move(lees);
    // Started last: the thread uses `lees` without a lock.
    d->draad = std::thread([b = d.get()] { b->lus(); });
}

MissersBron::MissersBron(const Opslag &opslag)
    : d(std::make_unique<Binnen>())
{
    d->lees = [b = d.get(), opslag](const QString &speler) {
        // A file another computer holds is left for the next read: the words are
        // read again after every commit, and the game's end never waits long.
        Lezer lezer(opslag, LeesKeuze{50, &b->afbreken});
        {
            const std::lock_guard l(b->m);
            if (b->stoppen)
                return Stand();
            b->lopend = &lezer;
        }
        Stand stand{lezer.nogTeOefenen(speler), lezer.oefenCategorie(speler, QDate::currentDate())};
        // Declared after `lezer`, so `lopend` is cleared before the reader it points to is
        // destroyed.
        const std::lock_guard l(b->m);
        b->lopend = nullptr;
        return stand;
    };
    d->draad = std::thread([b = d.get()] { b->lus(); });
}

MissersBron::~MissersBron()
{
    {
        const std::lock_guard l(d->m);
        d->stoppen = true;
        d->afbreken = true;
        if (d->lopend)
            d->lopend->breekAf();
    }
    d->werk.notify_one();
    // Joined without holding `m`, which the thread needs to see `stoppen` and return.
    d->draad.join();
}

QStringList MissersBron::woorden(const QString &speler)
{
    const std::lock_guard l(d->m);
    return d->vraag(speler) ? d->stand.woorden : QStringList();
}

std::optional<OefenCategorie> MissersBron::oefenCategorie(const QString &speler)
{
    const std::lock_guard l(d->m);
    return d->vraag(speler) ? d->stand.categorie : std::nullopt;
}

void MissersBron::vernieuw()
{
    {
        const std::lock_guard l(d->m);
        if (!d->gevolgd)
            return;
        d->gevraagd = true;
    }
    d->werk.notify_one();
}

void MissersBron::zetBijgewerkt(std::function<void()> bijgewerkt)
{
    const std::lock_guard l(d->m);
    d->bijgewerkt = std::move(bijgewerkt);
}

} // namespace verslag
