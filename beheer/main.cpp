// SPDX-License-Identifier: GPL-3.0-or-later
// Tuimel – eigen woorden: the grown-up's window beside the game.

#include "beheervenster.h"
#include "database.h"
#include "dialogen.h"
#include "opslag.h"
#include "paden.h"
#include "qtschaal.h"
#include "schaalstijl.h"
#include "wachtwoorddeur.h"
#include "wachtwoordopdracht.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

namespace {
// `tuimel-beheer --wachtwoord`: the administrator's password line, made at the
// terminal, without a window (and so without a screen).
bool isWachtwoordOpdracht(int argc, char *argv[])
{
    return argc == 2 && qstrcmp(argv[1], "--wachtwoord") == 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (isWachtwoordOpdracht(argc, argv))
        return klas::wachtwoord::opdracht();
    // A file-size limit makes a write (a list, the export) fail like a full disk, not end the window.
    verslag::negeerBestandsGrens();
    begrensQtSchaal();
    // The game's name: the same data folder (~/.local/share/tuimel) as the game.
    QApplication::setApplicationName(QStringLiteral("tuimel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("nl.tuimel.tuimel.beheer"));
    QApplication app(argc, argv);
    QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));

    QtDialogen dialogen;
    const Opslag::Bron bron = Opslag::uitOmgeving();
    // With a class folder and a teacher's password, nothing of the window before it.
    if (!beheer::doorDeDeur(bron, dialogen))
        return 1;
    beheer::BeheerVenster venster(Opslag(bron), dialogen);
    // The game's top ten where the game beside this program keeps it (a portable copy's too).
    venster.zetTopTien(Paden(QCoreApplication::applicationDirPath()).scoresBestand());
    venster.show();

    // What the first sight of the window does not need waits until it is there:
    // Qt's own dialog buttons and file dialog in Dutch (as the game has them),
    // and the game's icon from the icon theme.
    QTranslator qtNl;
    QTimer::singleShot(0, &venster, [&qtNl, &venster] {
        if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtNl);
        venster.setWindowIcon(QIcon::fromTheme(QStringLiteral("nl.tuimel.tuimel")));
    });
    return QApplication::exec();
}
