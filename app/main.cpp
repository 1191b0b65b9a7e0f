// SPDX-License-Identifier: GPL-3.0-or-later
// Tuimel: a word tumbles down; type it before it reaches the bottom.

#include "dialogen.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "klanklader.h"
#include "database.h"
#include "frmtuimel.h"
#include "hernoemen.h"
#include "missersbron.h"
#include "klasbegin.h"
#include "lezer.h"
#include "omgeving.h"
#include "opslag.h"
#include "paden.h"
#include "qtschaal.h"
#include "schaalstijl.h"
#include "schrijver.h"
#include "scoretabel.h"
#include "toeval.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
    // A file-size limit makes a write fail like a full disk, not end the game.
    verslag::negeerBestandsGrens();
#ifdef __GLIBC__
    // A picture is decoded into buffers of megabytes and dropped when it is not
    // shown. With a fixed threshold every such buffer is mapped on its own and
    // goes back to the system when freed; glibc's own, rising threshold would
    // keep them in the heap after the first one.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    // Qt draws no window right at a scale factor below 1.
    begrensQtSchaal();
    QApplication::setApplicationName(QStringLiteral("tuimel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication app(argc, argv);
    // Buttons are drawn in their own background colours; the style's own sizes
    // follow each window's scale.
    QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));

    // The audio module beside the program, or installed in lib/tuimel.
    const QString map = QCoreApplication::applicationDirPath();
    KlankLader klank({map, map + QStringLiteral("/" TUIMEL_MODULEMAP_VANAF_BIN)});
    QTranslator qtNl;
    QtDialogen dialogen;
    EchtToeval toeval;
    Omgeving omgeving(
        Paden(map), dialogen, klank, toeval, [&klank] { return klank.maakMidiSpeler(); },
        [&omgeving](int code) {
            // Ending is immediate: the music stops and every window goes at once.
            if (omgeving.muziek)
                omgeving.muziek->MediaPlayer1().stop();
            for (QWidget *w : QApplication::topLevelWidgets())
                w->hide();
            QCoreApplication::exit(code);
        });

    // For the grown-ups: their own word lists and the record of every exercise.
    std::optional<Opslag> opslag;
    // Destroyed after the writer, which tells it of what it committed.
    std::unique_ptr<verslag::MissersBron> missers;
    std::unique_ptr<Schrijver> schrijver;

    // What the splash does not need waits until it is on screen.
    omgeving.voorbereiden = [&klank, &qtNl, &opslag, &missers, &schrijver, &omgeving] {
        // Qt's own dialog buttons in Dutch, like everything else the child reads.
        if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtNl);
        klank.voorbereiden();

        opslag.emplace(Opslag::uitOmgeving());
        omgeving.woordlijstMappen = opslag->woordlijstMappen();
        omgeving.eigenWoordlijstMap = opslag->eigenWoordlijstMap();
        // The record is written on a thread of its own: the game never waits for the disk.
        schrijver = std::make_unique<Schrijver>(*opslag);
        omgeving.legVast = [&schrijver](const Oefening &o) { schrijver->schrijf(o); };
        // The missed words are read on a thread of their own and kept up to
        // date as exercises are committed: the settings icon never waits on a
        // database (a locked file in a class folder, a slow network).
        missers = std::make_unique<verslag::MissersBron>(*opslag);
        missers->zetBijgewerkt([&omgeving] {
            QMetaObject::invokeMethod(
                qApp, [&omgeving] {
                    if (omgeving.tuimel)
                        omgeving.tuimel->eigenLijstenBijgewerkt();
                },
                Qt::QueuedConnection);
        });
        schrijver->naVastleggen([m = missers.get()] { m->vernieuw(); });
        // A child removed by a grown-up goes from this computer's top tens too.
        schrijver->naVerwijderingen([scores = omgeving.paden.scoresBestand()](const QList<Verwijdering> &notities) {
            verslag::verwijderUitTopTien(notities, scores::topTienBestanden(scores),
                                         scores.isEmpty() ? QString() : QFileInfo(scores).dir().filePath(QStringLiteral("verwijderd.txt")),
                                         &scores::haalWeg);
        });
        // A child a grown-up renamed or merged is renamed in this computer's top tens too.
        schrijver->naOpenen([scores = omgeving.paden.scoresBestand(), o = *opslag] {
            const QString gedaan =
                scores.isEmpty() ? QString() : QFileInfo(scores).dir().filePath(QStringLiteral("hernoemd-toptien.txt"));
            verslag::hernoemInTopTien(o, scores::topTienBestanden(scores), gedaan, &scores::hernoem);
        });
        // Both at the start, before anyone plays: a child removed or renamed
        // leaves this computer's top tens even if nobody plays here today.
        schrijver->openNu();
        omgeving.missers = [&missers](const QString &speler) { return missers->woorden(speler); };
        omgeving.oefenCategorie = [&missers](const QString &speler) { return missers->oefenCategorie(speler); };
        // What the class wants the game to start with: small files, read once.
        omgeving.klas = KlasBegin::lees(klas::Plaatsen::uit(opslag->bron()),
                                        {omgeving.paden, omgeving.woordlijstMappen, omgeving.eigenWoordlijstMap});
    };

    omgeving.intro = new frmIntro(omgeving);
    omgeving.intro->show();
    const int code = QApplication::exec();
    omgeving.sluitAlles();
    // The writer commits what still waits as it goes.
    schrijver.reset();
    opslag.reset();
    // The windows are gone and nothing is left to write: the program ends now.
    // Taking the rest down would keep the process for nothing that lasts:
    // closing the audio device waits for the device (for ever, for a sound
    // server that no longer answers), the synthesizer for its own timer.
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // What is still held is reachable from here; anything else is a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}
