// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the word lists and drawing a word.

#include "proef.h"
#include "woordlijst.h"

#include <QtTest>

// Checks how raw bytes become numbered words and how one of them is drawn. Most tests hand bytes
// straight to leesUit; the last three go through LeesWoorden, which reads a file from the game's
// data folder and reports failures as a dialogue message. Both fill Woorden from entry 1 and set
// AantalWoorden, and KiesWoord draws by that count. Entries above the count keep their old
// contents, so the count alone tells what the latest load delivered.
class TstWoordlijst : public QObject {
    Q_OBJECT
private slots:
    void fields_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("woorden");
        QTest::newRow("three words") << QByteArray("appel\r\nbanaan\r\ncitroen\r\n")
                                     << QStringList{"appel", "banaan", "citroen"};
        // The end of the data closes the last entry just as a line end does.
        QTest::newRow("no line end after the last") << QByteArray("appel\r\nbanaan")
                                                    << QStringList{"appel", "banaan"};
        // The first line end closes "appel" and the second closes an empty entry, which counts as
        // a word. A single line end after the last word adds nothing.
        QTest::newRow("empty line at the end") << QByteArray("appel\r\n\r\n") << QStringList{"appel", ""};
        QTest::newRow("blank line inside") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("comma gives two") << QByteArray("kat,hond\r\n") << QStringList{"kat", "hond"};
        QTest::newRow("quotes hold commas") << QByteArray("\"kat, hond\"\r\nvis\r\n")
                                            << QStringList{"kat, hond", "vis"};
        // Only spaces outside quotes are dropped; the row after this one keeps them inside.
        QTest::newRow("leading spaces skipped, trailing dropped") << QByteArray("   kat  \r\n")
                                                                 << QStringList{"kat"};
        QTest::newRow("spaces inside quotes kept") << QByteArray("\" kat \"\r\n") << QStringList{" kat "};
        QTest::newRow("lone LF") << QByteArray("kat\nhond\n") << QStringList{"kat", "hond"};
        QTest::newRow("case kept") << QByteArray("Kat\r\n") << QStringList{"Kat"};
        // In Windows-1252 the byte E9 is é and 80 is the euro sign. Neither is valid UTF-8 where
        // it stands here, which decides the encoding.
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\n\x80uro\r\n")
                                      << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20acuro")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A modern editor's UTF-8: the byte-order mark is no part of the first word.
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF" "appelen\r\ncaf\xC3\xA9\r\n")
                                                    << QStringList{"appelen", QStringLiteral("caf\u00e9")};
        // The literal is split after the mark because a hex escape swallows every hex digit that
        // follows, and the "a" of "appelen" is one.
        QTest::newRow("byte-order mark, ASCII") << QByteArray("\xEF\xBB\xBF" "appelen\r\n") << QStringList{"appelen"};
        QTest::newRow("UTF-8 without mark") << QByteArray("ru\xC3\xAFne\r\n") << QStringList{QStringLiteral("ru\u00efne")};
        // Decomposed accents become the one character the keyboard types.
        QTest::newRow("UTF-8 decomposed") << QByteArray("cafe\xCC\x81\r\n") << QStringList{QStringLiteral("caf\u00e9")};
        // Not valid UTF-8 throughout: every byte is Windows-1252, the mark's bytes too.
        QTest::newRow("mixed stays Windows-1252") << QByteArray("caf\xC3\xA9\r\ncaf\xe9\r\n")
                                                  << QStringList{QStringLiteral("caf\u00c3\u00a9"), QStringLiteral("caf\u00e9")};
        // The lone E9 rules out UTF-8, yet the three bytes of the mark leave nothing in the word.
        QTest::newRow("mark before Windows-1252") << QByteArray("\xEF\xBB\xBF" "caf\xe9\r\n")
                                                  << QStringList{QStringLiteral("caf\u00e9")};
        // One million characters, once bare and once quoted. Both are cut to MaxWoordLengte and
        // the rest is thrown away, not carried over into a next entry: "kat" is the third word.
        const QByteArray lang(1000000, 'x');
        QTest::newRow("a long entry is cut") << lang + "\r\n\"" + lang + "\"\r\nkat\r\n"
                                             << QStringList{QString(WoordLijst::MaxWoordLengte, QLatin1Char('x')),
                                                            QString(WoordLijst::MaxWoordLengte, QLatin1Char('x')), "kat"};
        // The cut falls within the first thousand plain letters, so the bytes after them, in
        // whatever encoding, don't reach the word.
        QTest::newRow("cut between UTF-8 characters") << QByteArray(1000, 'a') + "\xC3\xA9" + QByteArray(1000, '\xE9')
                                                      << QStringList{QString(WoordLijst::MaxWoordLengte, QLatin1Char('a'))};
        // The limit is inclusive: an entry of exactly MaxWoordLengte characters loses nothing.
        QTest::newRow("12 letters and 32 kept whole")
            << QByteArray("wereldbollen\r\n") + QByteArray(WoordLijst::MaxWoordLengte, 'y')
            << QStringList{"wereldbollen", QString(WoordLijst::MaxWoordLengte, QLatin1Char('y'))};
    }
    void fields()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, woorden);
        // The name and the capacity are needed to build the list, but no file is opened; leesUit
        // gets its bytes directly.
        WoordLijst lijst(QStringLiteral("woord7.dat"), 2884);
        QCOMPARE(lijst.leesUit(inhoud), 0);
        QCOMPARE(lijst.AantalWoorden, woorden.size());
        // Entries are numbered from 1, so expected word i sits at i + 1.
        for (int i = 0; i < woorden.size(); ++i)
            QCOMPARE(lijst.Woorden[std::size_t(i + 1)], woorden.at(i));
    }

    // A full list is no error: 500 words are offered, 438 are taken and the result is still 0.
    // Woorden has 439 places because place 0 lies outside the numbering, and the last word is
    // "woord437" because the test counts from 0.
    void readingStopsAtTheCapacity()
    {
        WoordLijst lijst(QStringLiteral("woord10-12.dat"), 438);
        QByteArray inhoud;
        for (int i = 0; i < 500; ++i)
            inhoud += "woord" + QByteArray::number(i) + "\r\n";
        QCOMPARE(lijst.leesUit(inhoud), 0);
        QCOMPARE(lijst.AantalWoorden, 438);
        QCOMPARE(lijst.Woorden.size(), std::size_t(439));
        QCOMPARE(lijst.Woorden[438], QStringLiteral("woord437"));
    }

    // The second load overwrites entry 1 and lowers the count to 1, but "twee" remains in entry 2.
    // Code that walks Woorden must stop at AantalWoorden and not at the first empty entry.
    void aShorterLoadKeepsTheOldEntriesAbove()
    {
        WoordLijst lijst(QStringLiteral("woord8.dat"), 980);
        lijst.leesUit("een\r\ntwee\r\ndrie\r\n");
        lijst.leesUit("vier\r\n");
        QCOMPARE(lijst.AantalWoorden, 1);
        QCOMPARE(lijst.Woorden[2], QStringLiteral("twee"));
    }

    // A failure keeps what was complete before it: "kat" stays and counts, the unclosed "hond"
    // does not.
    void anOpenQuoteAtTheEndFails()
    {
        WoordLijst lijst(QStringLiteral("woord7.dat"), 2884);
        QCOMPARE(lijst.leesUit("kat\r\n\"hond\r\n"), int(WoordLijst::VoorbijEinde));
        QCOMPARE(lijst.AantalWoorden, 1);
        QCOMPARE(lijst.Woorden[1], QStringLiteral("kat"));
    }

    void pickerDrawsOnlyReadEntries_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("woord");
        QTest::newRow("r = 0") << 0.0 << QStringLiteral("een");
        // With three words, 0.34 times 3 is 1.02; the whole part 1, plus 1, gives entry 2. In the
        // same way 0.999999 gives 2.999997 and so entry 3, still within the list.
        QTest::newRow("r = 0.34") << 0.34 << QStringLiteral("twee");
        QTest::newRow("r just below 1") << 0.999999 << QStringLiteral("drie");
    }
    void pickerDrawsOnlyReadEntries()
    {
        QFETCH(double, r);
        QFETCH(QString, woord);
        WoordLijst lijst(QStringLiteral("woord7.dat"), 2884);
        // The places on either side of the three words are filled, so a draw that is one off shows
        // up as "nul" or "vier" instead of an empty string.
        lijst.Woorden[0] = QStringLiteral("nul");
        lijst.Woorden[4] = QStringLiteral("vier");
        lijst.leesUit("een\r\ntwee\r\ndrie\r\n");
        VasteToeval toeval({r});
        QCOMPARE(lijst.KiesWoord(toeval), woord);
    }

    // With a count of 0 the draw still lands on entry 1, whatever is left there: empty in a new
    // list, an old word after an earlier load. Callers get no sign that the list is empty.
    void pickerOnAnEmptyListGivesEntryOne()
    {
        WoordLijst lijst(QStringLiteral("woord7.dat"), 2884);
        VasteToeval toeval({0.7});
        QCOMPARE(lijst.KiesWoord(toeval), QString());
        lijst.Woorden[1] = QStringLiteral("oud");
        QCOMPARE(lijst.KiesWoord(toeval), QStringLiteral("oud"));
    }

    void aMissingFileIsReported_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<int>("capaciteit");
        for (const auto &[b, c] : {std::pair{"woord7.dat", 2884}, std::pair{"woord8.dat", 980},
                                   std::pair{"woord9.dat", 880}, std::pair{"woord10-12.dat", 438}})
            QTest::newRow(b) << QString::fromLatin1(b) << c;
    }
    void aMissingFileIsReported()
    {
        QFETCH(QString, bestand);
        QFETCH(int, capaciteit);
        Proef p;
        WoordLijst lijst(bestand, capaciteit);
        // An earlier load is imitated, to show that a failed read sets the count to 0 but leaves
        // the old word in place, where a draw from the empty list would find it.
        lijst.Woorden[1] = QStringLiteral("vorige");
        lijst.AantalWoorden = 1;
        lijst.LeesWoorden(p.omg->paden, p.dialogen, nullptr);
        QCOMPARE(p.dialogen.berichten.size(), 1);
        const auto &b = p.dialogen.berichten.first();
        QCOMPARE(b.titel, QStringLiteral("Tuimel"));
        QCOMPARE(b.icoon, Icoon::Kritiek);
        QCOMPARE(b.knoppen, Knoppen::OK);
        // The message starts with the error number, directly followed by the text. The folder
        // named in it is fixed wording, not the folder the test uses.
        QCOMPARE(b.tekst, QStringLiteral("53Het bestand ") + bestand
                              + QStringLiteral(" ontbreekt ! Controleer het in \r\nProgram Files\\Woordkist\\Data\\")
                              + bestand);
        QCOMPARE(lijst.AantalWoorden, 0);
        QCOMPARE(lijst.Woorden[1], QStringLiteral("vorige"));
    }

    void otherFailuresNameTheListToo()
    {
        Proef p;
        WoordLijst lijst(QStringLiteral("woord9.dat"), 880);
        // The quote is still open when the file ends, so the read fails after one good word; the
        // message then starts with 62 instead of 53.
        p.schrijf(QStringLiteral("Data/woord9.dat"), "boterham\r\n\"open");
        lijst.LeesWoorden(p.omg->paden, p.dialogen, nullptr);
        QCOMPARE(lijst.AantalWoorden, 1);
        QVERIFY(p.dialogen.berichten.first().tekst.startsWith(QStringLiteral("62Het bestand woord9.dat")));

        // With the whole folder gone the number is 76, so a missing folder is told apart from a
        // missing file. The earlier message is still in the list, hence last() below.
        QDir(p.map.path()).removeRecursively();
        lijst.LeesWoorden(p.omg->paden, p.dialogen, nullptr);
        QVERIFY(p.dialogen.berichten.last().tekst.startsWith(QStringLiteral("76Het bestand woord9.dat")));
    }

    // The file is replaced between two loads of the same list object; a list that kept its first
    // contents would still give "olifant". Successful loads show no message.
    void theFileIsReadAgainEachTime()
    {
        Proef p;
        WoordLijst lijst(QStringLiteral("woord7.dat"), 2884);
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        lijst.LeesWoorden(p.omg->paden, p.dialogen, nullptr);
        p.schrijf(QStringLiteral("Data/woord7.dat"), "giraffe\r\nkonijn\r\n");
        lijst.LeesWoorden(p.omg->paden, p.dialogen, nullptr);
        QCOMPARE(lijst.AantalWoorden, 2);
        QCOMPARE(lijst.Woorden[1], QStringLiteral("giraffe"));
        QVERIFY(p.dialogen.berichten.isEmpty());
    }
};

QTEST_MAIN(TstWoordlijst)
#include "tst_woordlijst.moc"
