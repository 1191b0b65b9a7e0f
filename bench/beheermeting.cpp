// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window on a school's years, measured on the real window on a
// real X server: a class folder as `verslagmeting klas` makes it, this
// computer being pc0.
//
//   beheermeting <class folder> <label> <goals: 1 to judge, 0 to print only>
//
// - Voortgang and Groep: from the click on the tab until its table is filled
//   and drawn;
// - the window's resident memory once both have been shown;
// - the CSV export from the menu's command until its end (the file written),
//   its peak memory over what the window held before it (VmHWM reset through
//   /proc/self/clear_refs), and the longest the window's thread went without
//   answering a 5 ms timer meanwhile.
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by
// tabs. Exits with 1 when a measurement could not be made as intended.

#include "beheervenster.h"
#include "dialogen.h"
#include "opslag.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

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

// A click on a tab as the mouse gives it; returns the ms until `gevuld` holds
// and the tab's controls have been drawn.
double klikOpTab(QTabWidget *tabs, int i, const std::function<bool()> &gevuld)
{
    QTabBar *balk = tabs->tabBar();
    QWidget *tab = tabs->widget(i);
    const QPoint punt = balk->tabRect(i).center();
    // A paint of any control on the tab (they are made at the first click).
    struct Kijker : QObject {
        QWidget *tab = nullptr;
        bool getekend = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() && o != tab && tab->isAncestorOf(static_cast<QWidget *>(o)))
                getekend = true;
            return false;
        }
    } kijker;
    kijker.tab = tab;
    qApp->installEventFilter(&kijker);
    QElapsedTimer klok;
    klok.start();
    QMouseEvent in(QEvent::MouseButtonPress, punt, balk->mapToGlobal(punt), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QMouseEvent uit(QEvent::MouseButtonRelease, punt, balk->mapToGlobal(punt), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(balk, &in);
    QApplication::sendEvent(balk, &uit);
    while (!(gevuld() && kijker.getekend) && klok.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rest of that paint, handed to the X server.
    QCoreApplication::processEvents();
    const double ms = double(klok.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&kijker);
    return gevuld() && kijker.getekend ? ms : -1;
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
    const double voortgang = klikOpTab(tabs, 1, [&] {
        const auto *kind = venster.findChild<QComboBox *>(QStringLiteral("kindKeuze"));
        const auto *gemist = venster.findChild<QTableWidget *>(QStringLiteral("gemistTabel"));
        return kind && kind->count() > 0 && gemist && gemist->rowCount() > 0;
    });
    wacht(300);
    const double groep = klikOpTab(tabs, 2, [&] {
        const auto *tabel = venster.findChild<QTableView *>(QStringLiteral("groepTabel"));
        return tabel && tabel->model()->rowCount() > 0;
    });
    wacht(300);
    if (voortgang < 0 || groep < 0) {
        std::fprintf(stderr, "beheermeting: a tab was not filled\n");
        return 1;
    }
    const double rss = geheugen("VmRSS:");
    const char *doel300 = oordeel ? "<=300" : "- (goal at 5 years)";
    regel("beheer_voortgang_" + etiket + "_ms", voortgang, 1, "ms", doel300, !oordeel || voortgang <= 300);
    regel("beheer_groep_" + etiket + "_ms", groep, 1, "ms", doel300, !oordeel || groep <= 300);
    regel("beheer_rss_" + etiket, rss, 1, "MB", oordeel ? "<=150" : "-", !oordeel || rss <= 150);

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
