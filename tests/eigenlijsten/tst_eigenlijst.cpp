// SPDX-License-Identifier: GPL-3.0-or-later
// A grown-up's own word lists: what the reader takes and leaves out (and says
// why), the names a list may have, where lists are found, saving whole and
// noticing another window's save, and the shuffled round a short list is drawn in.

#include "eigenlijst.h"
#include "ronde.h"
#include "toeval.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace eigenlijst;

namespace {
// Runs the word-list functions on real files in temporary folders and compares words, reasons and
// bytes with what is expected. The helpers here write and read raw bytes; the lees with one
// argument is theirs, while the lees that also takes an Inhoud is the reader under test. Saving
// depends on order: a Stand is taken first and handed to bewaar later, which refuses if the file
// has changed in between. The last tests draw words from a Ronde with a seeded generator, passing
// the word list anew at each draw.
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives the bytes as they are on disk, without the reader's rules. A file that can't be opened
// gives the same empty array as an empty file, so only a comparison with bytes that aren't empty
// shows that the file is there.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A seeded generator, so a failing draw can be seen again.
class ZaadToeval final : public Toeval {
public:
    explicit ZaadToeval(quint32 zaad) : m_gen(zaad) {}
    // Gives a number from 0 up to but not including 1. The generator moves on with each call, so
    // the draws depend on the seed and on how many came before.
    double r() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }

private:
    std::mt19937 m_gen;
};

// Blank lines of spaces up to `grens`, then "boom", then `woord` on the line
// that the byte `grens` falls in, `voor` bytes of it before the limit.
QByteArray woordOpDeGrens(qint64 grens, const QByteArray &woord, int voor)
{
    QByteArray b;
    const QByteArray leeg = QByteArray(999, ' ') + '\n';
    // Each blank line takes 1000 bytes. The loop stops with more than 200 bytes left before a
    // large limit, enough for "boom", the last blank line and the part of the word that goes
    // before the limit.
    while (b.size() + leeg.size() + 200 < grens)
        b += leeg;
    b += "boom\n";
    // Fills up to exactly grens - voor bytes, the 1 being the line end, so the word starts there.
    // With voor 5, "olifa" lies before the limit and "nt" after it.
    b += QByteArray(grens - voor - b.size() - 1, ' ') + '\n';
    return b + woord + "\nkat\n";
}

// Gives woord1, woord2 and so on up to n, all different. They are in order of number, not sorted
// as text: woord10 would sort before woord2.
QStringList genummerd(int n, const QString &stam = QStringLiteral("woord"))
{
    QStringList w;
    for (int i = 1; i <= n; ++i)
        w << stam + QString::number(i);
    return w;
}
} // namespace

class TstEigenLijst : public QObject {
    Q_OBJECT
private slots:
    void leest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<QStringList>("weggelaten"); // "line|reason"
        QTest::addColumn<bool>("afgekapt");

        const QStringList geen;
        QTest::newRow("empty file") << QByteArray() << geen << geen << false;
        QTest::newRow("one character") << QByteArray("a\n") << QStringList{"a"} << geen << false;
        // Exactly twenty letters, the longest word that is taken; the next row has one more.
        QTest::newRow("twenty characters") << QByteArray("verschrikkelijkheden\n") << QStringList{"verschrikkelijkheden"}
                                           << geen << false;
        QTest::newRow("twenty-one characters are too many")
            << QByteArray("boom\nonverschrikkelijkheid\n") << QStringList{"boom"}
            << QStringList{"2|te lang: 21 tekens, het antwoordvak neemt er 20"} << false;
        // Counted in characters as typed: twenty accented letters fit.
        QTest::newRow("twenty accented letters") << QByteArray(QString(20, QChar(0xE9)).toUtf8() + "\n")
                                                 << QStringList{QString(20, QChar(0xE9))} << geen << false;
        QTest::newRow("a groep-7 list") << QByteArray("verjaardagsfeest\nverschrikkelijk\nvoorzichtigheid\n")
                                        << QStringList{"verjaardagsfeest", "verschrikkelijk", "voorzichtigheid"} << geen
                                        << false;
        QTest::newRow("LF, CR LF and no end") << QByteArray("boom\r\nfiets\nkikker") << QStringList{"boom", "fiets", "kikker"}
                                              << geen << false;
        QTest::newRow("spaces at the ends dropped, inside kept")
            << QByteArray("  ijs bal  \r\n") << QStringList{"ijs bal"} << geen << false;
        QTest::newRow("blank lines skipped") << QByteArray("\n\nboom\n   \n\nfiets\n") << QStringList{"boom", "fiets"}
                                             << geen << false;
        // The first of the two stays in the list. The remark carries the number of the line left
        // out, 3, and names the line of the one kept, 1.
        QTest::newRow("a word twice counts once") << QByteArray("boom\nfiets\nboom\n") << QStringList{"boom", "fiets"}
                                                  << QStringList{"3|dubbel: staat al op regel 1"} << false;
        QTest::newRow("capitals are other words") << QByteArray("Boom\nboom\n") << QStringList{"Boom", "boom"} << geen
                                                  << false;
        QTest::newRow("UTF-8 capitals and accents") << QByteArray("Amsterdam\ncaf\xC3\xA9\nre\xC3\xBCnie\n")
                                                    << QStringList{"Amsterdam", "caf\u00E9", "re\u00FCnie"} << geen << false;
        // An E9 byte followed by a line end is not valid UTF-8, so the file has to be read as
        // Windows-1252. The literal is split after \xEF because the e and f that follow are hex
        // digits too and would be taken into the escape.
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9\nna\xEF" "ef\n") << QStringList{"caf\u00E9", "na\u00EFef"}
                                      << geen << false;
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF" "boom\n") << QStringList{"boom"}
                                                      << geen << false;
        // The e and the combining accent U+0301 come in as two characters and must come out as the
        // single U+00E9, so that both ways of writing the word give the same answer.
        QTest::newRow("a separate accent is joined to its letter")
            << QByteArray("cafe\xCC\x81\n") << QStringList{"caf\u00E9"} << geen << false;
        QTest::newRow("digits, hyphen, apostrophe, full stop")
            << QByteArray("zo'n\nt-shirt\n3e klas\nenz.\n") << QStringList{"zo'n", "t-shirt", "3e klas", "enz."} << geen
            << false;
        // The no-break space and the wide U+2003 are dropped at the ends like a tab. Inside a word
        // a no-break space is refused instead, as a later row shows.
        QTest::newRow("white space of every kind at the ends")
            << QByteArray("\tboom\xC2\xA0\r\n\xE2\x80\x83" "fiets \t\n") << QStringList{"boom", "fiets"} << geen << false;
        // The last line holds separators only. The empty pieces between them give no words and no
        // remarks, just like blank lines.
        QTest::newRow("words between commas, semicolons and tabs")
            << QByteArray("waarheid, vrijheid, snelheid\nkat;hond\tmuis\n\t;,\n")
            << QStringList{"waarheid", "vrijheid", "snelheid", "kat", "hond", "muis"} << geen << false;
        // With several words on a line the number alone doesn't tell which was left out, so the
        // reason starts with the word in quotes. A word repeated within one line refers to that
        // same line.
        QTest::newRow("a line of words, one too long and one twice")
            << QByteArray("boom, kinderverjaardagsfeest, boom\n") << QStringList{"boom"}
            << QStringList{"1|'kinderverjaardagsfeest': te lang: 22 tekens, het antwoordvak neemt er 20",
                           "1|'boom': dubbel: staat al op regel 1"}
            << false;
        QTest::newRow("a no-break space within a word")
            << QByteArray("ijs\xC2\xA0" "bal\n") << geen
            << QStringList{"1|niet te typen: vaste spatie (typ een gewone spatie)"} << false;
        QTest::newRow("Unicode's line separator ends a line")
            << QByteArray("ijs\xE2\x80\xA8" "bal\xE2\x80\xA9" "boom\n") << QStringList{"ijs", "bal", "boom"} << geen
            << false;
        // The emoji takes two UTF-16 units, but the reason must show it as one character with its
        // full code, U+1F600. The whole word is left out, not just the emoji.
        QTest::newRow("an emoji") << QByteArray("boom\xF0\x9F\x98\x80\n") << geen
                                  << QStringList{"1|niet te typen: \U0001F600 (U+1F600)"} << false;
        // None of the four letters can be typed, yet the reason names one, the first.
        QTest::newRow("a letter of another script") << QByteArray("\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0\n") << geen
                                                    << QStringList{"1|niet te typen: \u043C (U+043C)"} << false;
        QTest::newRow("a curly apostrophe") << QByteArray("zo\xE2\x80\x99n\n") << geen
                                            << QStringList{"1|niet te typen: krul-apostrof \u2019 (typ ' in plaats daarvan)"}
                                            << false;
        // One line more than the limit. The extra word gets no remark of its own; only afgekapt
        // tells that something was not read.
        QByteArray veel;
        for (int i = 1; i <= MaxRegels + 1; ++i)
            veel += "woord" + QByteArray::number(i) + "\n";
        QTest::newRow("more lines than are read") << veel << genummerd(MaxRegels) << geen << true;
        // Whole lines only: the line the limit cuts is not read, nor what follows.
        QByteArray groot = "boom\n";
        // The line of x's runs past the limit with no line end. It is dropped as cut off, not
        // reported as a word that is too long.
        groot += QByteArray(MaxBytes, 'x');
        QTest::newRow("more bytes than are read") << groot << QStringList{"boom"} << geen << true;
        QTest::newRow("the limit cuts a word") << woordOpDeGrens(MaxBytes, "olifant", 5) << QStringList{"boom"} << geen
                                               << true;
        // With voor 0 the line end before "olifant" is the last byte within the limit, so the word
        // lies wholly outside and is not read.
        QTest::newRow("the limit falls just after a line end")
            << woordOpDeGrens(MaxBytes, "olifant", 0) << QStringList{"boom"} << geen << true;
        // With voor 7 all of "olifant" is within the limit and its line end is the first byte
        // beyond. The word is whole, so it counts; "kat" after it doesn't.
        QTest::newRow("the limit falls on the line end after a word")
            << woordOpDeGrens(MaxBytes, "olifant", 7) << QStringList{"boom", "olifant"} << geen << true;
    }

    void leest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, woorden);
        QFETCH(QStringList, weggelaten);
        QFETCH(bool, afgekapt);

        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("lijst.txt"));
        QVERIFY(schrijf(pad, bytes));
        Inhoud inhoud;
        // True for every row, the empty file too: words left out or a list cut short are no
        // failure to read.
        QVERIFY(lees(pad, inhoud));
        QCOMPARE(inhoud.woorden, woorden);
        QStringList gekregen;
        // Puts line number and reason into one string, as the table has them, so that number, text
        // and order are compared at once.
        for (const Opmerking &o : inhoud.weggelaten)
            gekregen << QString::number(o.regel) + QLatin1Char('|') + o.reden;
        QCOMPARE(gekregen, weggelaten);
        QCOMPARE(bool(inhoud.afgekapt), afgekapt);
    }

    void onleesbareLijstZegtWaarom_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("reden");
        QTest::newRow("missing") << "ontbreekt" << "het bestand bestaat niet";
        QTest::newRow("a folder") << "map" << "het is geen gewoon bestand";
#ifndef Q_OS_WIN
        // Opening a pipe for reading normally waits for a writer, and here there is none. The
        // reader has to see what kind of file it is first, or the test would hang.
        QTest::newRow("a named pipe") << "pijp" << "het is geen gewoon bestand";
#endif
    }

    void onleesbareLijstZegtWaarom()
    {
        QFETCH(QString, soort);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("lijst.txt"));
        // For "ontbreekt" neither branch applies and nothing is made, so the path stays missing.
        if (soort == QLatin1String("map"))
            QVERIFY(QDir().mkdir(pad));
#ifndef Q_OS_WIN
        if (soort == QLatin1String("pijp"))
            QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
#endif
        Inhoud inhoud;
        QString waarom;
        QVERIFY(!lees(pad, inhoud, &waarom));
        QCOMPARE(waarom, reden);
        QVERIFY(inhoud.woorden.isEmpty());
    }

    void namen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // empty: a good name
        QTest::newRow("plain") << "Week 3" << "";
        QTest::newRow("accents") << "Woorden met \u00E9" << "";
        QTest::newRow("empty") << "" << "de naam is leeg";
        // Reported as empty, not as starting with a space: that a name is blank is decided before
        // its ends are looked at.
        QTest::newRow("spaces only") << "   " << "de naam is leeg";
        QTest::newRow("a space at the start") << " Week" << "een naam kan niet met een spatie beginnen of eindigen";
        QTest::newRow("300 characters") << QString(300, QLatin1Char('w'))
                                        << "te lang: 300 tekens, een naam heeft er hoogstens 60";
        QTest::newRow("a slash") << "klas/3" << "een naam kan geen / of \\ bevatten";
        // This name also starts with a dot, but the slash is the reason given, so that rule goes
        // before the one about dots.
        QTest::newRow("up a folder") << "../../etc/passwd" << "een naam kan geen / of \\ bevatten";
        QTest::newRow("two dots") << ".." << "een naam kan niet met een punt beginnen";
        QTest::newRow("hidden") << ".geheim" << "een naam kan niet met een punt beginnen";
        QTest::newRow("a line break") << "week\n3" << "een naam kan geen onzichtbare tekens bevatten";
        // The file would be a device on Windows (CON.txt, aux.txt.txt, nul .txt).
        const QString apparaat = QStringLiteral("Windows houdt die naam vrij voor een apparaat (zoals CON, NUL of COM1)");
        QTest::newRow("CON") << "CON" << apparaat;
        // What counts is the part before the first dot, without spaces at its end and whatever its
        // capitals: "aux.txt" gives aux and "nul .lijst" gives nul. "con week 3" is longer than
        // the device name and may be used, and so may com10, with its two digits.
        QTest::newRow("aux.txt") << "aux.txt" << apparaat;
        QTest::newRow("nul and a space") << "nul .lijst" << apparaat;
        QTest::newRow("com1") << "com1" << apparaat;
        QTest::newRow("Lpt3") << "Lpt3" << apparaat;
        QTest::newRow("a device name in a longer one") << "con week 3" << "";
        QTest::newRow("com10") << "com10" << "";
        // The file gets .txt after the name, so this dot doesn't end the file name.
        QTest::newRow("a dot at the end") << "week." << "";
    }

    void namen()
    {
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        QCOMPARE(waaromGeenNaam(naam), reden);
    }

    void veiligeNaamGeeftGeenPad_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("begin");
        QTest::newRow("plain") << "Week 3" << "week-3-";
        QTest::newRow("accents come off") << "\u00C7a va" << "ca-va-";
        QTest::newRow("up a folder") << "../../etc/passwd" << "etc-passwd-";
        // Neither character has a plain letter to fall back on, so the fixed word "lijst" takes
        // the readable part's place and the result never starts with a hyphen.
        QTest::newRow("nothing readable") << "\u4E2D\u6587" << "lijst-";
        // The readable part stops at 40 characters; with the hyphen and the eight hex digits that
        // makes 49.
        QTest::newRow("very long") << QString(300, QLatin1Char('w')) << QString(40, QLatin1Char('w')) + "-";
    }

    void veiligeNaamGeeftGeenPad()
    {
        QFETCH(QString, naam);
        QFETCH(QString, begin);
        const QString veilig = veiligeNaam(naam);
        QVERIFY2(veilig.startsWith(begin), qPrintable(veilig));
        // Small letters, digits and hyphens only, with eight hex digits at the end: no slash or
        // dot can get through, so the result is one plain file name.
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9][a-z0-9-]*-[0-9a-f]{8}$")).match(veilig).hasMatch());
        // Names that read alike stay apart.
        QVERIFY(veiligeNaam(naam + QLatin1Char('!')) != veilig);
        // The readable part is in small letters, so "Week 3" and "WEEK 3" both start with week-3-
        // and only the digits at the end can tell them apart. The second half excuses names
        // without capitals, such as the Chinese one, where both calls get the same name.
        QVERIFY(veiligeNaam(naam.toUpper()) != veilig || naam.toUpper() == naam);
    }

    void eigenLijstVerbergtSysteemLijst()
    {
        QTemporaryDir boom;
        const QString eigen = boom.filePath(QStringLiteral("thuis/woordlijsten"));
        const QString school = boom.filePath(QStringLiteral("school/woordlijsten"));
        QVERIFY(schrijf(eigen + QStringLiteral("/Week 3.txt"), "boom\n"));
        QVERIFY(schrijf(eigen + QStringLiteral("/boom.txt"), "boom\n"));
        QVERIFY(schrijf(school + QStringLiteral("/Week 3.txt"), "school\n"));
        QVERIFY(schrijf(school + QStringLiteral("/dieren.txt"), "kat\n"));
        // From here on come entries that must not show up as lists: a hidden file, another
        // extension, a folder called map.txt and, where there are pipes, a pipe called pijp.txt.
        QVERIFY(schrijf(school + QStringLiteral("/.verborgen.txt"), "x\n"));
        QVERIFY(schrijf(school + QStringLiteral("/geen-lijst.dat"), "x\n"));
        QVERIFY(QDir().mkpath(school + QStringLiteral("/map.txt")));
#ifndef Q_OS_WIN
        QCOMPARE(::mkfifo(QFile::encodeName(school + QStringLiteral("/pijp.txt")).constData(), 0600), 0);
#endif
        const QString bestandAlsMap = boom.filePath(QStringLiteral("bestand"));
        QVERIFY(schrijf(bestandAlsMap, "x"));

        const QList<Lijst> lijsten =
            zoek({eigen, bestandAlsMap, boom.filePath(QStringLiteral("ontbreekt")), school}, eigen);
        QStringList gevonden;
        for (const Lijst &l : lijsten)
            gevonden << l.naam + (l.eigen ? QStringLiteral(" (eigen)") : QString());
        // Sorted by name across the folders and without regard to capitals; by character code
        // "Week 3" would come first. The check also makes sure there are three lists before
        // lijsten[2] is used.
        QCOMPARE(gevonden, (QStringList{"boom (eigen)", "dieren", "Week 3 (eigen)"}));
        Inhoud week3;
        QVERIFY(lees(lijsten[2].pad, week3));
        QCOMPARE(week3.woorden, QStringList{"boom"});
    }

    void bewaartHeelOfMerktAnderVenster()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("woordlijsten/Week 3.txt"));
        const Stand nieuw = stand(pad);
        QVERIFY(!nieuw.bestond);
        // The folder woordlijsten doesn't exist yet, so bewaar has to make it. naarBestand turns
        // \r\n into \n and adds the missing line end after the last word.
        QCOMPARE(bewaar(pad, naarBestand(QStringLiteral("boom\r\nfiets")), nieuw), Bewaard::Ja);
        QCOMPARE(lees(pad), QByteArray("boom\nfiets\n"));

        // Two windows opened the list; the first to save wins whole, the
        // second is told and writes nothing.
        const Stand eerste = stand(pad);
        // Both are taken before either save, so they describe the same file. Once the first save
        // has gone through, tweede is out of date.
        const Stand tweede = stand(pad);
        QCOMPARE(bewaar(pad, "kikker\n", eerste), Bewaard::Ja);
        QString reden;
        QCOMPARE(bewaar(pad, "klimrek\n", tweede, &reden), Bewaard::Ingehaald);
        QCOMPARE(reden, QStringLiteral("de lijst is intussen in een ander venster bewaard"));
        QCOMPARE(lees(pad), QByteArray("kikker\n"));

        // A new list of the same name made meanwhile in the other window.
        const QString ander = map.filePath(QStringLiteral("woordlijsten/dieren.txt"));
        // Records that there is no file. The first save makes one, so the same Stand no longer
        // holds for the second; to save again, a window needs a new one.
        const Stand leeg = stand(ander);
        QCOMPARE(bewaar(ander, "kat\n", leeg), Bewaard::Ja);
        QCOMPARE(bewaar(ander, "hond\n", leeg), Bewaard::Ingehaald);

        // The disk refuses: the old list stays.
        const QString bezet = map.filePath(QStringLiteral("bestand"));
        QVERIFY(schrijf(bezet, "x"));
        // The path runs through a file where a folder is needed. That fails for every user, root
        // too, whereas taking away write permission would not stop root.
        QCOMPARE(bewaar(bezet + QStringLiteral("/lijst.txt"), "boom\n", Stand{}, &reden), Bewaard::Mislukt);
        QVERIFY(!reden.isEmpty());
        QCOMPARE(lees(bezet), QByteArray("x"));
    }

    void hernoemtEnVerwijdert()
    {
        QTemporaryDir map;
        const QString oud = map.filePath(QStringLiteral("Week 3.txt"));
        QVERIFY(schrijf(oud, "boom\n"));
        QVERIFY(schrijf(map.filePath(QStringLiteral("Week 4.txt")), "fiets\n"));
        QString reden;
        // Renaming may not overwrite a list that is there; the contents of Week 4 are checked
        // below. The new path is optional, hence the nullptr.
        QVERIFY(!hernoem(oud, QStringLiteral("Week 4"), nullptr, &reden));
        QCOMPARE(reden, QStringLiteral("er is al een lijst met die naam"));
        QVERIFY(!hernoem(oud, QStringLiteral("../Week 5"), nullptr, &reden));
        QCOMPARE(lees(map.filePath(QStringLiteral("Week 4.txt"))), QByteArray("fiets\n"));

        QString nieuw;
        // After two refusals the old file must still be in place, or this would fail. The new name
        // is given without extension; the file stays in its folder and gets .txt.
        QVERIFY(hernoem(oud, QStringLiteral("Spelling"), &nieuw, &reden));
        QCOMPARE(nieuw, map.filePath(QStringLiteral("Spelling.txt")));
        QVERIFY(!QFile::exists(oud));
        QCOMPARE(lees(nieuw), QByteArray("boom\n"));
        QVERIFY(verwijder(nieuw));
        QVERIFY(!QFile::exists(nieuw));
        // Removing a list that is already gone counts as a failure.
        QVERIFY(!verwijder(nieuw, &reden));
    }

    void rondeGeeftElkWoordEensVoorEenWoordTerugkomt_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::newRow("ten words") << 10;
        QTest::newRow("thirty words") << 30;
        QTest::newRow("two words") << 2;
    }

    void rondeGeeftElkWoordEensVoorEenWoordTerugkomt()
    {
        QFETCH(int, aantal);
        const QStringList woorden = genummerd(aantal);
        for (quint32 zaad = 1; zaad <= 20; ++zaad) {
            ZaadToeval toeval(zaad);
            Ronde ronde;
            // Kept from one round to the next, so the last word of a round is also compared with
            // the first of the following one. It starts empty, which no word is.
            QString vorige;
            QSet<QStringList> volgordes;
            for (int r = 0; r < 8; ++r) {
                QStringList getrokken;
                for (int i = 0; i < aantal; ++i) {
                    const QString w = ronde.volgende(woorden, toeval);
                    QVERIFY2(w != vorige, qPrintable(QStringLiteral("seed %1: %2 twice in a row").arg(zaad).arg(w)));
                    vorige = w;
                    getrokken << w;
                }
                QStringList gesorteerd = getrokken;
                gesorteerd.sort();
                // Sorting both sides compares the words without their order: equal lists mean that
                // the round gave each word exactly once.
                QStringList verwacht = woorden;
                verwacht.sort();
                QCOMPARE(gesorteerd, verwacht);
                // Two words can't come twice in a row across rounds either, so after woord1,
                // woord2 the next round must again be woord1, woord2. One order is then all there
                // can be, which is why only the longer lists are asked for more than one.
                volgordes.insert(getrokken);
            }
            // A new shuffle each round.
            if (aantal >= 10)
                QVERIFY(volgordes.size() > 1);
        }
    }

    void rondeVanEenWoord()
    {
        ZaadToeval toeval(7);
        Ronde ronde;
        // With a single word a repeat can't be avoided. The draw must give it again, not keep
        // looking for another.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(ronde.volgende({QStringLiteral("boom")}, toeval), QStringLiteral("boom"));
    }

    void rondeVolgtEenLijstDieVerandert()
    {
        ZaadToeval toeval(3);
        Ronde ronde;
        QStringList woorden = genummerd(6);
        QStringList getrokken{ronde.volgende(woorden, toeval), ronde.volgende(woorden, toeval)};
        // Between two exercises a word is taken away and one is added.
        QString weg;
        // Takes the first word not yet drawn. Two of the six are gone, so one is found among the
        // first three at the latest.
        for (const QString &w : woorden) {
            if (!getrokken.contains(w)) {
                weg = w;
                break;
            }
        }
        woorden.removeOne(weg);
        woorden << QStringLiteral("nieuw");
        // The rest of the round: the four words not yet drawn, the new one among them.
        for (int i = 0; i < 4; ++i)
            getrokken << ronde.volgende(woorden, toeval);
        QVERIFY(!getrokken.contains(weg));
        QVERIFY(getrokken.contains(QStringLiteral("nieuw")));
        // Two draws before the change and four after it make six, and the set is as large as the
        // list only if no word came twice. So the change didn't start the round afresh.
        QCOMPARE(QSet<QString>(getrokken.begin(), getrokken.end()).size(), getrokken.size());
    }
};

// Makes a QCoreApplication only: files and words need no screen, so these tests run without a
// display.
QTEST_GUILESS_MAIN(TstEigenLijst)
#include "tst_eigenlijst.moc"
