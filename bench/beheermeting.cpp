// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window on a school's years, measured on the real window on a
// real X server: a class folder as `verslagmeting klas` makes it, this
// computer being pc0.
//
//   beheermeting <class folder> <label> <goals: 1 to judge, 0 to print only>
//
// Each figure from the command (a mouse's click on a tab, a choice) until what
// it asks for is shown and drawn:
// - Voortgang: the tab opened (the children, the first child's chart, lists,
//   spelling and time over four weeks, missed words); another child chosen;
//   the period set to Alles;
// - Groep: the tab opened, until its rows and time show; until the class's
//   spelling over four weeks and over all shows (read on the window's thread
//   for long reads), with the longest a 1 ms timer on the window's own thread
//   waited meanwhile;
// - the window's resident memory once both tabs have been shown, and its peak;
// - the CSV export from the menu's command until its end (the file written),
//   its peak memory over what the window held before it (VmHWM reset through
//   /proc/self/clear_refs), and the longest the window's thread went without
//   answering a 5 ms timer meanwhile.
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by
// tabs. Exits with 1 when a measurement could not be made as intended.

#include "beheervenster.h"
#include "dialogen.h"
#include "groeptab.h"
#include "opslag.h"
#include "voortgangtab.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void regel(const QByteArray &naam, double waarde, int decimalen, const char *eenheid, const char *doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam.constData(), decimalen, waarde, eenheid, doel, ok ? "ok" : "over");
    std::fflush(stdout);
}

double geheugen(const char *veld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(veld))
            return r.mid(int(qstrlen(veld))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The window's questions answered as a grown-up would: the export goes to `pad`.
struct Antwoorden final : Dialogen {
    QString pad;
    Keuze bericht(QWidget *, const QString &, const QString &tekst, Icoon, Knoppen) override
    {
        std::fprintf(stderr, "beheermeting: message: %s\n", qPrintable(tekst));
        return Keuze::OK;
    }
    QString vraagTekst(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<QString> naam(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> kies(QWidget *, const QString &, const QString &, const QStringList &) override { return {}; }
    bool jaNee(QWidget *, const QString &, const QString &) override { return false; }
    Bewaren bewaren(QWidget *, const QString &, const QString &) override { return Bewaren::Annuleren; }
    void meld(QWidget *, const QString &, const QString &tekst, bool) override
    {
        std::fprintf(stderr, "beheermeting: message: %s\n", qPrintable(tekst));
    }
    QString openBestand(QWidget *, const QString &, const QString &) override { return {}; }
    QString bewaarBestand(QWidget *, const QString &, const QString &, const QString &) override { return pad; }
};

void wacht(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double ms(const QElapsedTimer &klok)
{
    return double(klok.nsecsElapsed()) / 1e6;
}

// Runs `doe` and returns the ms until `gevuld` holds and a control within
// `gebied` has been drawn since; negative when that took over a minute.
double totGetekend(QWidget *gebied, const std::function<void()> &doe, const std::function<bool()> &gevuld)
{
    struct Kijker : QObject {
        QWidget *gebied = nullptr;
        bool getekend = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() && o != gebied
                && gebied->isAncestorOf(static_cast<QWidget *>(o)))
                getekend = true;
            return false;
        }
    } kijker;
    kijker.gebied = gebied;
    qApp->installEventFilter(&kijker);
    QElapsedTimer klok;
    klok.start();
    doe();
    while (!(gevuld() && kijker.getekend) && klok.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rest of that paint, handed to the X server.
    QCoreApplication::processEvents();
    const double uit = ms(klok);
    qApp->removeEventFilter(&kijker);
    return gevuld() && kijker.getekend ? uit : -1;
}

// A click on a tab as the mouse gives it; the ms until `gevuld` holds and the
// tab's controls have been drawn (they are made at the first click).
double klikOpTab(QTabWidget *tabs, int i, const std::function<bool()> &gevuld)
{
    QTabBar *balk = tabs->tabBar();
    const QPoint punt = balk->tabRect(i).center();
    return totGetekend(
        tabs->widget(i),
        [&] {
            QMouseEvent in(QEvent::MouseButtonPress, punt, balk->mapToGlobal(punt), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
            QMouseEvent uit(QEvent::MouseButtonRelease, punt, balk->mapToGlobal(punt), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            QApplication::sendEvent(balk, &in);
            QApplication::sendEvent(balk, &uit);
        },
        gevuld);
}

// Waits for the class's spelling; the longest a 1 ms timer on this thread
// waited meanwhile, in ms. Negative when it was not read within a minute.
double wachtOpSpelling(beheer::GroepTab &groep)
{
    if (!groep.leestNog())
        return 0;
    QEventLoop lus;
    bool gelezen = false;
    QObject::connect(&groep, &beheer::GroepTab::spellingGelezen, &lus, [&] {
        gelezen = true;
        lus.quit();
    });
    QTimer::singleShot(60000, &lus, &QEventLoop::quit);
    QElapsedTimer tik;
    tik.start();
    double langst = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        langst = std::max(langst, ms(tik));
        tik.restart();
    });
    timer.start();
    lus.exec();
    return gelezen ? langst : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: beheermeting <class folder> <label> <1|0>\n");
        return 2;
    }
    const QString klas = QDir(a[1]).absolutePath();
    const QByteArray etiket = a[2].toUtf8();
    const bool oordeel = a[3] == QStringLiteral("1");
    const Opslag opslag({QDir(klas).filePath(QStringLiteral("eigen")), {}, klas, QStringLiteral("pc0")});
    if (!opslag.klasGebruikt()) {
        std::fprintf(stderr, "beheermeting: %s is no class folder\n", qPrintable(klas));
        return 1;
    }
    Antwoorden antwoorden;
    antwoorden.pad = QDir(klas).filePath(QStringLiteral("export-venster.csv"));
    beheer::BeheerVenster venster(opslag, antwoorden);
    venster.show();
    wacht(1000);

    auto *tabs = venster.findChild<QTabWidget *>(QStringLiteral("tabs"));
    beheer::VoortgangTab &tab = venster.voortgangTab();
    beheer::GroepTab &groepTab = venster.groepTab();
    const double voortgang = klikOpTab(tabs, tabs->indexOf(&tab), [&] {
        const auto *gemist = venster.findChild<QTableWidget *>(QStringLiteral("missersTabel"));
        return !tab.kind().isEmpty() && !tab.spelling().cijfers.categorieen.isEmpty() && gemist && gemist->rowCount() > 0;
    });
    wacht(300);
    auto *kind = venster.findChild<QComboBox *>(QStringLiteral("kindKeuze"));
    const QString ander = QStringLiteral("Kind 3");
    const double anderKind = totGetekend(
        &tab, [&] { kind->setCurrentIndex(kind->findData(ander)); },
        [&] { return tab.kind() == ander && tab.spelling().speler == ander; });
    wacht(300);
    const double alles = totGetekend(
        &tab, [&] { tab.kiesPeriode(Periode::Alles); }, [&] { return tab.spelling().periode == Periode::Alles; });
    wacht(300);
    QElapsedTimer spellingKlok;
    spellingKlok.start();
    const double groep = klikOpTab(tabs, tabs->indexOf(&groepTab), [&] {
        const auto *tabel = venster.findChild<QTableView *>(QStringLiteral("groepTabel"));
        return tabel && tabel->model()->rowCount() > 0;
    });
    const double antwoord4w = wachtOpSpelling(groepTab);
    const double spelling4w = ms(spellingKlok);
    if (voortgang < 0 || anderKind < 0 || alles < 0 || groep < 0 || antwoord4w < 0
        || groepTab.klasSpelling().cijfers.categorieen.isEmpty()) {
        std::fprintf(stderr, "beheermeting: a tab was not filled\n");
        return 1;
    }
    spellingKlok.restart();
    groepTab.kiesPeriode(Periode::Alles);
    const double antwoordAlles = wachtOpSpelling(groepTab);
    const double spellingAlles = ms(spellingKlok);
    if (antwoordAlles < 0 || groepTab.klasSpelling().periode != Periode::Alles) {
        std::fprintf(stderr, "beheermeting: the class's spelling over all was not read\n");
        return 1;
    }
    wacht(300);
    const double rss = geheugen("VmRSS:");
    const double piek = geheugen("VmHWM:");
    const double antwoord = std::max(antwoord4w, antwoordAlles);
    const char *doel300 = oordeel ? "<=300" : "- (goal at 5 years)";
    regel("beheer_voortgang_" + etiket + "_ms", voortgang, 1, "ms", doel300, !oordeel || voortgang <= 300);
    regel("beheer_voortgang_child_" + etiket + "_ms", anderKind, 1, "ms", doel300, !oordeel || anderKind <= 300);
    regel("beheer_voortgang_all_" + etiket + "_ms", alles, 1, "ms", doel300, !oordeel || alles <= 300);
    regel("beheer_groep_" + etiket + "_ms", groep, 1, "ms", doel300, !oordeel || groep <= 300);
    regel("beheer_groep_spelling_4w_" + etiket + "_ms", spelling4w, 1, "ms", "- (own thread)", true);
    regel("beheer_groep_spelling_all_" + etiket + "_ms", spellingAlles, 1, "ms", "- (own thread)", true);
    regel("beheer_answer_during_read_max_" + etiket + "_ms", antwoord, 1, "ms", "<=50", antwoord <= 50);
    regel("beheer_rss_" + etiket, rss, 1, "MB", oordeel ? "<=150" : "-", !oordeel || rss <= 150);
    regel("beheer_rss_peak_" + etiket, piek, 1, "MB", oordeel ? "<=150" : "-", !oordeel || piek <= 150);

    // The export, from the menu's command to its end; the peak from here on.
    {
        QFile wis(QStringLiteral("/proc/self/clear_refs"));
        if (!wis.open(QIODevice::WriteOnly) || wis.write("5") != 1) {
            std::fprintf(stderr, "beheermeting: the peak memory cannot be reset\n");
            return 1;
        }
    }
    const double voor = geheugen("VmRSS:");
    QElapsedTimer tik;
    qint64 langste = 0;
    QTimer polsslag;
    polsslag.setInterval(5);
    QObject::connect(&polsslag, &QTimer::timeout, [&] {
        langste = std::max(langste, tik.restart());
    });
    bool klaar = false;
    bool gelukt = false;
    QObject::connect(&venster, &beheer::BeheerVenster::exportKlaar, [&](bool g) {
        klaar = true;
        gelukt = g;
    });
    QElapsedTimer klok;
    klok.start();
    tik.start();
    polsslag.start();
    if (!venster.exporteerCsv()) {
        std::fprintf(stderr, "beheermeting: the export did not start\n");
        return 1;
    }
    while (!klaar && klok.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double s = double(klok.nsecsElapsed()) / 1e9;
    polsslag.stop();
    const double groei = geheugen("VmHWM:") - voor;
    const qint64 grootte = QFileInfo(antwoorden.pad).size();
    QFile::remove(antwoorden.pad);
    if (!klaar || !gelukt || grootte <= 0) {
        std::fprintf(stderr, "beheermeting: the export was not written\n");
        return 1;
    }
    regel("beheer_export_" + etiket + "_s", s, 2, "s", oordeel ? "<=10" : "- (goal at 5 years)", !oordeel || s <= 10);
    regel("beheer_export_" + etiket + "_rss_growth", groei, 1, "MB", "<=50", groei <= 50);
    regel("beheer_export_" + etiket + "_window_gap_max", double(langste), 0, "ms", "<=100", langste <= 100);
    return 0;
}
