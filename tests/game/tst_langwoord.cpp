// SPDX-License-Identifier: GPL-3.0-or-later
// A long word of an own list (up to 20 letters) falls whole and inside the play
// field on every leg, from every start column, at any size of screen; it can be
// typed whole and answered. A word of a length list keeps its path, its twelve
// letters and the answer box's twelve.

#include "frmtuimel.h"
#include "instellingen.h"
#include "proef.h"
#include "regels.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

namespace {
// Draws: cloud, column, word.
QList<double> trekkingen(int kolom) { return {0.0, (kolom - 1) / 7.0 + 0.01, 0.0}; }

const QString kBreedst(20, QLatin1Char('W'));

struct Spel {
    Proef p;
    std::unique_ptr<frmTuimel> vorm;

    // A form as large as the screen, as the maximised game is (or of the size
    // given); with an own list of these words ticked, or none.
    explicit Spel(const QStringList &eigenWoorden, QSize maat = QSize())
    {
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        const QString map = p.pad(QStringLiteral("lijsten"));
        QDir().mkpath(map);
        p.omg->woordlijstMappen = {map};
        p.omg->eigenWoordlijstMap = map;
        if (!eigenWoorden.isEmpty())
            p.schrijf(QStringLiteral("lijsten/Lang.txt"), eigenWoorden.join(QLatin1Char('\n')).toUtf8());
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->resize(maat.isValid() ? maat : vorm->screen()->availableGeometry().size());
        vorm->show();
        if (!eigenWoorden.isEmpty()) {
            vorm->imgInstellen_Click();
            vorm->instellingen->chkEigenWoorden->setChecked(true);
            vorm->cmdInstellen_Click();
        }
    }
    QRect veld() const { return vorm->schaal().rect(0, 0, val::VeldRechts, 8400); }
};
} // namespace

class TstLangWoord : public QObject {
    Q_OBJECT
private slots:
    void eenLangWoordValtHeelEnBinnenHetVeld_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QSize>("maat");
        for (const QSize maat : {QSize(800, 600), QSize(3840, 2160)}) {
            for (int kolom = 1; kolom <= 7; ++kolom) {
                QTest::addRow("20 wide letters, column %d, %dx%d", kolom, maat.width(), maat.height())
                    << kBreedst << kolom << maat;
                QTest::addRow("verschrikkelijkheid, column %d, %dx%d", kolom, maat.width(), maat.height())
                    << QStringLiteral("verschrikkelijkheid") << kolom << maat;
            }
        }
    }
    void eenLangWoordValtHeelEnBinnenHetVeld()
    {
        QFETCH(QString, woord);
        QFETCH(int, kolom);
        QFETCH(QSize, maat);
        Spel s({woord}, maat);
        frmTuimel &v = *s.vorm;
        QCOMPARE(v.size(), maat);
        s.p.toeval.zet(trekkingen(kolom));
        v.cmdStarten_Click();
        QCOMPARE(v.StartKolom, kolom);
        QCOMPARE(v.lblWoord->text(), woord);
        // The label is as wide as its text: nothing of the word is cut off.
        QVERIFY(v.lblWoord->width() >= v.lblWoord->sizeHint().width());
        const QRect veld = s.veld();
        int tikken = 0;
        while (v.actiefBeen() != 0) {
            const int been = v.actiefBeen();
            QVERIFY2(veld.contains(v.lblWoord->geometry()),
                     qPrintable(QStringLiteral("leg %1, tick %2: the word at %3,%4 %5 wide, the field to %6")
                                    .arg(been).arg(tikken).arg(v.lblWoord->x()).arg(v.lblWoord->y())
                                    .arg(v.lblWoord->width()).arg(veld.right())));
            if (tikken == 260) {
                // The last tick ends the exercise with its message.
                break;
            }
            v.tmrWoord_Timer(been);
            ++tikken;
        }
        QCOMPARE(tikken, 260);
        QCOMPARE(v.actiefBeen(), 13);
    }

    void kolommenSluitenAanInHunVolgorde()
    {
        // A word too wide for the rightmost columns: the seven stay apart and in
        // their order, none left of the first.
        const double breedte = 5000;
        QList<double> links;
        for (int k = 1; k <= 7; ++k)
            links << val::startLinks(k, breedte);
        QCOMPARE(links[0], double(val::StartKolommen[0]));
        QCOMPARE(links[3], double(val::VeldRechts - val::Zwaai - breedte));
        for (int k = 0; k < 7; ++k) {
            for (int j = 0; j < 7; ++j) {
                if (val::StartKolommen[std::size_t(k)] < val::StartKolommen[std::size_t(j)])
                    QVERIFY(links[k] < links[j]);
            }
        }
        // A word that fits falls from the columns themselves; one too wide for
        // the first from the one start that keeps it in, never left of the field.
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(val::startLinks(k, 1200), double(val::StartKolommen[std::size_t(k - 1)]));
            QCOMPARE(val::startLinks(k, 9000), double(val::VeldRechts - val::Zwaai - 9000));
            QCOMPARE(val::startLinks(k, 20000), 0.0);
        }
    }

    void eenKortWoordVanEenEigenLijstValtZoalsAltijd()
    {
        Spel s({QStringLiteral("boom")});
        for (int kolom = 1; kolom <= 7; ++kolom) {
            s.vorm->ZetBeginstand();
            s.p.toeval.zet(trekkingen(kolom));
            s.vorm->cmdStarten_Click();
            QCOMPARE(s.vorm->woordLinks, double(val::StartKolommen[std::size_t(kolom - 1)]));
            QCOMPARE(s.vorm->txtAntwoord->maxLength(), 12);
        }
    }

    void eenLengtelijstHoudtZijnPadEnTwaalfLetters()
    {
        // Twelve wide letters from the rightmost column cross the field's edge,
        // as they always did: a length list's path does not change.
        Spel s({});
        s.p.schrijf(QStringLiteral("Data/woord7.dat"), QByteArray(16, 'W') + "\r\n");
        s.p.toeval.zet(trekkingen(4));
        s.vorm->cmdStarten_Click();
        QCOMPARE(s.vorm->woordLinks, 8400.0);
        QCOMPARE(s.vorm->lblWoord->text(), QString(12, QLatin1Char('W')));
        QCOMPARE(s.vorm->txtLetter.size(), std::size_t(12));
        QCOMPARE(s.vorm->txtAntwoord->maxLength(), 12);
    }

    void eenLangWoordWordtHeelGetyptEnGoedGerekend_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::newRow("20 letters") << QStringLiteral("verschrikkelijkheden");
        QTest::newRow("15 letters") << QStringLiteral("voorzichtigheid");
    }
    void eenLangWoordWordtHeelGetyptEnGoedGerekend()
    {
        QFETCH(QString, woord);
        Spel s({woord});
        frmTuimel &v = *s.vorm;
        v.cmdStarten_Click();
        QCOMPARE(v.txtAntwoord->maxLength(), woord.size());
        QTest::keyClicks(v.txtAntwoord, woord);
        QCOMPARE(v.txtAntwoord->text(), woord);
        // Every letter turned, the thirteenth and after too.
        QCOMPARE(v.lblWoord->text(), QString(woord.size(), QLatin1Char('-')));
        // One key more is refused by the box, and counted as ever.
        QTest::keyClick(v.txtAntwoord, Qt::Key_S);
        QCOMPARE(v.txtAntwoord->text(), woord);
        QCOMPARE(v.Toetsen, int(woord.size()) + 1);
        v.cmdControleer_Click();
        QCOMPARE(s.p.dialogen.berichten.first().titel, QStringLiteral("PRIMA ZO !"));
        QCOMPARE(v.Punten, 4);
    }
};

QTEST_MAIN(TstLangWoord)
#include "tst_langwoord.moc"
