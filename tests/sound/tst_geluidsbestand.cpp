// SPDX-License-Identifier: GPL-3.0-or-later
// What the players are handed of a tune or an effect: good files unchanged,
// lengths that claim more than the file holds never passed on.

#include "geluidsbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace geluidsbestand;

namespace {
QByteArray be32(quint32 w)
{
    QByteArray b(4, '\0');
    qToBigEndian(w, b.data());
    return b;
}
QByteArray le32(quint32 w)
{
    QByteArray b(4, '\0');
    qToLittleEndian(w, b.data());
    return b;
}
QByteArray le16(quint16 w)
{
    QByteArray b(2, '\0');
    qToLittleEndian(w, b.data());
    return b;
}

QByteArray kop(quint16 sporen, quint32 lengte = 6)
{
    return "MThd" + be32(lengte) + QByteArray("\0\x01", 2) + char(sporen >> 8) + char(sporen & 0xFF)
        + QByteArray("\0\x60", 2);
}
QByteArray spoor(const QByteArray &gebeurtenissen, qint64 opgegeven = -1)
{
    return "MTrk" + be32(quint32(opgegeven < 0 ? gebeurtenissen.size() : opgegeven)) + gebeurtenissen;
}
// A note on and off with running status, then the end of the track.
const QByteArray kNoot("\x00\x90\x3C\x40\x60\x3C\x00\x00\xFF\x2F\x00", 11);
const QByteArray kTempo("\x00\xFF\x51\x03\x07\xA1\x20", 7);

QByteArray fmt(quint16 vorm, quint16 kanalen, quint32 rate, quint16 bits)
{
    const quint16 blok = quint16(kanalen * qMax(1, bits / 8));
    return "fmt " + le32(16) + le16(vorm) + le16(kanalen) + le32(rate) + le32(rate * blok) + le16(blok) + le16(bits);
}
QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }
QByteArray data(const QByteArray &inhoud, qint64 opgegeven = -1)
{
    return "data" + le32(quint32(opgegeven < 0 ? inhoud.size() : opgegeven)) + inhoud;
}

// `aantal` note-ons at one tick on the first channel, `delta` ticks after what
// came before; the notes go up the keys and start again.
QByteArray noten(int aantal, quint8 delta = 0)
{
    QByteArray b;
    b.reserve(qsizetype(aantal) * 4);
    for (int i = 0; i < aantal; ++i)
        b += char(i ? 0 : delta) + QByteArray("\x90", 1) + char(i % 128) + char(100);
    return b;
}
// The same, each note a tick after the one before.
QByteArray notenRij(int aantal)
{
    QByteArray b;
    for (int i = 0; i < aantal; ++i)
        b += QByteArray("\x01\x90", 2) + char(i % 128) + char(100);
    return b;
}
// `aantal` volume changes at one tick, over the sixteen channels.
QByteArray regelaars(int aantal)
{
    QByteArray b;
    for (int i = 0; i < aantal; ++i)
        b += QByteArray(1, '\0') + char(0xB0 | (i % 16)) + char(7) + char(100);
    return b;
}
QByteArray tempo(quint32 microPerKwart)
{
    return QByteArray("\x00\xFF\x51\x03", 4) + char(microPerKwart >> 16) + char((microPerKwart >> 8) & 0xFF)
        + char(microPerKwart & 0xFF);
}
const QByteArray kEinde("\x00\xFF\x2F\x00", 4);
// A tune of these tracks; `tikken` per quarter note (above 0x7FFF: SMPTE time).
QByteArray deuntjeVan(const QList<QByteArray> &sporen, quint16 tikken = 96)
{
    QByteArray b = kop(quint16(sporen.size()));
    b[12] = char(tikken >> 8);
    b[13] = char(tikken & 0xFF);
    for (const QByteArray &s : sporen)
        b += spoor(s + kEinde);
    return b;
}
// 900,000 notes at time 0: 3.6 MB, in one track or spread over 2,000.
QByteArray vloed(int sporen)
{
    QList<QByteArray> lijst(sporen, noten(900000 / sporen));
    return deuntjeVan(lijst);
}

QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstGeluidsbestand : public QObject {
    Q_OBJECT
private slots:
    void deGoedeBestandenBlijvenZoAlsZeZijn_data()
    {
        QTest::addColumn<QString>("bestand");
        const QDir geluid(QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid"));
        for (const QString &b : geluid.entryList({QStringLiteral("*.mid"), QStringLiteral("*.wav")}))
            QTest::newRow(qPrintable(b)) << geluid.filePath(b);
    }
    void deGoedeBestandenBlijvenZoAlsZeZijn()
    {
        QFETCH(QString, bestand);
        const QByteArray bytes = lees(bestand);
        QVERIFY(!bytes.isEmpty());
        if (bestand.endsWith(QLatin1String(".mid"))) {
            QCOMPARE(midi(bytes), bytes);
            QCOMPARE(leesMidi(bestand), bytes);
            // Well inside what a tune may ask of one moment.
            const Drukte d = drukste(bytes);
            QVERIFY2(d.gebeurtenissen > 0 && d.gebeurtenissen <= MaxGebeurtenissenPerMoment / 64,
                     qPrintable(QString::number(d.gebeurtenissen)));
            QVERIFY2(d.noten > 0 && d.noten <= MaxNotenPerMoment / 32, qPrintable(QString::number(d.noten)));
        } else {
            QCOMPARE(wav(bytes), bytes);
        }
    }

    void deuntje_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("gegeven"); // what the synthesizer gets
        const QByteArray heel = kop(2) + spoor(kTempo) + spoor(kNoot);
        QTest::newRow("whole") << heel << heel;
        QTest::newRow("no MIDI") << QByteArray("RIFF0000WAVEfmt ") << QByteArray();
        QTest::newRow("header only") << kop(1) << QByteArray();
        // A header chunk of 4 GB: never read, never set aside.
        QTest::newRow("header claims 4 GB") << kop(1, 0xFFFFFFFF) + spoor(kNoot) << QByteArray();
        QTest::newRow("header shorter than 6") << kop(1, 5) + spoor(kNoot) << QByteArray();
        QTest::newRow("a longer header is kept")
            << kop(1, 8) + QByteArray("\0\0", 2) + spoor(kNoot) << kop(1, 8) + QByteArray("\0\0", 2) + spoor(kNoot);
        // The track claims 4 GB but holds its events: it is told its true length.
        QTest::newRow("track claims 4 GB") << kop(1) + spoor(kNoot, 0xFFFFFFFF) << kop(1) + spoor(kNoot);
        // Cut inside the second note: the first track and the events before the cut play.
        QTest::newRow("cut short") << heel.first(heel.size() - 5)
                                   << kop(2) + spoor(kTempo) + spoor(kNoot.first(4));
        QTest::newRow("the header counts tracks that are not there")
            << kop(5) + spoor(kTempo) << kop(1) + spoor(kTempo);
        // A meta event of 256 MB in a file of a few bytes ends its track there.
        QTest::newRow("meta event claims 256 MB")
            << kop(1) + spoor(kTempo + QByteArray("\x00\xFF\x01\xFF\xFF\xFF\x7F" "abc", 10))
            << kop(1) + spoor(kTempo);
        QTest::newRow("system exclusive claims more than the track")
            << kop(1) + spoor(kTempo + QByteArray("\x00\xF0\x10\x7E\xF7", 5)) << kop(1) + spoor(kTempo);
        QTest::newRow("a number of five bytes")
            << kop(1) + spoor(kTempo + QByteArray("\x81\x81\x81\x81\x01\x90\x3C\x40", 8)) << kop(1) + spoor(kTempo);
        QTest::newRow("running status without a status")
            << kop(1) + spoor(QByteArray("\x00\x3C\x40", 3)) << kop(1) + spoor(QByteArray());
        QTest::newRow("foreign chunks and junk after the tracks are left out")
            << kop(2) + "XFIH" + be32(3) + "abc" + spoor(kTempo) + spoor(kNoot) + "rommel"
            << kop(2) + spoor(kTempo) + spoor(kNoot);
    }
    void deuntje()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, gegeven);
        QCOMPARE(midi(bytes), gegeven);
    }

    // What a tune may ask of one moment, counted as the player hands the events
    // on: over all tracks, and over ticks too short to tell apart.
    void teVeelTegelijk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reden"); // empty: the tune plays
        const int n = MaxNotenPerMoment;
        const int g = MaxGebeurtenissenPerMoment;
        const QByteArray akkoord("\x00\xC0\x00\x00\xC1\x28\x00\xB0\x07\x64"
                                 "\x00\x90\x3C\x50\x00\x40\x50\x00\x43\x50\x00\x91\x30\x50"
                                 "\x60\x80\x3C\x00\x00\x40\x00\x00\x43\x00\x00\x81\x30\x00", 38);
        QTest::newRow("a normal chord") << deuntjeVan({tempo(500000), akkoord}) << QString();
        QTest::newRow("as many notes at once as may be") << deuntjeVan({noten(n)}) << QString();
        QTest::newRow("one note more") << deuntjeVan({noten(n + 1)}) << "513 notes start at one moment (tick 0)";
        QTest::newRow("as many events at once as may be") << deuntjeVan({regelaars(g - 1)}) << QString();
        QTest::newRow("one event more")
            << deuntjeVan({regelaars(g)}) << "4097 events fall at one moment (tick 0)";
        // Each track keeps within the bounds; together at one tick they do not.
        QTest::newRow("spread over tracks, one note over")
            << deuntjeVan({noten(n / 2, 96), noten(n / 2 + 1, 96)}) << "513 notes start at one moment (tick 96)";
        QTest::newRow("spread over 300 tracks")
            << deuntjeVan(QList<QByteArray>(300, noten(n / 2))) << "76800 notes start at one moment (tick 0)";
        // Half a second apart at the default tempo: two moments.
        QTest::newRow("two moments") << deuntjeVan({noten(n) + noten(n, 96)}) << QString();
        // A tick apart at a quarter note of 1 microsecond: the player hands them on at once.
        QTest::newRow("a tick apart at the fastest tempo")
            << deuntjeVan({tempo(1) + notenRij(n + 1)}, 0x7FFF) << "513 notes start at one moment (tick 0)";
        QTest::newRow("a tick apart at an ordinary tempo") << deuntjeVan({notenRij(20 * n)}) << QString();
        QTest::newRow("tempo 0 plays the whole tune at once")
            << deuntjeVan({tempo(0) + noten(n) + noten(1, 96)}) << "513 notes start at one moment (tick 0)";
        QTest::newRow("SMPTE time") << deuntjeVan({noten(4)}, 0xE728) << "SMPTE time";
    }
    void teVeelTegelijk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reden);
        QString waarom;
        const QByteArray gegeven = midi(bytes, &waarom);
        if (reden.isEmpty()) {
            QCOMPARE(gegeven, bytes);
            QVERIFY2(waarom.isEmpty(), qPrintable(waarom));
        } else {
            QCOMPARE(gegeven, QByteArray());
            QVERIFY2(waarom.contains(reden), qPrintable(waarom));
        }
    }

    void eenVloedVanNotenWordtNietGelezen_data()
    {
        QTest::addColumn<int>("sporen");
        QTest::newRow("in one track") << 1;
        QTest::newRow("over 2,000 tracks") << 2000;
    }
    void eenVloedVanNotenWordtNietGelezen()
    {
        QFETCH(int, sporen);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("vloed.mid"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray bytes = vloed(sporen);
        QVERIFY(bytes.size() > 3600000 && bytes.size() <= MaxMidiGrootte);
        f.write(bytes);
        f.close();
        QString reden;
        QCOMPARE(leesMidi(pad, &reden), QByteArray());
        QVERIFY2(reden.contains(QLatin1String("900000 notes start at one moment (tick 0)")), qPrintable(reden));
    }

    void eenTeGrootDeuntjeWordtNietGelezen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("groot.mid"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kop(1) + spoor(kNoot));
        QVERIFY(f.resize(MaxMidiGrootte + 1));
        f.close();
        QCOMPARE(leesMidi(pad), QByteArray());
        QVERIFY(f.resize(MaxMidiGrootte));
        QCOMPARE(leesMidi(pad), kop(1) + spoor(kNoot));
        QCOMPARE(leesMidi(map.path()), QByteArray());
    }

    void effect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("gegeven"); // what the mixer gets
        const QByteArray f16 = fmt(1, 1, 8000, 16);
        const QByteArray geluid(1000, '\x11');
        QTest::newRow("whole") << riff(f16 + data(geluid)) << riff(f16 + data(geluid));
        QTest::newRow("no RIFF") << QByteArray("MThd\0\0\0\x06", 8) << QByteArray();
        QTest::newRow("no format") << riff(data(geluid)) << QByteArray();
        QTest::newRow("format too short") << riff("fmt " + le32(8) + QByteArray(8, '\1') + data(geluid)) << QByteArray();
        QTest::newRow("no channels") << riff(fmt(1, 0, 8000, 16) + data(geluid)) << QByteArray();
        QTest::newRow("sample rate 0") << riff(fmt(1, 1, 0, 16) + data(geluid)) << QByteArray();
        QTest::newRow("a chunk before the data claims 4 GB")
            << riff(f16 + "LIST" + le32(0xFFFFFFFF) + data(geluid)) << QByteArray();
        // Cut short, or lying about its length: the part that is there plays.
        QTest::newRow("data claims 1 GB") << riff(f16 + data(geluid, 1 << 30)) << riff(f16 + data(geluid));
        QTest::newRow("cut inside the data") << riff(f16 + data(geluid)).first(44 + 500)
                                             << riff(f16 + data(geluid.first(500)));
        // No more than ten seconds play: 8000 samples of two bytes a second.
        QTest::newRow("a minute of sound") << riff(f16 + data(QByteArray(60 * 16000, '\x22')))
                                           << riff(f16 + data(QByteArray(10 * 16000, '\x22')));
        QTest::newRow("an odd length gets its pad byte")
            << riff(fmt(1, 1, 8000, 8) + data(QByteArray(5, '\x80'), 7)) << riff(fmt(1, 1, 8000, 8) + data(QByteArray(5, '\x80')) + '\0');
        QTest::newRow("other chunks before the data stay")
            << riff(f16 + "LIST" + le32(4) + "INFO" + data(geluid)) << riff(f16 + "LIST" + le32(4) + "INFO" + data(geluid));
    }
    void effect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, gegeven);
        QCOMPARE(wav(bytes), gegeven);
    }
};

QTEST_GUILESS_MAIN(TstGeluidsbestand)
#include "tst_geluidsbestand.moc"
