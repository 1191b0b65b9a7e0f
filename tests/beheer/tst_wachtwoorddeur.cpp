// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's password before the grown-up's window: asked only with a class
// folder and a password set, typed into the real dialog, checked off the
// user-interface thread, a wrong one followed by a pause the dialog counts
// down (on a clock the test turns), never logged and never shown.

#include "gedeeld.h"
#include "nepvragen.h"
#include "wachtwoorddeur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace beheer;

namespace {
// Every message of the test's run, of any category and kind.
QStringList g_log;
void vangAlles(QtMsgType, const QMessageLogContext &, const QString &tekst)
{
    g_log << tekst;
}

const QString kWachtwoord = QStringLiteral("drie blije olifanten");
} // namespace

class TstWachtwoordDeur : public QObject {
    Q_OBJECT
private slots:
    void deDeur_data();
    void deDeur();
};

void TstWachtwoordDeur::deDeur_data()
{
    QTest::addColumn<bool>("klasmap");
    QTest::addColumn<QString>("regel");       // the password's line in the system's tuimel.conf
    QTest::addColumn<bool>("echtVertrouwd");  // whether the file is judged as it lies (a temporary folder)
    QTest::addColumn<QStringList>("pogingen"); // typed one after another; the dialog cancelled after the last wrong one
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("gevraagd");
    QTest::addColumn<QStringList>("wachten"); // what the dialog says after each wrong one

    const QString goed = QStringLiteral("wachtwoord=") + klas::wachtwoord::maakWaarde(kWachtwoord, klas::wachtwoord::MinIteraties);
    QTest::newRow("no class folder") << false << goed << false << QStringList() << true << false << QStringList();
    QTest::newRow("no password") << true << QString() << false << QStringList() << true << false << QStringList();
    QTest::newRow("a password line left empty") << true << QStringLiteral("wachtwoord=") << false << QStringList() << true
                                                << false << QStringList();
    QTest::newRow("the right one") << true << goed << false << QStringList{kWachtwoord} << true << true << QStringList();
    QTest::newRow("wrong, wrong, then right")
        << true << goed << false << QStringList{QStringLiteral("olifant"), QStringLiteral("Drie blije olifanten"), kWachtwoord}
        << true << true
        << QStringList{QStringLiteral("Dat wachtwoord klopt niet. Over 1 seconde kunt u het opnieuw proberen."),
                       QStringLiteral("Dat wachtwoord klopt niet. Over 2 seconden kunt u het opnieuw proberen.")};
    QTest::newRow("wrong, then cancelled")
        << true << goed << false << QStringList{QStringLiteral("olifant")} << false << true
        << QStringList{QStringLiteral("Dat wachtwoord klopt niet. Over 1 seconde kunt u het opnieuw proberen.")};
    QTest::newRow("cancelled at once") << true << goed << false << QStringList() << false << true << QStringList();
    // Whoever may write the file can put any hash there: it proves nothing,
    // and the window opens as without a password (for root as well).
    QTest::newRow("a line in a file the user may write") << true << goed << true << QStringList{} << true << false
                                                         << QStringList();
    // Meant but not to be checked: the window stays shut and says why.
    QTest::newRow("a damaged line") << true << QStringLiteral("wachtwoord=pbkdf2-sha256$1000$eHh4$eXl5") << false
                                    << QStringList() << false << false << QStringList();
}

void TstWachtwoordDeur::deDeur()
{
    QFETCH(bool, klasmap);
    QFETCH(QString, regel);
    QFETCH(bool, echtVertrouwd);
    QFETCH(QStringList, pogingen);
    QFETCH(bool, open);
    QFETCH(bool, gevraagd);
    QFETCH(QStringList, wachten);

    QTemporaryDir map;
    const QString conf = map.filePath(QStringLiteral("etc/xdg/tuimel/tuimel.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
    {
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\nklasmap=/srv/klas\n%1\n").arg(regel).toUtf8());
    }
    WachtwoordBron bron;
    bron.bestanden = {conf};
    if (!echtVertrouwd)
        bron.isVertrouwd = [](const QString &, QString *) { return true; };
    qint64 nu = 5000;
    bron.klok = [&nu] { return nu; };

    NepVragen vragen;
    QStringList gezien;
    bool alleenPunten = true;
    vragen.invullers.enqueue([&](QDialog &d) {
        auto &venster = dynamic_cast<WachtwoordVenster &>(d);
        auto *invoer = venster.findChild<QLineEdit *>(QStringLiteral("wachtwoordInvoer"));
        auto *openen = venster.findChild<QPushButton *>(QStringLiteral("openenKnop"));
        auto *melding = venster.findChild<QLabel *>(QStringLiteral("wachtwoordMelding"));
        venster.show();
        if (!QTest::qWaitForWindowActive(&venster))
            return int(QDialog::Rejected) + 400;
        for (const QString &poging : pogingen) {
            if (venster.wacht() > 0) {
                // Waiting: nothing can be tried until the clock has run. The
                // box keeps the focus, so that Enter pressed meanwhile neither
                // checks nor cancels (and ends the program).
                if (openen->isEnabled() || !invoer->isEnabled() || QApplication::focusWidget() != invoer)
                    return int(QDialog::Rejected) + 100;
                QTest::keyClick(invoer, Qt::Key_Return);
                if (!venster.isVisible() || venster.bezig())
                    return int(QDialog::Rejected) + 101;
                nu += venster.wacht();
                venster.werkBij();
            }
            QTest::keyClicks(invoer, poging);
            alleenPunten = alleenPunten && invoer->echoMode() == QLineEdit::Password && invoer->displayText() != poging;
            QTest::mouseClick(openen, Qt::LeftButton);
            // The typed text leaves the box at once; the check runs on.
            if (!invoer->text().isEmpty())
                return int(QDialog::Rejected) + 200;
            if (!QTest::qWaitFor([&venster] { return !venster.bezig(); }, 20000))
                return int(QDialog::Rejected) + 300;
            if (venster.result() == QDialog::Accepted)
                return venster.result();
            gezien << melding->text();
        }
        venster.reject();
        return venster.result();
    });

    g_log.clear();
    const QtMessageHandler vorige = qInstallMessageHandler(vangAlles);
    const bool uit = doorDeDeur(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {},
                                             klasmap ? QStringLiteral("/srv/klas") : QString(), QStringLiteral("pc")},
                                vragen, bron);
    qInstallMessageHandler(vorige);

    QCOMPARE(uit, open);
    QCOMPARE(vragen.vragen.contains(vensterTitel()), gevraagd);
    QCOMPARE(vragen.invullers.isEmpty(), gevraagd);
    QCOMPARE(gezien, wachten);
    QVERIFY(alleenPunten);
    // A shut window says why; an open one or a cancelled question says nothing.
    QCOMPARE(vragen.meldingen.size(), !open && !gevraagd ? 1 : 0);
    if (!vragen.meldingen.isEmpty())
        QVERIFY2(vragen.meldingen.front().tekst.contains(QStringLiteral("tuimel-beheer --wachtwoord")),
                 qPrintable(vragen.meldingen.front().tekst));
    // Nothing typed is ever written to the log.
    for (const QString &regelInLog : std::as_const(g_log)) {
        for (const QString &poging : pogingen)
            QVERIFY2(!regelInLog.contains(poging, Qt::CaseInsensitive), qPrintable(regelInLog));
    }
    if (echtVertrouwd)
        QVERIFY2(std::any_of(g_log.cbegin(), g_log.cend(),
                             [](const QString &r) { return r.contains(QStringLiteral("is not used")); }),
                 qPrintable(g_log.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstWachtwoordDeur)
#include "tst_wachtwoorddeur.moc"
