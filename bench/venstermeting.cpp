// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window on a school's years (a class folder that
// `verslagmeting klas` made), measured on the real window and tabs under the
// offscreen platform, each figure from the click to what it shows:
//
//   venstermeting <folder> <label>
//
// - window_voortgang: the Voortgang tab opened (the children, the first
//   child's chart, lists, spelling and time over four weeks, missed words);
//   window_voortgang_child: another child chosen; window_voortgang_all: the
//   period set to Alles;
// - window_groep: the Groep tab opened, until it shows its rows and time (the
//   class's spelling is read on the window's thread for long reads);
//   window_groep_spelling_4w and _all: until that read is shown;
//   window_answer_during_read_max: the longest wait of a timer on the window's
//   own thread while the class's spelling over all is read;
// - window_rss: the window's process at its peak, after all of it.
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by tabs.

#include "beheervenster.h"
#include "dialogen.h"
#include "groeptab.h"
#include "opslag.h"
#include "voortgangtab.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void regel(const QByteArray &naam, double waarde, int decimalen, const char *eenheid, const char *doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam.constData(), decimalen, waarde, eenheid, doel, ok ? "ok" : "over");
    std::fflush(stdout);
}

double geheugen(const char *sleutel)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(sleutel))
            return r.mid(qstrlen(sleutel)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double ms(const QElapsedTimer &klok)
{
    return double(klok.nsecsElapsed()) / 1e6;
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
    if (a.size() != 3) {
        std::fprintf(stderr, "usage: venstermeting <class folder> <label>\n");
        return 2;
    }
    const QString map = QDir(a[1]).absolutePath();
    const QByteArray etiket = a[2].toUtf8();
    const Opslag opslag({QDir(map).filePath(QStringLiteral("eigen")), {}, map, QStringLiteral("pc0")});
    if (!opslag.klasGebruikt()) {
        std::fprintf(stderr, "venstermeting: %s is no class folder\n", qPrintable(map));
        return 1;
    }
    QtDialogen dialogen;
    beheer::BeheerVenster venster(opslag, dialogen);
    venster.show();
    QCoreApplication::processEvents();
    auto *tabs = venster.findChild<QTabWidget *>(QStringLiteral("tabs"));
    beheer::VoortgangTab &voortgang = venster.voortgangTab();
    beheer::GroepTab &groep = venster.groepTab();

    QElapsedTimer klok;
    klok.start();
    tabs->setCurrentWidget(&voortgang);
    const double voortgangMs = ms(klok);
    if (voortgang.kind().isEmpty() || voortgang.spelling().cijfers.categorieen.isEmpty())
        return 1;
    klok.restart();
    voortgang.toonKind(QStringLiteral("Kind 3"));
    const double kindMs = ms(klok);
    klok.restart();
    voortgang.kiesPeriode(Periode::Alles);
    const double allesMs = ms(klok);
    if (voortgang.kind() != QStringLiteral("Kind 3") || voortgang.spelling().periode != Periode::Alles)
        return 1;

    klok.restart();
    tabs->setCurrentWidget(&groep);
    const double groepMs = ms(klok);
    if (wachtOpSpelling(groep) < 0)
        return 1;
    const double groepSpellingMs = ms(klok);
    if (groep.klasSpelling().cijfers.categorieen.isEmpty())
        return 1;
    klok.restart();
    groep.kiesPeriode(Periode::Alles);
    const double antwoord = wachtOpSpelling(groep);
    const double groepAllesMs = ms(klok);
    if (antwoord < 0 || groep.klasSpelling().periode != Periode::Alles)
        return 1;

    const QByteArray n = "window_";
    const QByteArray e = "_" + etiket;
    regel(n + "voortgang" + e + "_ms", voortgangMs, 1, "ms", "<=300 at 50k", true);
    regel(n + "voortgang_child" + e + "_ms", kindMs, 1, "ms", "<=300 at 50k", true);
    regel(n + "voortgang_all" + e + "_ms", allesMs, 1, "ms", "<=300 at 50k", true);
    regel(n + "groep" + e + "_ms", groepMs, 1, "ms", "<=300 at 50k", true);
    regel(n + "groep_spelling_4w" + e + "_ms", groepSpellingMs, 1, "ms", "- (own thread)", true);
    regel(n + "groep_spelling_all" + e + "_ms", groepAllesMs, 1, "ms", "- (own thread)", true);
    regel(n + "answer_during_read_max" + e + "_ms", antwoord, 1, "ms", "<=50", antwoord <= 50);
    regel(n + "rss" + e, geheugen("VmHWM:"), 1, "MB", "<=150 at 50k", true);
    return 0;
}
