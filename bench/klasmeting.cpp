// SPDX-License-Identifier: GPL-3.0-or-later
// The class's figures, on the real code: the teacher's password checked at the
// iteration count a new line gets (what the window waits for a right password,
// and what each guess at a copied line costs), median of 5; and the class's
// settings read as the game reads them at its start (klas.ini in a class
// folder and two tuimel.conf files on the local disk), median of 1000.
//
//   klasmeting
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by tabs.

#include "instellingen.h"
#include "wachtwoord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void regel(const char *naam, double waarde, int decimalen, const char *eenheid, const char *doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam, decimalen, waarde, eenheid, doel, ok ? "ok" : "over");
    std::fflush(stdout);
}

bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    namespace ww = klas::wachtwoord;

    const auto hash = ww::leesWaarde(ww::maakWaarde(QStringLiteral("meetwachtwoord")));
    if (!hash)
        return 1;
    std::vector<double> controle;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        if (!ww::klopt(*hash, QStringLiteral("meetwachtwoord")))
            return 1;
        controle.push_back(double(klok.nsecsElapsed()) / 1e6);
    }
    const double ms = mediaan(controle);
    regel("password_check", ms, 0, "ms", "<=1000", ms <= 1000);

    QTemporaryDir map;
    if (!map.isValid())
        return 1;
    const QDir d(map.path());
    klas::Plaatsen plaatsen;
    plaatsen.map = d.filePath(QStringLiteral("klas"));
    plaatsen.inKlasmap = true;
    plaatsen.confBestanden = {d.filePath(QStringLiteral("config/tuimel/tuimel.conf")),
                              d.filePath(QStringLiteral("etc-xdg/tuimel/tuimel.conf"))};
    if (!schrijf(plaatsen.instellingenBestand(), "[General]\nmuziek=uit\noefeningen=alle\nweeklijst=eigen:Week 3\n")
        || !schrijf(plaatsen.confBestanden[1], "[General]\nklasmap=/srv/klas\ngeluid=uit\nsnel=aan\n"))
        return 1;
    std::vector<double> lezen;
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer klok;
        klok.start();
        const klas::Instellingen samen = klas::lees(plaatsen).samen();
        lezen.push_back(double(klok.nsecsElapsed()) / 1e3);
        if (!samen.muziek || *samen.muziek)
            return 1;
    }
    const double us = mediaan(lezen);
    regel("class_settings_read", us, 0, "us", "<=1000", us <= 1000);
    return 0;
}
