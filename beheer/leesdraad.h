// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read of the records that may take long (the class's spelling over all its
// years, a class folder whose files another computer holds), on a thread of
// this object's own, so the window answers while it runs.
//
// Each read gets a reader of its own, made on that thread (a reader belongs
// to the thread that made it) from the Opslag, so it sees the records as they
// are when it starts. One read at a time: a new one stops the read that runs
// (its reader is broken off) and takes its place, and only the last one asked
// for hands back what it read, on this object's thread. stop() ends the read
// that runs and waits until its files are closed, so the window may write the
// records after it; so does the destructor.

#include "opslag.h"

#include <QObject>

#include <functional>
#include <memory>

class Lezer;

namespace beheer {

class LeesDraad : public QObject {
    Q_OBJECT
public:
    explicit LeesDraad(Opslag opslag, QObject *ouder = nullptr);
    ~LeesDraad() override;
    LeesDraad(const LeesDraad &) = delete;
    LeesDraad &operator=(const LeesDraad &) = delete;

    // Runs `lees` on the thread; `klaar` gets what it gave, on this object's
    // thread, unless another read or stop() came first.
    template <typename T>
    void lees(std::function<T(const Lezer &)> lees, std::function<void(T)> klaar)
    {
        start([lees = std::move(lees), klaar = std::move(klaar)](const Lezer &lezer) -> std::function<void()> {
            auto uit = std::make_shared<T>(lees(lezer));
            return [klaar, uit] { klaar(std::move(*uit)); };
        });
    }

    // Stops the read that runs (and forgets one asked for), and returns once
    // its reader has closed its files. No klaar comes for it.
    void stop();
    // A read runs or waits.
    bool bezig() const { return m_bezig; }

signals:
    void bezigVeranderd(bool bezig);

private:
    using Taak = std::function<std::function<void()>(const Lezer &)>;
    void start(Taak taak);
    void zetBezig(bool bezig);

    struct Binnen;
    std::unique_ptr<Binnen> d;
    quint64 m_nummer = 0; // the read whose klaar counts; on this object's thread only
    bool m_bezig = false;
};

} // namespace beheer
