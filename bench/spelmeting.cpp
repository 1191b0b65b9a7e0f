// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own figures, each measured on the real code: the game form with its
// thirteen fall timers ticking in a running event loop, its answer box, the help
// scroller's tick, a word list, the score cycle of a right answer, the WAV player,
// the tune reader and what the about screen leaves behind (this one on a real X server).
// "scherm" draws the game form maximised on a real X server (with a window
// manager): the cost of one tick of the fall up to the repaint it causes.
//
//   spelmeting val|toetsen|help|lijst|scores|effect|deuntje|geheugen|info|scherm
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by tabs.
// A figure without a goal of its own (shown beside one that has) gets "-" and "ok".
// Exits with 1 when a measurement could not be made as intended.

#include "dialogen.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frmmuziek.h"
#include "frmtuimel.h"
#include "geluidsbestand.h"
#include "instellingen.h"
#include "klanklader.h"
#include "omgeving.h"
#include "paden.h"
#include "plaatje.h"
#include "schrijver.h"
#include "sdlaudio.h"
#include "speler.h"
#include "toeval.h"
#include "woordlijst.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kProgrammaMap = QStringLiteral(TUIMEL_RUN_DIR);

// Answers every box at once, like a player who presses OK without reading.
class StilleDialogen final : public Dialogen {
public:
    Keuze bericht(QWidget *, const QString &titel, const QString &, Icoon, Knoppen) override
    {
        ++aantal;
        laatsteTitel = titel;
        if (bijBericht)
            bijBericht();
        return Keuze::OK;
    }
    QString vraagTekst(QWidget *, const QString &, const QString &) override { return QStringLiteral("Meter"); }
    // The grown-up's window's questions: the game never asks them.
    std::optional<QString> naam(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> kies(QWidget *, const QString &, const QString &, const QStringList &) override { return {}; }
    bool jaNee(QWidget *, const QString &, const QString &) override { return false; }
    Bewaren bewaren(QWidget *, const QString &, const QString &) override { return Bewaren::Annuleren; }
    void meld(QWidget *, const QString &, const QString &, bool) override {}
    QString openBestand(QWidget *, const QString &, const QString &) override { return {}; }
    QString bewaarBestand(QWidget *, const QString &, const QString &, const QString &) override { return {}; }

    int aantal = 0;
    QString laatsteTitel;
    std::function<void()> bijBericht;
};

class StilleWav final : public WavSpeler {
public:
    void speel(const QByteArray &) override {}
};

class StilleMidi final : public MidiSpeler {
public:
    void zetBestandsnaam(const QString &) override {}
    void zetAfspeelAantal(int) override {}
    int afspeelStatus() override { return Gestopt; }
    void speel() override {}
    void stop() override {}
};

// The game's surroundings with the real files of `map` and silent players.
// Every exercise is recorded, as in the game, in a database of the map's own.
struct Spel {
    explicit Spel(const QString &map)
        : omg(Paden(map), dialogen, wav, toeval, [] { return std::make_unique<StilleMidi>(); }, [](int) {})
        , schrijver(Schrijver::Instellingen(QDir(map).filePath(QStringLiteral("verslag.sqlite")),
                                            QStringLiteral("meting")))
    {
        omg.legVast = [this](const Oefening &o) { schrijver.schrijf(o); };
    }
    frmTuimel &vorm()
    {
        if (!omg.tuimel)
            omg.tuimel = new frmTuimel(omg);
        return *omg.tuimel;
    }

    StilleDialogen dialogen;
    StilleWav wav;
    EchtToeval toeval;
    Omgeving omg;
    Schrijver schrijver;
};

// Records the moment every timer event reaches a watched timer, before its handler runs.
class TikKlok final : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            tikken.push_back(klok.nsecsElapsed());
        return false;
    }
    QElapsedTimer klok;
    std::vector<qint64> tikken;
};

void wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest value with at least p of all values at or below it.
double percentiel(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rang = std::size_t(std::ceil(p * double(v.size())));
    return v[std::max<std::size_t>(rang, 1) - 1];
}

bool goed = true;

// Times each tick of the fall from the moment its timer event is delivered until
// the window's repaint that follows it is done (painted and handed to the
// server). Everything runs on the one thread, so the two meet in notify().
class MetendeApp final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *ontvanger, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && valTimers.contains(ontvanger) && begin < 0)
            begin = klok.nsecsElapsed();
        const bool r = QApplication::notify(ontvanger, event);
        if (event->type() == QEvent::UpdateRequest && begin >= 0 && vensters.contains(ontvanger)) {
            kosten.push_back(double(klok.nsecsElapsed() - begin) / 1e6);
            begin = -1;
        }
        return r;
    }

    QElapsedTimer klok;
    QList<QObject *> valTimers;
    // The form and its platform window: Qt asks either to repaint.
    QList<QObject *> vensters;
    qint64 begin = -1;
    std::vector<double> kosten;
};

void regel(const char *naam, double waarde, int decimalen, const char *eenheid, const QString &doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam, decimalen, waarde, eenheid, qPrintable(doel), ok ? "ok" : "over");
    std::fflush(stdout);
}

void zonderDoel(const char *naam, double waarde, int decimalen, const char *eenheid)
{
    regel(naam, waarde, decimalen, eenheid, QStringLiteral("-"), true);
}

void fout(const QString &tekst)
{
    std::fprintf(stderr, "spelmeting: %s\n", qPrintable(tekst));
    goed = false;
}

// A folder of our own beside the program, so files go to the same disk as the game's.
void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        fout(QStringLiteral("cannot write %1").arg(pad));
}

std::unique_ptr<QTemporaryDir> werkMap()
{
    auto map = std::make_unique<QTemporaryDir>(QDir(kProgrammaMap).filePath(QStringLiteral("../meting-XXXXXX")));
    if (!map->isValid() || !QDir(map->path()).mkpath(QStringLiteral("Data")))
        fout(QStringLiteral("no working folder beside %1").arg(kProgrammaMap));
    // A portable copy, whose top ten stays in its own Data folder.
    schrijf(QDir(map->path()).filePath(Paden::draagbaarMerk()), QByteArray());
    return map;
}

struct TikCijfers {
    double verhouding; // first to last tick, over the nominal time
    double p50, p99, max; // distances between ticks, ms
};

TikCijfers tikCijfers(const std::vector<qint64> &tikken, int interval)
{
    std::vector<double> afstanden;
    for (std::size_t i = 1; i < tikken.size(); ++i)
        afstanden.push_back(double(tikken[i] - tikken[i - 1]) / 1e6);
    const double duur = double(tikken.back() - tikken.front()) / 1e6;
    return {duur / (double(tikken.size() - 1) * interval), percentiel(afstanden, 0.50),
            percentiel(afstanden, 0.99), percentiel(afstanden, 1.0)};
}

constexpr std::size_t kValTikken = 261;

// One whole fall, from "Starten" to the word at the bottom, in a running event loop.
void meetVal(bool snel)
{
    const char *soort = snel ? "fast" : "normal";
    Spel spel(kProgrammaMap);
    frmTuimel &vorm = spel.vorm();
    vorm.instellingen->chkSnelheid->setChecked(snel);
    vorm.ZetBeginstand();
    vorm.showMaximized();
    wacht(300);

    TikKlok klok;
    for (QTimer *t : vorm.tmrWoord)
        t->installEventFilter(&klok);
    QEventLoop lus;
    spel.dialogen.bijBericht = [&lus] { lus.quit(); };
    QTimer::singleShot(30000, &lus, &QEventLoop::quit);
    klok.klok.start();
    vorm.cmdStarten_Click();
    lus.exec();
    vorm.StopTimers();

    if (klok.tikken.size() != kValTikken || spel.dialogen.laatsteTitel != QStringLiteral("OEPS !")) {
        fout(QStringLiteral("%1 fall: %2 ticks, last box \"%3\"")
                 .arg(QLatin1String(soort))
                 .arg(klok.tikken.size())
                 .arg(spel.dialogen.laatsteTitel));
        return;
    }
    const int interval = snel ? 15 : 40;
    const TikCijfers c = tikCijfers(klok.tikken, interval);
    const double grens = interval + 1.5;
    const QByteArray naam = QByteArray(soort);
    regel(("fall_duration_ratio_" + naam).constData(), c.verhouding, 4, "x", QStringLiteral("<=1.002"),
          c.verhouding <= 1.002);
    zonderDoel(("tick_interval_p50_" + naam).constData(), c.p50, 3, "ms");
    regel(("tick_interval_p99_" + naam).constData(), c.p99, 3, "ms", QStringLiteral("<=%1").arg(grens),
          c.p99 <= grens);
    zonderDoel(("tick_interval_max_" + naam).constData(), c.max, 3, "ms");
}

// Qt's own precise timer alone, 261 ticks in the same kind of loop: what this
// machine allows at the moment, printed beside the fall.
void meetQtTimer(bool snel)
{
    const int interval = snel ? 15 : 40;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    TikKlok klok;
    timer.installEventFilter(&klok);
    QEventLoop lus;
    QObject::connect(&timer, &QTimer::timeout, &lus, [&] {
        if (klok.tikken.size() >= kValTikken)
            lus.quit();
    });
    klok.klok.start();
    timer.start();
    lus.exec();
    timer.stop();
    const TikCijfers c = tikCijfers(klok.tikken, interval);
    const QByteArray naam = QByteArray(snel ? "fast" : "normal");
    zonderDoel(("qt_timer_ratio_" + naam).constData(), c.verhouding, 4, "x");
    zonderDoel(("qt_timer_tick_p99_" + naam).constData(), c.p99, 3, "ms");
}

// One key into the answer box while the word falls, up to the word's caption rewritten.
void meetToetsen()
{
    Spel spel(kProgrammaMap);
    frmTuimel &vorm = spel.vorm();
    vorm.showMaximized();
    wacht(300);
    vorm.cmdStarten_Click();
    // The word stays where it is; the timers would only move it between keys.
    vorm.StopTimers();
    const QString woord = vorm.Woord;
    const int lengte = int(std::min<qsizetype>(woord.size(), 12));
    if (lengte == 0 || !vorm.WoordValt) {
        fout(QStringLiteral("no word to type"));
        return;
    }
    auto opnieuw = [&] {
        vorm.Toetsen = 0;
        for (int k = 0; k < 12; ++k)
            vorm.txtLetter[std::size_t(k)] = k < woord.size() ? QString(woord.at(k)) : QString();
        vorm.txtAntwoord->clear();
    };

    constexpr int kAantal = 10000;
    std::vector<double> tijden;
    tijden.reserve(kAantal);
    QElapsedTimer klok;
    klok.start();
    bool gezien = false;
    int k = 0;
    for (int n = 0; n < kAantal; ++n) {
        if (k == lengte) {
            opnieuw();
            k = 0;
            // Let the form paint what was typed, as it would between a child's keys.
            QCoreApplication::processEvents();
        }
        const QChar letter = woord.at(k);
        const int code = int(letter.toUpper().unicode());
        QKeyEvent druk(QEvent::KeyPress, code, Qt::NoModifier, QString(letter));
        QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier, QString(letter));
        const qint64 begin = klok.nsecsElapsed();
        QCoreApplication::sendEvent(vorm.txtAntwoord, &druk);
        tijden.push_back(double(klok.nsecsElapsed() - begin) / 1e3);
        if (!gezien && vorm.lblWoord->text().startsWith(QLatin1Char('-')))
            gezien = true;
        QCoreApplication::sendEvent(vorm.txtAntwoord, &los);
        ++k;
    }
    if (!gezien) {
        fout(QStringLiteral("typed letters never turned into \"-\""));
        return;
    }
    const double m = mediaan(tijden);
    regel("key_handling", m, 1, "us", QStringLiteral("<=50"), m <= 50);
}

// One tick of the help scroller, once the text has come up into the area.
double meetHelpTik(const QString &map, int verwachtRegels)
{
    auto *help = new frmHelp(Paden(map));
    help->show();
    wacht(200);
    if (help->aantalRegels() != verwachtRegels) {
        fout(QStringLiteral("help text of %1 lines read as %2").arg(verwachtRegels).arg(help->aantalRegels()));
        delete help;
        return 0;
    }
    for (int n = 0; n < 300; ++n) {
        help->tmrVeld_Timer();
        QCoreApplication::processEvents();
    }
    std::vector<double> tijden;
    QElapsedTimer klok;
    klok.start();
    for (int n = 0; n < 300; ++n) {
        const qint64 begin = klok.nsecsElapsed();
        help->tmrVeld_Timer();
        tijden.push_back(double(klok.nsecsElapsed() - begin) / 1e6);
        // The frame reaches the screen between ticks.
        QCoreApplication::processEvents();
    }
    delete help;
    return mediaan(tijden);
}

void meetHelp()
{
    QByteArray geleverd;
    {
        QFile f(Paden(kProgrammaMap).data(QStringLiteral("Help.txt")));
        if (!f.open(QIODevice::ReadOnly)) {
            fout(QStringLiteral("no shipped Help.txt beside %1").arg(kProgrammaMap));
            return;
        }
        geleverd = f.readAll();
    }
    const int geleverdRegels = int(geleverd.count("\r\n"));
    const double m1 = meetHelpTik(kProgrammaMap, geleverdRegels);
    regel("help_tick_shipped", m1, 3, "ms", QStringLiteral("<=2"), m1 <= 2);

    auto map = werkMap();
    QByteArray lang;
    for (int i = 1; i <= 3000; ++i)
        lang += "Regel " + QByteArray::number(i) + ": typ het woord voordat het de bodem raakt.\r\n";
    schrijf(QDir(map->path()).filePath(QStringLiteral("Data/Help.txt")), lang);
    const double m2 = meetHelpTik(map->path(), 3000);
    regel("help_tick_3000_lines", m2, 3, "ms", QStringLiteral("<=2"), m2 <= 2);
}

// The word list of 7 letters filled to its capacity, read and drawn from as an exercise does.
void meetLijst()
{
    constexpr int kCapaciteit = 2884;
    auto map = werkMap();
    QByteArray inhoud;
    quint32 zaad = 12345;
    for (int i = 0; i < kCapaciteit; ++i) {
        for (int k = 0; k < 7; ++k) {
            zaad = zaad * 1103515245u + 12345u;
            inhoud += char('a' + (zaad >> 16) % 26);
        }
        inhoud += "\r\n";
    }
    schrijf(QDir(map->path()).filePath(QStringLiteral("Data/woord7.dat")), inhoud);

    const Paden paden(map->path());
    StilleDialogen dialogen;
    EchtToeval toeval;
    WoordLijst lijst(QStringLiteral("woord7.dat"), kCapaciteit);
    std::vector<double> tijden;
    QElapsedTimer klok;
    klok.start();
    qsizetype letters = 0;
    for (int n = 0; n < 1050; ++n) {
        const qint64 begin = klok.nsecsElapsed();
        lijst.LeesWoorden(paden, dialogen, nullptr);
        letters += lijst.KiesWoord(toeval).size();
        if (n >= 50)
            tijden.push_back(double(klok.nsecsElapsed() - begin) / 1e6);
    }
    if (lijst.AantalWoorden != kCapaciteit || dialogen.aantal != 0 || letters != 1050 * 7) {
        fout(QStringLiteral("word list read as %1 words").arg(lijst.AantalWoorden));
        return;
    }
    const double m = mediaan(tijden);
    regel("wordlist_load_pick_2884", m, 3, "ms", QStringLiteral("<=1"), m <= 1);
}

// What a right answer does to the top ten: read, insert, write (atomically), read.
void meetScores()
{
    auto map = werkMap();
    QByteArray begin;
    for (int k = 1; k <= 10; ++k)
        begin += "\"Speler " + QByteArray::number(k) + "\"," + QByteArray::number((11 - k) * 5) + ",1\r\n";
    schrijf(QDir(map->path()).filePath(QStringLiteral("Data/scores1.dat")), begin);

    Spel spel(map->path());
    spel.omg.SpelerNaam = QStringLiteral("Meter");
    frmTuimel &vorm = spel.vorm();
    std::vector<double> tijden;
    QElapsedTimer klok;
    klok.start();
    int score = 100;
    for (int n = 0; n < 220; ++n, ++score) {
        // Every score beats the table, so every cycle inserts and writes.
        vorm.Punten = score;
        vorm.lblScore->setText(QString::number(score));
        const qint64 t = klok.nsecsElapsed();
        vorm.BewaarScore();
        if (n >= 20)
            tijden.push_back(double(klok.nsecsElapsed() - t) / 1e6);
    }
    if (vorm.scoreTabel[0].Score != score - 1 || vorm.scoreTabel[0].Naam != spel.omg.SpelerNaam) {
        fout(QStringLiteral("the top ten did not take the new scores"));
        return;
    }
    const double m = mediaan(tijden);
    regel("score_cycle", m, 3, "ms", QStringLiteral("<=5"), m <= 5);
}

// A WAV of `seconden` seconds: 44.1 kHz, 16 bits, stereo, a soft tone.
QByteArray maakWav(double seconden)
{
    const int rate = 44100;
    const int frames = int(std::lround(seconden * rate));
    const quint32 data = quint32(frames) * 4;
    QByteArray wav;
    auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav += char((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&wav](quint16 v) {
        wav += char(v & 0xff);
        wav += char(v >> 8);
    };
    wav += "RIFF";
    u32(36 + data);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    wav += "data";
    u32(data);
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(std::lround(8000 * std::sin(2 * M_PI * 440.0 * i / rate)));
        u16(quint16(s));
        u16(quint16(s));
    }
    return wav;
}

// The real effect player: how long past the sound's own length it holds the game.
void meetEffect()
{
    SdlAudio audio;
    if (!audio.open()) {
        fout(QStringLiteral("no audio device (is SDL_AUDIODRIVER=dummy set?)"));
        return;
    }
    SdlWavSpeler speler(audio);
    const QByteArray wav = maakWav(0.30);
    speler.speel(wav);
    std::vector<double> tijden;
    QElapsedTimer klok;
    klok.start();
    for (int n = 0; n < 9; ++n) {
        const qint64 begin = klok.nsecsElapsed();
        speler.speel(wav);
        tijden.push_back(double(klok.nsecsElapsed() - begin) / 1e6 - 300.0);
    }
    const double m = mediaan(tijden);
    regel("effect_overhead", m, 1, "ms", QStringLiteral("<=25"), m <= 25);
}

// The heap in use (small blocks and mapped large ones), in MB.
double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// What the parts of the game hold on the heap, measured on the real code in the
// order the game makes them: the synthesizer through the audio module with the
// start-up tune playing, then the game form, split into its pictures, its
// effects and the rest (widgets, word lists, panels).
void meetGeheugen()
{
    const double begin = heapMb();
    KlankLader klank({kProgrammaMap});
    klank.voorbereiden();
    if (!klank.geladen()) {
        fout(QStringLiteral("the audio module did not load (is SDL_AUDIODRIVER=dummy set?)"));
        return;
    }
    const Paden paden(kProgrammaMap);
    frmMuziek muziek(klank.maakMidiSpeler(), paden);
    wacht(500);
    if (muziek.MediaPlayer1().afspeelStatus() != MidiSpeler::Speelt)
        fout(QStringLiteral("the start-up tune does not play"));
    zonderDoel("rss_part_synth_tune_heap", heapMb() - begin, 2, "MB");

    Spel spel(kProgrammaMap);
    const double voorVorm = heapMb();
    frmTuimel &vorm = spel.vorm();
    // A picture is decoded when it is first drawn, and only while it is shown:
    // made ready here as the screen would.
    for (const Plaatje *p : vorm.findChildren<Plaatje *>()) {
        if (!p->isHidden())
            p->beeld();
    }
    const double heleVorm = heapMb() - voorVorm;
    // Each decoded picture once, however many controls show it.
    QSet<qint64> gezien;
    double beelden = 0;
    for (const Plaatje *p : vorm.findChildren<Plaatje *>()) {
        const QPixmap &b = p->gehouden();
        if (!b.isNull() && !gezien.contains(b.cacheKey())) {
            gezien.insert(b.cacheKey());
            beelden += double(b.width()) * b.height() * b.depth() / 8;
        }
    }
    beelden /= 1024.0 * 1024.0;
    const double effecten =
        double(vorm.GeluidBoing.size() + vorm.GeluidGoed.size() + vorm.GeluidFout.size()) / (1024.0 * 1024.0);
    zonderDoel("rss_part_pictures_heap", beelden, 2, "MB");
    zonderDoel("rss_part_effects_heap", effecten, 2, "MB");
    zonderDoel("rss_part_game_form_heap", heleVorm - beelden - effecten, 2, "MB");
}

// A figure of /proc/self/status, in KB.
long statusKb(const char *naam)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray sleutel = QByteArray(naam) + ':';
    for (const QByteArray &r : f.readAll().split('\n')) {
        if (r.startsWith(sleutel))
            return r.mid(sleutel.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
// Resident memory now, and the most since the start or the last reset, in KB.
long vmRss() { return statusKb("VmRSS"); }
long vmHwm() { return statusKb("VmHWM"); }

// The tune reader on the largest tunes it takes in, of the kinds that cost it
// most: a million note-ons a tick apart in one track (it plays), the same over
// 16,000 tracks read side by side (their ticks fall together: refused) and a
// million notes at time 0 (refused). The time of one read, and the memory it
// sets aside beyond what the program held before.
void meetDeuntje()
{
    const auto be32 = [](quint32 w) {
        QByteArray b(4, '\0');
        for (int k = 0; k < 4; ++k)
            b[k] = char((w >> (24 - 8 * k)) & 0xff);
        return b;
    };
    const auto maak = [&be32](int sporen, int noten, char delta) {
        QByteArray spoor;
        for (int i = 0; i < noten; ++i)
            spoor += QByteArray(1, delta) + '\x90' + char(i % 128) + char(100);
        spoor += QByteArray("\x00\xFF\x2F\x00", 4);
        QByteArray b("MThd\0\0\0\x06\0\x01", 10);
        b += char(sporen >> 8);
        b += char(sporen & 0xff);
        b += QByteArray("\0\x60", 2);
        for (int n = 0; n < sporen; ++n)
            b += "MTrk" + be32(quint32(spoor.size())) + spoor;
        return b;
    };
    struct Geval {
        const char *naam;
        int sporen;
        char delta;
        bool speelt;
    };
    const qint64 ruimte = geluidsbestand::MaxMidiGrootte - 64 * 1024;
    const Geval gevallen[] = {
        {"tune_read_4mb_one_track", 1, '\x01', true},
        {"tune_read_4mb_16000_tracks", 16000, '\x01', false},
        {"tune_read_4mb_at_one_moment", 1, '\x00', false},
    };
    auto map = werkMap();
    const auto pad = [&map](const Geval &g) { return QDir(map->path()).filePath(QLatin1String(g.naam) + ".mid"); };
    // Made first and let go, so that only the reading counts.
    for (const Geval &g : gevallen)
        schrijf(pad(g), maak(g.sporen, int((ruimte / g.sporen - 12) / 4), g.delta));
    for (const Geval &g : gevallen) {
        // From here VmHWM counts anew.
        QFile herstel(QStringLiteral("/proc/self/clear_refs"));
        if (!herstel.open(QIODevice::WriteOnly) || herstel.write("5") != 1)
            fout(QStringLiteral("cannot reset the peak of resident memory"));
        herstel.close();
        const long rssVoor = vmRss();
        std::vector<double> tijden;
        for (int n = 0; n < 5; ++n) {
            QElapsedTimer klok;
            klok.start();
            const QByteArray gelezen = geluidsbestand::leesMidi(pad(g));
            tijden.push_back(double(klok.nsecsElapsed()) / 1e6);
            if (gelezen.isEmpty() == g.speelt)
                fout(QStringLiteral("%1: the reader %2 it").arg(QLatin1String(g.naam), g.speelt ? "refused" : "took"));
        }
        const double m = mediaan(tijden);
        regel(g.naam, m, 1, "ms", QStringLiteral("<=300"), m <= 300);
        const double mb = double(vmHwm() - rssVoor) / 1024.0;
        regel((QByteArray(g.naam) + "_peak").constData(), mb, 1, "MB", QStringLiteral("<=24"), mb <= 24);
    }
}

// The about screen opened from the game form and closed by its button, again
// and again: what stays behind after each opening, once the caches have filled.
void meetInfo()
{
    auto map = werkMap();
    Spel spel(map->path());
    frmTuimel &vorm = spel.vorm();
    vorm.showMaximized();
    wacht(200);
    const auto openEnSluit = [&] {
        vorm.imgInfo_Click();
        wacht(20);
        if (!spel.omg.gebruik) {
            fout(QStringLiteral("the about screen did not open"));
            return;
        }
        spel.omg.gebruik->cmdSluit_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wacht(20);
    };
    for (int n = 0; n < 20 && goed; ++n)
        openEnSluit();
    const long voor = vmRss();
    constexpr int kOpeningen = 200;
    for (int n = 0; n < kOpeningen && goed; ++n)
        openEnSluit();
    const long na = vmRss();
    if (spel.omg.gebruik)
        fout(QStringLiteral("the about screen was not deleted"));
    const double perKeer = double(na - voor) / kOpeningen;
    regel("about_screen_kept", perKeer, 1, "KB/opening", QStringLiteral("<=2"), perKeer <= 2);
}

// The fall on the game form drawn maximised on the screen: per tick, the timer
// event up to the repaint done. A tick that comes before the repaint of the one
// before it is timed with that one.
void meetScherm(MetendeApp &app)
{
    Spel spel(kProgrammaMap);
    frmTuimel &vorm = spel.vorm();
    vorm.showMaximized();
    wacht(1500);
    const QSize maat = vorm.size();
    for (QTimer *t : vorm.tmrWoord)
        app.valTimers.append(t);
    app.vensters = {static_cast<QObject *>(&vorm), static_cast<QObject *>(vorm.windowHandle())};
    app.klok.start();
    for (bool snel : {false, true}) {
        vorm.instellingen->chkSnelheid->setChecked(snel);
        vorm.ZetBeginstand();
        wacht(300);
        QEventLoop lus;
        spel.dialogen.bijBericht = [&lus] { lus.quit(); };
        QTimer::singleShot(30000, &lus, &QEventLoop::quit);
        app.begin = -1;
        vorm.cmdStarten_Click();
        lus.exec();
        vorm.StopTimers();
        app.begin = -1;
    }
    // Named after the screen, as the game form fills it.
    const QSize scherm = vorm.screen()->geometry().size();
    const auto naam = [&scherm](const char *wat) {
        return QByteArray(wat) + '_' + QByteArray::number(scherm.width()) + 'x' + QByteArray::number(scherm.height());
    };
    if (app.kosten.size() < 400) {
        fout(QStringLiteral("%1 repaints timed over two falls").arg(app.kosten.size()));
        return;
    }
    const double p99 = percentiel(app.kosten, 0.99);
    std::fprintf(stderr, "spelmeting: the game form at %dx%d, scale %.4f, %zu ticks timed\n", maat.width(),
                 maat.height(), vorm.schaal().factor(), app.kosten.size());
    regel(naam("tick_cost_p99").constData(), p99, 3, "ms", QStringLiteral("<=4"), p99 <= 4);
    zonderDoel(naam("tick_cost_p50").constData(), percentiel(app.kosten, 0.5), 3, "ms");
}

} // namespace

int main(int argc, char *argv[])
{
    MetendeApp app(argc, argv);
    const QString wat = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (wat == QStringLiteral("val")) {
        meetVal(false);
        meetQtTimer(false);
        meetVal(true);
        meetQtTimer(true);
    } else if (wat == QStringLiteral("toetsen")) {
        meetToetsen();
    } else if (wat == QStringLiteral("help")) {
        meetHelp();
    } else if (wat == QStringLiteral("lijst")) {
        meetLijst();
    } else if (wat == QStringLiteral("scores")) {
        meetScores();
    } else if (wat == QStringLiteral("effect")) {
        meetEffect();
    } else if (wat == QStringLiteral("deuntje")) {
        meetDeuntje();
    } else if (wat == QStringLiteral("geheugen")) {
        meetGeheugen();
    } else if (wat == QStringLiteral("info")) {
        meetInfo();
    } else if (wat == QStringLiteral("scherm")) {
        meetScherm(app);
    } else {
        std::fprintf(stderr, "usage: spelmeting val|toetsen|help|lijst|scores|effect|deuntje|geheugen|info|scherm\n");
        return 2;
    }
    return goed ? 0 : 1;
}
