// SPDX-License-Identifier: GPL-3.0-or-later
// The scores screen: what it shows, that the list is only to look at, and how "Sluiten" ends it.
#include "frmscores1.h"
#include "nep.h"
#include "tabelhulp.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Builds real score screens on a file in a temporary folder and looks at them from outside: by
// object name, by drawn pixels and by simulated clicks and keys. QtTest runs init() before each
// test, which sets m_pad. A test that needs contents calls schrijfBestand() before it builds the
// screen, because the constructor already reads the file. Expected lines come from
// scores::lijstRegel() and lijstRegels(), so their layout is not spelled out here.
class TstFrmScores1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void toontDeTienRegelsVanHetBestand_data();
    void toontDeTienRegelsVanHetBestand();
    void tienRegelsPassenInDeLijst();
    void opnieuwLadenVervangtDeRegels();
    void vensterVorm();
    void lijstIsAlleenOmTeBekijkenMaarNietGrijs();
    void sluitenKnopInZijnKleur();
    void sluitenToontHetEindeEnRuimtOp_data();
    void sluitenToontHetEindeEnRuimtOp();

private:
    void schrijfBestand(const QByteArray &bytes);
    // Owns the folder on disk: assigning a new one deletes the former, and the last goes with the
    // test object.
    std::unique_ptr<QTemporaryDir> m_map;
    QString m_pad;
};

namespace {
const QByteArray kDrie("\"Anneke\",20,4\r\n\"vriendje\",12,2\r\n\"Jo\",3,1\r\n");

// Largest difference over the three channels, alpha left out: C0FFFF against B0F0F8 differs by 16,
// 15 and 7, so the distance is 16.
int afstand(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}
// The screen's controls, found as a user finds them: by what they are called.
QListWidget *lijstVan(const QWidget &scherm)
{
    auto *l = scherm.findChild<QListWidget *>(QStringLiteral("lstScores"));
    // Callers use the pointer at once, so a missing control ends the whole run here. QVERIFY would
    // not do: it returns without a value, which a function that returns a pointer cannot.
    if (!l)
        qFatal("the scores screen has no lstScores");
    return l;
}

QPushButton *sluitenVan(const QWidget &scherm)
{
    auto *k = scherm.findChild<QPushButton *>(QStringLiteral("cmdSluiten"));
    if (!k)
        qFatal("the scores screen has no cmdSluiten");
    return k;
}
} // namespace

// Runs again for each data row as well, so no row sees the file of another. Data/ is not made
// here: a screen built without schrijfBestand() meets a missing file.
void TstFrmScores1::init()
{
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
    m_pad = m_map->filePath(QStringLiteral("Data/scores1.dat"));
}

// The ordinary save is only there to make Data/. Opening with WriteOnly then empties its file, so
// exactly `bytes` remain, also when that is nothing at all.
void TstFrmScores1::schrijfBestand(const QByteArray &bytes)
{
    ScoreTabel leeg;
    QVERIFY(scores::schrijfScoresBestand(m_pad, leeg)); // makes the folder
    QFile f(m_pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TstFrmScores1::toontDeTienRegelsVanHetBestand_data()
{
    QTest::addColumn<bool>("bestaat");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rijen");
    QTest::newRow("three records") << true << kDrie << QStringList{"Anneke|20|4", "vriendje|12|2", "Jo|3|1"};
    // An empty file and a missing one must look alike: ten lines from a table that was never
    // filled.
    QTest::newRow("empty file") << true << QByteArray() << QStringList{};
    QTest::newRow("no file") << false << QByteArray() << QStringList{};
}

void TstFrmScores1::toontDeTienRegelsVanHetBestand()
{
    QFETCH(bool, bestaat);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rijen);
    if (bestaat)
        schrijfBestand(bytes);

    frmScores1 scherm(m_pad);
    // With three records, rows 4 to 10 keep the defaults of ScoreTabel, and the screen has to show
    // those as lines too.
    const ScoreTabel verwacht = maakTabel(rijen);
    QCOMPARE(beschrijf(scherm.tabel), beschrijf(verwacht));
    QStringList regels;
    for (int i = 0; i < lijstVan(scherm)->count(); ++i)
        regels << lijstVan(scherm)->item(i)->text();
    QCOMPARE(regels, scores::lijstRegels(verwacht));
    QCOMPARE(regels.size(), 10);
    QVERIFY(regels.last().startsWith(QLatin1String("10.")));
}

void TstFrmScores1::tienRegelsPassenInDeLijst()
{
    frmScores1 scherm(m_pad);
    scherm.show();
    // The game form refills the list line by line after every right answer.
    lijstVan(scherm)->clear();
    for (int k = 1; k <= 10; ++k)
        lijstVan(scherm)->addItem(scores::lijstRegel(k, ScoreRij{QStringLiteral("vriendje"), 11.0 - k, 1}));
    // bottom() is the last pixel row inside the item, hence the strict comparison: in a viewport
    // 200 high, 199 still fits and 200 does not.
    const QRect laatste = lijstVan(scherm)->visualItemRect(lijstVan(scherm)->item(9));
    QVERIFY2(laatste.bottom() < lijstVan(scherm)->viewport()->height(),
             qPrintable(QStringLiteral("%1 >= %2").arg(laatste.bottom()).arg(lijstVan(scherm)->viewport()->height())));
}

void TstFrmScores1::opnieuwLadenVervangtDeRegels()
{
    schrijfBestand(kDrie);
    frmScores1 scherm(m_pad);
    schrijfBestand("\"nieuw\",30,1\r\n");
    // The second file has one record, so only row 1 may change. A count of 10 rather than 20 shows
    // that the old lines were removed before the new ones were added.
    scherm.ToonScores();
    QCOMPARE(lijstVan(scherm)->count(), 10);
    // The screen's own table: rows the file no longer reaches keep what it read before.
    QCOMPARE(lijstVan(scherm)->item(0)->text(), scores::lijstRegel(1, ScoreRij{"nieuw", 30, 1}));
    QCOMPARE(lijstVan(scherm)->item(1)->text(), scores::lijstRegel(2, ScoreRij{"vriendje", 12, 2}));
}

void TstFrmScores1::vensterVorm()
{
    if (zonderWindowsLetters())
        QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
    frmScores1 scherm(m_pad);
    QCOMPARE(scherm.windowTitle(), QStringLiteral("  TUIMEL  -  DE  TOP  10"));
    const Qt::WindowFlags f = scherm.windowFlags();
    QVERIFY(f.testFlag(Qt::Tool));
    // This hint switches off the default title bar buttons; without it the absence of the hints
    // below would not keep them away.
    QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!f.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.testFlag(Qt::WindowSystemMenuHint));
    // Equal minimum and maximum mean that the user cannot resize the window.
    QCOMPARE(scherm.minimumSize(), QSize(429, 287));
    QCOMPARE(scherm.maximumSize(), QSize(429, 287));
    QCOMPARE(scherm.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    QVERIFY(QFontInfo(lijstVan(scherm)->font()).fixedPitch());
    QVERIFY(sluitenVan(scherm)->isDefault());
    QCOMPARE(sluitenVan(scherm)->text(), QStringLiteral("Sluiten"));
}

void TstFrmScores1::lijstIsAlleenOmTeBekijkenMaarNietGrijs()
{
    schrijfBestand(kDrie);
    frmScores1 scherm(m_pad);
    scherm.show();
    QListWidget *lijst = lijstVan(scherm);

    QVERIFY(!lijst->isEnabled());
    lijst->setFocus();
    QVERIFY(!lijst->hasFocus());
    const QRect rij2 = lijst->visualItemRect(lijst->item(1));
    // The click goes straight to the viewport, in the middle of row 2, where an enabled list would
    // select that row.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, rij2.center());
    QVERIFY(lijst->selectedItems().isEmpty());
    QCOMPARE(lijst->currentRow(), -1);

    // Drawn in its own colours, not in the greyed-out palette of a disabled control.
    const QImage beeld = lijst->viewport()->grab().toImage();
    // Four pixels from the right edge, at the height of row 2, is taken as background.
    QCOMPARE(QColor(beeld.pixel(beeld.width() - 4, rij2.center().y())), QColor(0xFF, 0xFF, 0xC0));
    int tekstPunten = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            tekstPunten += beeld.pixel(x, y) == qRgb(0x00, 0x00, 0xC0);
    // Only pixels of exactly the text colour were counted; smoothed edges of letters have mixed
    // colours and fall outside it.
    QVERIFY2(tekstPunten > 100, qPrintable(QString::number(tekstPunten)));
}

void TstFrmScores1::sluitenKnopInZijnKleur()
{
    frmScores1 scherm(m_pad);
    scherm.show();
    const QImage beeld = sluitenVan(scherm)->grab().toImage();
    // The style shades the face a little; what matters is that it is cyan, not the grey of the palette.
    const QRgb kleur = beeld.pixel(6, beeld.height() / 2);
    QVERIFY2(afstand(kleur, qRgb(0xC0, 0xFF, 0xFF)) <= 32, qPrintable(QColor(kleur).name()));
    // The distance alone would let a grey through: DFDFDF is 31 and 32 away from the channels of
    // C0FFFF. Its green minus red is 0, though, where pure C0FFFF gives 63.
    QVERIFY2(qGreen(kleur) - qRed(kleur) >= 24, qPrintable(QColor(kleur).name()));
}

void TstFrmScores1::sluitenToontHetEindeEnRuimtOp_data()
{
    QTest::addColumn<QString>("hoe");
    QTest::newRow("click") << "click";
    QTest::newRow("Return on the button") << "knop";
    QTest::newRow("Return on the screen") << "scherm";
    QTest::newRow("keypad Enter on the screen") << "enter";
}

void TstFrmScores1::sluitenToontHetEindeEnRuimtOp()
{
    QFETCH(QString, hoe);

    // Made without a parent and never deleted here: the screen has to remove itself, and the
    // QPointer turns null when it does.
    QPointer<frmScores1> scherm = new frmScores1(m_pad);
    scherm->show();
    int keer = 0;
    bool zichtbaarBijEinde = false;
    connect(scherm, &frmScores1::eindeTonen, this, [&] {
        ++keer;
        zichtbaarBijEinde = scherm && scherm->isVisible();
    });

    if (hoe == QLatin1String("click"))
        QTest::mouseClick(sluitenVan(*scherm), Qt::LeftButton);
    else if (hoe == QLatin1String("knop"))
        QTest::keyClick(sluitenVan(*scherm), Qt::Key_Return);
    else if (hoe == QLatin1String("scherm"))
        QTest::keyClick(scherm.data(), Qt::Key_Return);
    else
        QTest::keyClick(scherm.data(), Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(keer, 1);
    QVERIFY(zichtbaarBijEinde); // the end screen comes first, then this one goes
    QVERIFY(!scherm || !scherm->isVisible());
    // deleteLater() only posts an event, and no event loop runs here to deliver it. Asking for
    // this type by name carries out the deletion before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(scherm.isNull());
}

// Widgets need a QApplication, which this macro makes. The moc file is included below because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TstFrmScores1)
#include "tst_frmscores1.moc"
