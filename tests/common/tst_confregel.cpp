// SPDX-License-Identifier: GPL-3.0-or-later
// tuimel.conf's values as they stand on their line: a Windows path keeps its
// backslashes, where QSettings would read them as escapes.

#include "confregel.h"

#include <QTest>

// Feeds whole file contents to confregel::letterlijk as bytes and compares the text it returns and
// the two flags it sets. Each row of letterlijk_data is one run of letterlijk, always asking for
// the key klasmap.
class tst_ConfRegel : public QObject {
    Q_OBJECT
private slots:
    void letterlijk_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("gevonden");
        QTest::addColumn<bool>("aanhalingstekens");
        QTest::addColumn<QString>("waarde");
        QTest::newRow("UNC path") << QByteArray("klasmap=\\\\server\\klas5\n") << true << false << "\\\\server\\klas5";
        // Blanks around the equals sign, trailing spaces and the carriage return go; the space
        // inside the path stays.
        QTest::newRow("drive letter, spaces")
            << QByteArray("klasmap = K:\\klas5\\groep 7  \r\n") << true << false << "K:\\klas5\\groep 7";
        QTest::newRow("forward slashes") << QByteArray("klasmap=//server/klas5") << true << false << "//server/klas5";
        QTest::newRow("General section") << QByteArray("[General]\nklasmap=K:\\a\n") << true << false << "K:\\a";
        QTest::newRow("another section only") << QByteArray("[anders]\nklasmap=K:\\a\n") << false << false << "";
        QTest::newRow("after another section")
            << QByteArray("[anders]\nklasmap=X:\\\n[general]\nklasmap=K:\\a\n") << true << false << "K:\\a";
        QTest::newRow("the first one counts") << QByteArray("klasmap=K:\\a\nklasmap=K:\\b\n") << true << false << "K:\\a";
        // A quoted value comes back raw, with its quotes and doubled backslashes; only the flag
        // tells the caller.
        QTest::newRow("quoted") << QByteArray("klasmap=\"\\\\\\\\server\\\\k\"\n") << true << true << "\"\\\\\\\\server\\\\k\"";
        // Found but empty: only gevonden tells this from a missing key.
        QTest::newRow("empty value") << QByteArray("klasmap=\n") << true << false << "";
        QTest::newRow("a comment") << QByteArray("; klasmap=K:\\a\n#klasmap=K:\\b\n") << false << false << "";
        QTest::newRow("another key") << QByteArray("klasmappen=K:\\a\n") << false << false << "";
        // The mark must not become part of the key, and bytes C3 A9 are read as UTF-8.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFklasmap=K:\\\xC3\xA9\n") << true << false
                                         << QStringLiteral("K:\\\u00E9");
    }

    void letterlijk()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, gevonden);
        QFETCH(bool, aanhalingstekens);
        QFETCH(QString, waarde);
        // Both start as the opposite of what is expected, so a flag left unset fails the row.
        bool g = !gevonden, a = !aanhalingstekens;
        QCOMPARE(confregel::letterlijk(inhoud, QStringLiteral("klasmap"), &g, &a), waarde);
        QCOMPARE(g, gevonden);
        QCOMPARE(a, aanhalingstekens);
    }
};

QTEST_GUILESS_MAIN(tst_ConfRegel)
#include "tst_confregel.moc"
