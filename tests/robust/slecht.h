// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways a file of the game goes bad, made in a test's own program folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

namespace slecht {

enum class Soort { Ontbreekt, Leeg, Enorm, Binair, Afgekapt, Onleesbaar };

inline const char *naam(Soort s)
{
    switch (s) {
    case Soort::Ontbreekt: return "missing";
    case Soort::Leeg: return "empty";
    case Soort::Enorm: return "huge";
    case Soort::Binair: return "binary";
    case Soort::Afgekapt: return "truncated";
    case Soort::Onleesbaar: return "unreadable";
    }
    return "?";
}

// Bytes of every value, NULs included, the same in every run.
inline QByteArray rommel(qsizetype grootte, quint32 zaad = 8)
{
    QRandomGenerator gen(zaad);
    QByteArray b(grootte, Qt::Uninitialized);
    for (char &c : b)
        c = char(gen.bounded(256));
    return b;
}

// `regel` repeated until the bytes reach `grootte`.
inline QByteArray herhaal(const QByteArray &regel, qsizetype grootte)
{
    QByteArray b;
    b.reserve(grootte + regel.size());
    while (b.size() < grootte)
        b += regel;
    return b;
}

inline void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(pad));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// Puts the bad file at `pad`. `goed` is a sound file of the right kind (cut in
// half for Afgekapt); `enorm` what the huge case holds. A folder in place of the
// file is what "unreadable" means here: the tests may run as root, whom file
// permissions do not stop.
inline void maak(const QString &pad, Soort soort, const QByteArray &goed, const QByteArray &enorm)
{
    QFile::remove(pad);
    QDir().rmdir(pad);
    switch (soort) {
    case Soort::Ontbreekt:
        break;
    case Soort::Leeg:
        schrijf(pad, QByteArray());
        break;
    case Soort::Enorm:
        schrijf(pad, enorm);
        break;
    case Soort::Binair:
        schrijf(pad, rommel(64 * 1024));
        break;
    case Soort::Afgekapt:
        schrijf(pad, goed.left(goed.size() / 2));
        break;
    case Soort::Onleesbaar:
        QVERIFY(QDir().mkpath(pad));
        break;
    }
}

inline constexpr Soort alle[] = {Soort::Ontbreekt, Soort::Leeg, Soort::Enorm,
                                 Soort::Binair, Soort::Afgekapt, Soort::Onleesbaar};

} // namespace slecht
