// SPDX-License-Identifier: GPL-3.0-or-later
// Tuimel – eigen woorden: the grown-up's window beside the game.

#include "beheervenster.h"
#include "opslag.h"
#include "qtschaal.h"
#include "schaalstijl.h"
#include "vragen.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char *argv[])
{
    begrensQtSchaal();
    // The game's name: the same data folder (~/.local/share/tuimel) as the game.
    QApplication::setApplicationName(QStringLiteral("tuimel"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("nl.tuimel.tuimel.beheer"));
    QApplication app(argc, argv);
    QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("nl.tuimel.tuimel")));

    // Qt's own dialog buttons and file dialog in Dutch, as the game has them.
    QTranslator qtNl;
    if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNl);

    QtVragen vragen;
    beheer::BeheerVenster venster(Opslag(Opslag::uitOmgeving()), vragen);
    venster.show();
    return QApplication::exec();
}
