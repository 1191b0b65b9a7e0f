// SPDX-License-Identifier: GPL-3.0-or-later
// The data files that ship beside the program: the four word lists, the help
// text and the usage agreement, checked as they are in the source tree.

#include "tekst.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QByteArray bronBestand(const QString &relatief)
{
    QByteArray bytes;
    const QString pad = QStringLiteral(TUIMEL_SOURCE_DIR "/assets/") + relatief;
    if (!tekst::leesBestand(pad, bytes))
        qWarning("cannot read %s", qPrintable(pad));
    return bytes;
}

// Splits text whose every line ends in CR LF; false on a lone CR or LF or on a
// last line without its CR LF.
bool crlfRegels(const QByteArray &bytes, QList<QByteArray> &regels)
{
    if (bytes.isEmpty() || !bytes.endsWith("\r\n"))
        return false;
    regels = bytes.first(bytes.size() - 2).split('\n');
    for (qsizetype i = 0; i < regels.size(); ++i) {
        QByteArray &r = regels[i];
        if (i + 1 < regels.size()) {
            if (!r.endsWith('\r'))
                return false;
            r.chop(1);
        }
        if (r.contains('\r'))
            return false;
    }
    return true;
}

} // namespace

class TstGegevens : public QObject
{
    Q_OBJECT

private slots:
    void woordlijst_data();
    void woordlijst();
    void helptekstRegelsPassenOpHetScherm();
    void overeenkomstInAlineas();
};

void TstGegevens::woordlijst_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<int>("kortste");
    QTest::addColumn<int>("langste");
    QTest::addColumn<int>("minstens");
    QTest::addColumn<int>("ruimte");

    // The room is the size of the game's table for that list.
    QTest::newRow("7 letters") << "woord7.dat" << 7 << 7 << 1000 << 2884;
    QTest::newRow("8 letters") << "woord8.dat" << 8 << 8 << 700 << 980;
    QTest::newRow("9 letters") << "woord9.dat" << 9 << 9 << 600 << 880;
    QTest::newRow("10 tot 12 letters") << "woord10-12.dat" << 10 << 12 << 300 << 438;
}

void TstGegevens::woordlijst()
{
    QFETCH(QString, bestand);
    QFETCH(int, kortste);
    QFETCH(int, langste);
    QFETCH(int, minstens);
    QFETCH(int, ruimte);

    QList<QByteArray> woorden;
    QVERIFY2(crlfRegels(bronBestand(QStringLiteral("Data/") + bestand), woorden),
             "every line must end in CR LF, the last one too");

    QVERIFY2(woorden.size() >= minstens && woorden.size() <= ruimte,
             qPrintable(QStringLiteral("%1 words").arg(woorden.size())));

    static const QRegularExpression kleineLetters(QStringLiteral("^[a-z]+$"));
    QSet<QByteArray> gezien;
    for (const QByteArray &w : woorden) {
        const QString s = QString::fromLatin1(w);
        QVERIFY2(kleineLetters.match(s).hasMatch(), qPrintable("not a-z only: '" + s + "'"));
        QVERIFY2(s.size() >= kortste && s.size() <= langste, qPrintable("wrong length: " + s));
        QVERIFY2(!gezien.contains(w), qPrintable("twice: " + s));
        gezien.insert(w);
    }
}

void TstGegevens::helptekstRegelsPassenOpHetScherm()
{
    QList<QByteArray> regels;
    QVERIFY2(crlfRegels(bronBestand(QStringLiteral("Data/Help.txt")), regels),
             "every line must end in CR LF");
    QVERIFY2(regels.size() >= 40 && regels.size() <= 150,
             qPrintable(QStringLiteral("%1 lines").arg(regels.size())));

    // The scroller draws in Arial 12 bold on a surface 557 pixels wide and
    // never wraps a line; Liberation Sans has Arial's widths.
    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    const QString familie = QFontInfo(font).family();
    if (familie != QLatin1String("Arial") && familie != QLatin1String("Liberation Sans"))
        QSKIP(qPrintable("no font with Arial's widths, got " + familie));
    const QFontMetricsF maat(font);
    for (const QByteArray &r : regels) {
        const QString regel = tekst::vanCp1252(r);
        QVERIFY2(maat.horizontalAdvance(regel) <= 557.0,
                 qPrintable(QStringLiteral("%1 px: %2").arg(maat.horizontalAdvance(regel)).arg(regel)));
    }
}

void TstGegevens::overeenkomstInAlineas()
{
    const QString tekst = QString::fromUtf8(bronBestand(QStringLiteral("builtin/overeenkomst.txt")));
    QVERIFY2(tekst.size() >= 4000 && tekst.size() <= 6500,
             qPrintable(QStringLiteral("%1 characters").arg(tekst.size())));
    QVERIFY2(!tekst.contains(QLatin1Char('\r')), "LF line ends; the screen adds the CR");

    // Paragraphs are parted by exactly one empty line.
    QVERIFY(!tekst.contains(QLatin1String("\n\n\n")));
    const QStringList alineas = tekst.trimmed().split(QLatin1String("\n\n"));
    QVERIFY2(alineas.size() >= 6, qPrintable(QStringLiteral("%1 paragraphs").arg(alineas.size())));
    for (const QString &a : alineas)
        QVERIFY2(!a.trimmed().isEmpty() && a == a.trimmed(), qPrintable("stray blank in: " + a.left(40)));
    QVERIFY(tekst.contains(QLatin1String("KORVAN")));
    QVERIFY(tekst.contains(QLatin1String("Belgische recht")));
}

QTEST_MAIN(TstGegevens)
#include "tst_gegevens.moc"
