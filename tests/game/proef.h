// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program folder of its own and fakes for everything outside the game.

#include "nep.h"
#include "omgeving.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct Proef {
    QTemporaryDir map;
    NepDialogen dialogen;
    NepWav wav;
    VasteToeval toeval{{0.0}};
    std::shared_ptr<NepMidi::Staat> midi = std::make_shared<NepMidi::Staat>();
    QList<int> beeindigd;
    std::unique_ptr<Omgeving> omg;

    // A portable copy keeps its top ten in its Data folder; any other, in the
    // user's data folder.
    explicit Proef(bool draagbaar = true)
    {
        QDir d(map.path());
        d.mkpath(QStringLiteral("Beeld"));
        d.mkpath(QStringLiteral("Geluid"));
        d.mkpath(QStringLiteral("Data"));
        if (draagbaar)
            schrijf(Paden::draagbaarMerk(), QByteArray());
        schrijf(QStringLiteral("Geluid/boing.wav"), "BOING");
        schrijf(QStringLiteral("Geluid/goed.wav"), "GOED");
        schrijf(QStringLiteral("Geluid/fout.wav"), "FOUT");
        omg = std::make_unique<Omgeving>(
            Paden(map.path()), dialogen, wav, toeval,
            [this] { return std::make_unique<NepMidi>(midi); },
            [this](int code) { beeindigd.append(code); });
    }

    QString pad(const QString &rel) const { return QDir(map.path()).filePath(rel); }

    void schrijf(const QString &rel, const QByteArray &inhoud) const
    {
        QFile f(pad(rel));
        if (f.open(QIODevice::WriteOnly))
            f.write(inhoud);
    }

    void verwijder(const QString &rel) const { QFile::remove(pad(rel)); }
};
