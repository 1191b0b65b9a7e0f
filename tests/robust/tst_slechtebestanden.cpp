// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files under the game form and the end screen: word lists, the top ten,
// pictures and effects, each missing, empty, huge, binary, truncated and
// unreadable. The game goes on every time and never loses the top ten.

#include "frmeinde.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "plaatje.h"
#include "proef.h"
#include "scoretabel.h"
#include "slecht.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using slecht::Soort;

namespace {

constexpr qsizetype kEnorm = 50 * 1024 * 1024;

// Busy enough that half of its JPEG lies in the picture data, not the headers.
QImage proefBeeld()
{
    QImage beeld(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            beeld.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    return beeld;
}

// A picture of the kind: a JPEG made here, the game's own GIF (Qt writes no GIF).
QByteArray opgeslagen(const char *formaat)
{
    QByteArray b;
    if (qstrcmp(formaat, "gif") == 0) {
        QFile f(QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Beeld/monster2.gif"));
        if (f.open(QIODevice::ReadOnly))
            b = f.readAll();
        return b;
    }
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    proefBeeld().save(&buf, formaat);
    return b;
}

// A small picture whose header claims 30000 x 30000 pixels: decoding it would
// take gigabytes.
QByteArray bom(const char *formaat)
{
    QByteArray b = opgeslagen(formaat);
    auto zet16 = [&b](qsizetype i, bool bigEndian) {
        b[i] = char(bigEndian ? 0x75 : 0x30);
        b[i + 1] = char(bigEndian ? 0x30 : 0x75);
    };
    if (qstrcmp(formaat, "jpg") == 0) {
        // Start of frame: FF C0, length (2), precision (1), height (2), width (2).
        const qsizetype sof = b.indexOf("\xFF\xC0");
        zet16(sof + 5, true);
        zet16(sof + 7, true);
    } else {
        // The logical screen and the first image descriptor, little-endian.
        zet16(6, false);
        zet16(8, false);
        const qsizetype beeld = b.indexOf('\x2C', 13);
        zet16(beeld + 5, false);
        zet16(beeld + 7, false);
    }
    return b;
}

struct Spel {
    Proef p;
    std::unique_ptr<frmTuimel> vorm;

    void start()
    {
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->cmdStarten_Click();
    }
    // Types the word that falls and presses "Juist ?".
    void antwoordGoed()
    {
        vorm->txtAntwoord->setText(vorm->Woord);
        vorm->cmdControleer_Click();
    }
    QStringList dataMap() const
    {
        return QDir(p.pad(QStringLiteral("Data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

// The file a write left behind, read by a reader that starts from nothing.
ScoreTabel opSchijf(const QString &pad)
{
    ScoreTabel t{};
    scores::leesScoresBestand(pad, t);
    return t;
}

ScoreTabel metApostrof(ScoreTabel t)
{
    for (ScoreRij &r : t)
        r.Naam.replace(QLatin1Char('"'), QLatin1Char('\''));
    return t;
}

} // namespace

class TstSlechteBestanden : public QObject {
    Q_OBJECT
private slots:
    // A word list that cannot be used as it stands still starts the exercise; only
    // a failure to open or an open quote at the end is reported, once.
    void woordLijst_data()
    {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<QString>("bericht"); // how the one message starts; empty: none
        QTest::addColumn<int>("aantal");      // -1: anything up to the capacity
        QTest::addColumn<QString>("woord");   // null: whatever entry 1 holds
        QTest::newRow("missing") << Soort::Ontbreekt << "53Het bestand woord7.dat" << 0 << "";
        QTest::newRow("empty") << Soort::Leeg << "" << 0 << "";
        QTest::newRow("huge: 50 MB, stops at the capacity") << Soort::Enorm << "" << 2884 << "appelen";
        QTest::newRow("binary") << Soort::Binair << "" << -1 << QString();
        QTest::newRow("truncated inside quotes") << Soort::Afgekapt << "62Het bestand woord7.dat" << 1 << "olifant";
        QTest::newRow("unreadable") << Soort::Onleesbaar << "75Het bestand woord7.dat" << 0 << "";
    }
    void woordLijst()
    {
        QFETCH(Soort, soort);
        QFETCH(QString, bericht);
        QFETCH(int, aantal);
        QFETCH(QString, woord);
        Spel s;
        slecht::maak(s.p.pad(QStringLiteral("Data/woord7.dat")), soort, "olifant\r\n\"konijn, haas\"\r\n",
                     slecht::herhaal("appelen\r\n", kEnorm));
        s.start();

        const WoordLijst &lijst = s.vorm->woordLijsten[0];
        QVERIFY(s.vorm->WoordValt);
        QVERIFY(lijst.AantalWoorden >= 0 && lijst.AantalWoorden <= lijst.capaciteit);
        QCOMPARE(lijst.Woorden.size(), std::size_t(lijst.capaciteit) + 1);
        if (aantal >= 0)
            QCOMPARE(lijst.AantalWoorden, aantal);
        QCOMPARE(s.vorm->Woord, woord.isNull() ? lijst.Woorden[1] : woord);
        QVERIFY(s.vorm->lblWoord->text().size() <= 12);

        const auto &berichten = s.p.dialogen.berichten;
        if (bericht.isEmpty()) {
            // Junk may end inside a quote; that is the only complaint it can bring.
            QVERIFY(berichten.isEmpty()
                    || (soort == Soort::Binair && berichten.size() == 1
                        && berichten[0].tekst.startsWith(QStringLiteral("62"))));
        } else {
            QCOMPARE(berichten.size(), 1);
            QVERIFY2(berichten[0].tekst.startsWith(bericht), qPrintable(berichten[0].tekst));
        }
    }

    // A right answer reads the top ten, enters the score and writes it back. Whatever
    // the file was, it then holds ten records that read back as the game's table;
    // a file that cannot be replaced stays as it was and the game says nothing.
    void topTien_data()
    {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<int>("rijVanAnna"); // 1-based; 0: not entered
        for (Soort s : slecht::alle) {
            const int rij = s == Soort::Enorm ? 0 : s == Soort::Afgekapt ? 6 : s == Soort::Binair ? -1 : 1;
            QTest::newRow(slecht::naam(s)) << s << rij;
        }
    }
    void topTien()
    {
        QFETCH(Soort, soort);
        QFETCH(int, rijVanAnna);
        Spel s;
        s.p.omg->SpelerNaam = QStringLiteral("Anna");
        s.p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        ScoreTabel goed{};
        for (int k = 0; k < 10; ++k)
            goed[std::size_t(k)] = ScoreRij{QStringLiteral("Speler %1").arg(k + 1), double(20 - k), 1};
        const QString pad = s.p.pad(QStringLiteral("Data/scores1.dat"));
        slecht::maak(pad, soort, scores::schrijfScores(goed), slecht::herhaal("\"Oud\",50,3\r\n", kEnorm));
        s.start();
        s.antwoordGoed();

        const ScoreTabel &tabel = s.vorm->scoreTabel;
        QCOMPARE(s.vorm->Punten, 1);
        QCOMPARE(s.p.omg->scoresScherm().findChild<QListWidget *>(QStringLiteral("lstScores"))->count(), 10);
        if (rijVanAnna > 0)
            QCOMPARE(tabel[std::size_t(rijVanAnna - 1)], (ScoreRij{QStringLiteral("Anna"), 1, 1}));
        if (rijVanAnna == 0)
            QCOMPARE(tabel[0], (ScoreRij{QStringLiteral("Oud"), 50, 3}));
        if (soort == Soort::Afgekapt) {
            // The whole records before the cut are kept as they were.
            for (int k = 0; k < 5; ++k)
                QCOMPARE(tabel[std::size_t(k)], goed[std::size_t(k)]);
        }
        // Only the right answer's box was shown: the scores complain about nothing.
        QCOMPARE(s.p.dialogen.berichten.size(), 1);

        if (soort == Soort::Onleesbaar) {
            QVERIFY(QFileInfo(pad).isDir());
            QCOMPARE(s.dataMap(), (QStringList{QStringLiteral("scores1.dat"), QStringLiteral("woord7.dat")}));
            return;
        }
        QCOMPARE(opSchijf(pad), metApostrof(tabel));
        QCOMPARE(QFileInfo(pad).size(), scores::schrijfScores(tabel).size());
        // The replacement leaves nothing beside it.
        QCOMPARE(s.dataMap(), (QStringList{QStringLiteral("scores1.dat"), QStringLiteral("woord7.dat")}));
    }

    // Pictures: a file that does not decode leaves its control empty, a cut-off one
    // shows what could be read, one that claims a giant size is refused. The
    // exercise starts all the same.
    void beelden_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<bool>("leeg");
        for (const char *b : {"loch1.jpg", "wolken1.jpg", "monster2.gif"}) {
            for (Soort s : slecht::alle)
                QTest::addRow("%s %s", b, slecht::naam(s))
                    << QString::fromLatin1(b) << s << (s != Soort::Afgekapt);
        }
    }
    void beelden()
    {
        QFETCH(QString, bestand);
        QFETCH(Soort, soort);
        QFETCH(bool, leeg);
        const char *formaat = bestand.endsWith(QLatin1String(".gif")) ? "gif" : "jpg";
        Spel s;
        s.p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        slecht::maak(s.p.pad(QStringLiteral("Beeld/") + bestand), soort, opgeslagen(formaat), bom(formaat));
        s.start();
        QVERIFY(s.vorm->WoordValt);

        const Plaatje *controle = bestand.startsWith(QLatin1String("loch")) ? s.vorm->img01
            : bestand.startsWith(QLatin1String("wolken"))                   ? s.vorm->img03
                                                                            : s.vorm->img02;
        const QPixmap beeld = controle->beeld();
        QCOMPARE(beeld.isNull(), leeg);
        // What could be read is held at the size shown.
        if (!leeg)
            QCOMPARE(beeld.size(), controle->size());

        if (bestand == QLatin1String("monster2.gif")) {
            frmEinde einde(*s.p.omg);
            QCOMPARE(einde.imgEinde->beeld().isNull(), leeg);
        }
    }

    // Effects are loaded byte for byte whatever they hold (the player judges them
    // when they play); one that cannot be read, or is too large to be an effect,
    // is empty and the other two stay.
    void effecten_data()
    {
        QTest::addColumn<Soort>("soort");
        for (Soort s : slecht::alle)
            QTest::newRow(slecht::naam(s)) << s;
    }
    void effecten()
    {
        QFETCH(Soort, soort);
        Spel s;
        s.p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        const QString pad = s.p.pad(QStringLiteral("Geluid/goed.wav"));
        slecht::maak(pad, soort, "RIFF....WAVEfmt ", slecht::rommel(kEnorm, 3));
        s.start();
        QByteArray verwacht;
        if (QFileInfo(pad).isFile() && soort != Soort::Enorm) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            verwacht = f.readAll();
        }
        QCOMPARE(s.vorm->GeluidGoed, verwacht);
        QCOMPARE(s.vorm->GeluidBoing, QByteArray("BOING"));
        QCOMPARE(s.vorm->GeluidFout, QByteArray("FOUT"));
        QVERIFY(s.p.dialogen.berichten.isEmpty());
        s.antwoordGoed();
        QCOMPARE(s.p.wav.gespeeld.value(0), verwacht);
    }
};

QTEST_MAIN(TstSlechteBestanden)
#include "tst_slechtebestanden.moc"
