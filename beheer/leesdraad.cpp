// SPDX-License-Identifier: GPL-3.0-or-later
#include "leesdraad.h"

#include "lezer.h"

#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace beheer {

// Runs reads of the records on one private thread and posts each outcome back to the owner's
// thread. start() leaves a numbered task in `wacht` and wakes lus(), which makes a reader, runs
// the task and passes the result to `terug`. A later start() or stop() raises the number and
// breaks off what runs, so an outdated result is dropped on arrival. The mutex `m` guards the
// state both threads touch; m_nummer and m_bezig stay on the owner's thread.
struct LeesDraad::Binnen {
    explicit Binnen(Opslag o)
        : opslag(std::move(o))
    {
    }

    const Opslag opslag;
    std::mutex m;
    std::condition_variable werk; // a read asked for, or the end
    std::condition_variable rust; // the read that ran is done
    std::optional<std::pair<quint64, Taak>> wacht;
    bool loopt = false;
    bool stoppen = false;
    std::shared_ptr<std::atomic<bool>> afbreken; // the running read's
    Lezer *lopend = nullptr;                     // its reader, once made
    std::function<void(quint64, std::function<void()>)> terug;
    std::thread draad;

    // With `m` held.
    void breekAf()
    {
        wacht.reset();
        if (afbreken)
            afbreken->store(true);
        if (lopend)
            lopend->breekAf();
    }

    void lus()
    {
        std::unique_lock l(m);
        for (;;) {
            werk.wait(l, [this] { return stoppen || wacht; });
            if (stoppen)
                return;
            const quint64 nummer = wacht->first;
            const Taak taak = std::move(wacht->second);
            wacht.reset();
            const auto stop = std::make_shared<std::atomic<bool>>(false);
            afbreken = stop;
            loopt = true;
            l.unlock();
            std::function<void()> uitkomst;
            {
                // Another computer committing holds its file for milliseconds.
                Lezer lezer(opslag, LeesKeuze{1000, stop.get()});
                l.lock();
                const bool door = !stop->load();
                // A break before this point is seen in the flag, one after it reaches the reader
                // through `lopend`; the lock leaves no gap between them.
                if (door)
                    lopend = &lezer;
                l.unlock();
                if (door)
                    uitkomst = taak(lezer);
                l.lock();
                // Cleared under the lock while the reader still exists, so breekAf() cannot call
                // one that is gone.
                lopend = nullptr;
                l.unlock();
            }
            l.lock();
            // Set after the block above has destroyed the reader: stop() waits for this and counts
            // on closed files.
            loopt = false;
            afbreken.reset();
            rust.notify_all();
            if (!stoppen && !stop->load() && uitkomst)
                terug(nummer, std::move(uitkomst));
        }
    }
};

LeesDraad::LeesDraad(Opslag opslag, QObject *ouder)
    : QObject(ouder)
    , d(std::make_unique<Binnen>(std::move(opslag)))
{
    d->terug = [this](quint64 nummer, std::function<void()> uitkomst) {
        // Posted to this object: dropped with it, if it goes first.
        QMetaObject::invokeMethod(
            this,
            [this, nummer, uitkomst = std::move(uitkomst)] {
                // A result may already be queued when a new read starts: number 4 arriving while
                // m_nummer is 5 is dropped.
                if (nummer != m_nummer)
                    return;
                // Before the outcome, since that may start a new read, whose busy state would
                // otherwise be switched off here.
                zetBezig(false);
                uitkomst();
            },
            Qt::QueuedConnection);
    };
    d->draad = std::thread([b = d.get()] { b->lus(); });
}

LeesDraad::~LeesDraad()
{
    {
        const std::lock_guard l(d->m);
        d->stoppen = true;
        d->breekAf();
    }
    d->werk.notify_one();
    d->draad.join();
}

void LeesDraad::start(Taak taak)
{
    const quint64 nummer = ++m_nummer;
    {
        const std::lock_guard l(d->m);
        d->breekAf();
        d->wacht.emplace(nummer, std::move(taak));
    }
    d->werk.notify_one();
    zetBezig(true);
}

void LeesDraad::stop()
{
    ++m_nummer;
    {
        std::unique_lock l(d->m);
        d->breekAf();
        d->rust.wait(l, [this] { return !d->loopt; });
    }
    zetBezig(false);
}

void LeesDraad::zetBezig(bool bezig)
{
    if (bezig == m_bezig)
        return;
    m_bezig = bezig;
    emit bezigVeranderd(bezig);
}

} // namespace beheer
