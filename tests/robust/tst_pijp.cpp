// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe in place of a data file: nothing may wait for a writer that never comes.

#include "frmeinde.h"
#include "frmtuimel.h"
#include "geluid.h"
#include "plaatje.h"
#include "proef.h"
#include "scoretabel.h"
#include "tekst.h"

#include <QtTest>
#include <sys/stat.h>

// Puts named pipes where the game expects its word list, scores, help text, sound and pictures,
// then runs the loaders, the game form and the end screen over them. Opening a pipe to read
// normally blocks until a writer opens it, so a loader that waited would hang here.
class TstPijp : public QObject {
    Q_OBJECT
private slots:
    void pipesAreNotRead()
    {
        Proef p;
        for (const char *rel : {"Data/woord7.dat", "Data/scores1.dat", "Data/Help.txt", "Geluid/goed.wav",
                                "Beeld/loch1.jpg", "Beeld/wolken1.jpg", "Beeld/monster2.gif"}) {
            // mkfifo fails with EEXIST on a name already taken, so the ordinary file has to go
            // first.
            p.verwijder(QString::fromLatin1(rel));
            QCOMPARE(::mkfifo(QFile::encodeName(p.pad(QString::fromLatin1(rel))).constData(), 0600), 0);
        }
        QByteArray bytes;
        QVERIFY(!tekst::leesBestand(p.pad(QStringLiteral("Data/Help.txt")), bytes));
        QVERIFY(LaadGeluid(p.omg->paden, QStringLiteral("goed.wav")).isEmpty());

        p.toeval.zet({0.0});
        frmTuimel vorm(*p.omg);
        QVERIFY(vorm.img01->beeld().isNull());
        vorm.cmdStarten_Click();
        QVERIFY(vorm.WoordValt);
        QVERIFY(vorm.img03->beeld().isNull());
        // Only the word list is reported; the unreadable pictures add no message.
        QCOMPARE(p.dialogen.berichten.size(), 1);
        QVERIFY(p.dialogen.berichten.first().tekst.startsWith(QStringLiteral("75Het bestand woord7.dat")));

        ScoreTabel tabel{};
        // A filled row tells a table left alone from one that was cleared.
        tabel[0].Naam = QStringLiteral("blijft");
        scores::leesScoresBestand(p.pad(QStringLiteral("Data/scores1.dat")), tabel);
        QCOMPARE(tabel[0].Naam, QStringLiteral("blijft"));

        frmEinde einde(*p.omg);
        QVERIFY(einde.imgEinde->beeld().isNull());
    }
};

QTEST_MAIN(TstPijp)
#include "tst_pijp.moc"
