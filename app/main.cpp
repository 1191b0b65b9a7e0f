// SPDX-License-Identifier: GPL-3.0-or-later
// Tuimel: a word tumbles down; type it before it reaches the bottom.

#include "dialogen.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "omgeving.h"
#include "paden.h"
#include "sdlaudio.h"
#include "toeval.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("tuimel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication app(argc, argv);
    // Buttons are drawn in their own background colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Qt's own dialog buttons in Dutch, like everything else the child reads.
    QTranslator qtNl;
    if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNl);

    SdlAudio audio;
    SdlWavSpeler wav(audio);
    QtDialogen dialogen;
    EchtToeval toeval;
    Omgeving omgeving(
        Paden(QCoreApplication::applicationDirPath()), dialogen, wav, toeval,
        [&audio] { return std::make_unique<SdlMidiSpeler>(audio); },
        [&omgeving](int code) {
            // Ending is immediate: the music stops and every window goes at once.
            if (omgeving.muziek)
                omgeving.muziek->MediaPlayer1().stop();
            for (QWidget *w : QApplication::topLevelWidgets())
                w->hide();
            QCoreApplication::exit(code);
        });

    omgeving.intro = new frmIntro(omgeving);
    omgeving.intro->show();
    const int code = QApplication::exec();
    omgeving.sluitAlles();
    return code;
}
