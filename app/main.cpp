// SPDX-License-Identifier: GPL-3.0-or-later
// Tuimel: a word tumbles down; type it before it reaches the bottom.

#include "dialogen.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "klanklader.h"
#include "omgeving.h"
#include "paden.h"
#include "qtschaal.h"
#include "schaalstijl.h"
#include "toeval.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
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

    // What the splash does not need waits until it is on screen.
    omgeving.voorbereiden = [&klank, &qtNl] {
        // Qt's own dialog buttons in Dutch, like everything else the child reads.
        if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtNl);
        klank.voorbereiden();
    };

    omgeving.intro = new frmIntro(omgeving);
    omgeving.intro->show();
    const int code = QApplication::exec();
    omgeving.sluitAlles();
    return code;
}
