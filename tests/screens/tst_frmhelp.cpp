// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its load step, its tick and the end of a pass. Ticks are run
// by calling the handler; the timer itself is only inspected.
#include "frmhelp.h"
#include "helpscroller.h"
#include "paden.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace helpscroller;

namespace {
// A program folder with Data/Help.txt holding `inhoud` (none when null).
struct Programma {
    QTemporaryDir map;
    explicit Programma(const QByteArray &inhoud = QByteArray())
    {
        QDir(map.path()).mkpath(QStringLiteral("Data"));
        if (!inhoud.isNull())
            schrijf(inhoud);
    }
    QString helpPad() const { return map.filePath(QStringLiteral("Data/Help.txt")); }
    void schrijf(const QByteArray &inhoud) const
    {
        QFile f(helpPad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    Paden paden() const { return Paden(map.path()); }
};

void tik(frmHelp &w, int keer)
{
    for (int k = 0; k < keer; ++k)
        w.tmrVeld_Timer();
}

// Pixels that differ from the gradient row they stand on: the drawn text.
QRect tekstVlak(const QImage &beeld)
{
    const QList<int> blauw = verloop(H);
    QRect vlak;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) != qRgb(0, 0, blauw[y]))
                vlak |= QRect(x, y, 1, 1);
    return vlak;
}

int telKleur(const QImage &beeld, QColor kleur)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += beeld.pixel(x, y) == kleur.rgb();
    return n;
}
} // namespace

class tst_frmhelp : public QObject {
    Q_OBJECT
private slots:
    void opent_alsVasteGereedschapsvenster();
    void tik_tekentRegelOpHoogteInKleur_data();
    void tik_tekentRegelOpHoogteInKleur();
    void eersteTik_toontAlleenHetVerloop();
    void pas_eindigtOpDeJuisteTik();
    void legeHelp_scroltNooit();
    void ontbrekendeHelp_toontSluitenMeteen();
    void verdwenenHelp_scroltDoor();
    void sluiten_stoptEnVerwijdert();
};

void tst_frmhelp::opent_alsVasteGereedschapsvenster()
{
    Programma p("een\r\ntwee\r\ndrie\r\n");
    frmHelp w(p.paden());
    QCOMPARE(w.windowTitle(), QStringLiteral("   UITLEG  BIJ  TUIMEL"));
    QCOMPARE(w.windowType(), Qt::Tool);
    QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                                 | Qt::WindowSystemMenuHint)));
    QCOMPARE(w.minimumSize(), QSize(561, 328));
    QCOMPARE(w.maximumSize(), QSize(561, 328));
    QCOMPARE(w.pos(), QPoint(200, 160));
    QCOMPARE(w.aantalRegels(), 3);
    QCOMPARE(w.beginY(), H);
    QVERIFY(w.veldTimer().isActive());
    QCOMPARE(w.veldTimer().interval(), 100);
    QCOMPARE(w.veldTimer().timerType(), Qt::PreciseTimer);
    QVERIFY(w.cmdEinde->isHidden());
    QCOMPARE(w.cmdEinde->text(), QStringLiteral("Sluiten"));
    QCOMPARE(w.cmdEinde->geometry(), QRect(248, 288, 81, 33));
    // Nothing is drawn before the first tick.
    QCOMPARE(telKleur(w.getoond(), Qt::black), W * H);
}

void tst_frmhelp::tik_tekentRegelOpHoogteInKleur_data()
{
    // Help.txt holds an empty line and then "HHHH": the text is line 2, drawn at
    // y = 36 + BeginY, and BeginY on tick k is H - (k - 1).
    QTest::addColumn<int>("tikken");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("kleur");
    QTest::newRow("white, low in the area") << 64 << 250 << QColor(255, 255, 255);
    QTest::newRow("tinted") << 214 << 100 << QColor(109, 109, 255);
    QTest::newRow("palest blue at 31") << 283 << 31 << QColor(34, 34, 255);
    QTest::newRow("black at 30") << 284 << 30 << QColor(0, 0, 0);
    QTest::newRow("black, half out at the top") << 320 << -6 << QColor(0, 0, 0);
}

void tst_frmhelp::tik_tekentRegelOpHoogteInKleur()
{
    QFETCH(int, tikken);
    QFETCH(int, y);
    QFETCH(QColor, kleur);
    Programma p("\r\nHHHH\r\n");
    frmHelp w(p.paden());
    tik(w, tikken);
    QCOMPARE(w.beginY(), H - tikken);

    const QImage &beeld = w.samengesteld();
    const QRect vlak = tekstVlak(beeld);
    QVERIFY(!vlak.isEmpty());
    // The capitals start a few pixels below the line's top and end within its 18 rows.
    QVERIFY2(vlak.top() >= std::max(0, y) && vlak.top() <= y + 6, qPrintable(QString::number(vlak.top())));
    QVERIFY2(vlak.bottom() < y + 18, qPrintable(QString::number(vlak.bottom())));
    QVERIFY2(std::abs((vlak.left() + vlak.right() + 1) / 2.0 - W / 2.0) <= 2.0,
             qPrintable(QStringLiteral("%1..%2").arg(vlak.left()).arg(vlak.right())));
    QVERIFY(telKleur(beeld.copy(vlak), kleur) >= 20);
    QCOMPARE(w.getoond(), beeld);
}

void tst_frmhelp::eersteTik_toontAlleenHetVerloop()
{
    Programma p("een\r\n");
    frmHelp w(p.paden());
    tik(w, 1);
    const QImage &beeld = w.getoond();
    QCOMPARE(beeld.size(), QSize(W, H));
    QVERIFY(tekstVlak(beeld).isEmpty());
    QVERIFY(qBlue(beeld.pixel(0, 0)) >= 254);
    QVERIFY(qBlue(beeld.pixel(W - 1, H - 1)) <= 1);
    QCOMPARE(qRed(beeld.pixel(W / 2, H / 2)), 0);
}

void tst_frmhelp::pas_eindigtOpDeJuisteTik()
{
    Programma p("een\r\ntwee\r\n");
    frmHelp w(p.paden());
    const int pas = pasLengte(2);
    tik(w, pas - 1);
    QVERIFY(w.cmdEinde->isHidden());
    QCOMPARE(w.beginY(), H - (pas - 1));

    // The text was read once, at opening: changes made meanwhile do not show,
    // nor is the file read again. A dragged window returns.
    p.schrijf("a\r\nb\r\nc\r\n");
    w.move(20, 30);
    tik(w, 1);
    QVERIFY(!w.cmdEinde->isHidden());
    QVERIFY(w.veldTimer().isActive());
    QCOMPARE(w.beginY(), H - 1);
    QCOMPARE(w.aantalRegels(), 2);
    QCOMPARE(w.helpRegels(), (QStringList{QStringLiteral("een"), QStringLiteral("twee")}));
    QCOMPARE(w.pos(), QPoint(200, 160));
    QCOMPARE(telKleur(w.getoond(), Qt::black), W * H);

    // Later passes start one tick in (BeginY = H - 1); the button stays.
    tik(w, pas - 2);
    QCOMPARE(w.beginY(), H + 1 - pas);
    tik(w, 1);
    QVERIFY(!w.cmdEinde->isHidden());
    QCOMPARE(w.beginY(), H - 1);
    QCOMPARE(telKleur(w.getoond(), Qt::black), W * H);
}

void tst_frmhelp::legeHelp_scroltNooit()
{
    Programma p(QByteArray(""));
    frmHelp w(p.paden());
    QCOMPARE(w.aantalRegels(), 0);
    tik(w, pasLengte(1) + 10);
    QVERIFY(w.cmdEinde->isHidden());
    QVERIFY(w.veldTimer().isActive());
    QVERIFY(tekstVlak(w.getoond()).isEmpty());
    QVERIFY(qBlue(w.getoond().pixel(0, 0)) >= 254);
}

void tst_frmhelp::ontbrekendeHelp_toontSluitenMeteen()
{
    Programma p;
    frmHelp w(p.paden());
    QCOMPARE(w.aantalRegels(), 0);
    QVERIFY(!w.cmdEinde->isHidden());
    tik(w, 3);
    QVERIFY(tekstVlak(w.getoond()).isEmpty());
}

void tst_frmhelp::verdwenenHelp_scroltDoor()
{
    Programma p("een\r\n");
    frmHelp w(p.paden());
    tik(w, pasLengte(1) - 1);
    QVERIFY(QFile::remove(p.helpPad()));
    tik(w, 1);
    QVERIFY(w.veldTimer().isActive());
    QVERIFY(!w.cmdEinde->isHidden());
    QCOMPARE(w.aantalRegels(), 1);
}

void tst_frmhelp::sluiten_stoptEnVerwijdert()
{
    Programma p("een\r\n");
    QPointer<frmHelp> w = new frmHelp(p.paden());
    w->show();
    w->cmdEinde->show();
    QTest::mouseClick(w->cmdEinde, Qt::LeftButton);
    QVERIFY(!w->veldTimer().isActive());
    QVERIFY(!w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

QTEST_MAIN(tst_frmhelp)
#include "tst_frmhelp.moc"
