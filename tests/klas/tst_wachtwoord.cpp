// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's password: the hash is PBKDF2-HMAC-SHA-256 (checked against a
// value worked out elsewhere), salted afresh each time, its line read back and
// a wrong password refused; lines that cannot be used; which tuimel.conf is
// read (the system's only, and only one this user cannot change) and what
// the window then does; the growing pause after wrong passwords; and the
// administrator's command that makes the line.

#include "klashulp.h"
#include "logvanger.h"
#include "wachtwoord.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace klas::wachtwoord;

namespace {
// The fixtures' files count as the administrator's when named here.
std::function<bool(const QString &, QString *)> vertrouwdAls(const QStringList &goed)
{
    // The list is captured by value, because the returned function outlives the call that made it.
    return [goed](const QString &pad, QString *reden) {
        if (goed.contains(pad))
            return true;
        // The caller may pass no place for the reason.
        if (reden)
            *reden = QStringLiteral("this user may write it");
        return false;
    };
}
} // namespace

class tst_Wachtwoord : public QObject {
    Q_OBJECT

private slots:
    void init();

    void deSleutelIsPbkdf2MetSha256();
    void eenRegelKloptAlleenMetZijnWachtwoord();
    void onbruikbareWaarden_data();
    void onbruikbareWaarden();
    void gelijkVergelijktAlleBytes_data();
    void gelijkVergelijktAlleBytes();
    void welkBestandTelt_data();
    void welkBestandTelt();
    void deDeurVanHetVenster_data();
    void deDeurVanHetVenster();
    void alleenWatDezeGebruikerNietKanVeranderen_data();
    void alleenWatDezeGebruikerNietKanVeranderen();
    void eenAlleenLeesbaarBestandVanDeGebruikerZelfTeltNiet();
    void systeemBestandenZonderDeGebruikerEnAltijdEtcXdg();
    void pauzeGroeitNaElkFoutWachtwoord_data();
    void pauzeGroeitNaElkFoutWachtwoord();
    void deOpdrachtMaaktDeRegel();

private:
    std::unique_ptr<QTemporaryDir> m_map;
};

void tst_Wachtwoord::init()
{
    // Made before each test and each row, so a tuimel.conf from one row is gone in the next.
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
}

void tst_Wachtwoord::deSleutelIsPbkdf2MetSha256()
{
    // Python's hashlib.pbkdf2_hmac("sha256", b"geheim", b"x" * 16, 100000, 32).
    const QByteArray verwacht = QByteArray::fromHex("da034acf0ebfba3584e9e1f473fe5a541a52e4c2366826bcfda398d88dfa1f98");
    const QByteArray zout(16, 'x');
    // The value has four parts between dollar signs: the method, the rounds, and the salt and key
    // in base64.
    const QString waarde = QStringLiteral("pbkdf2-sha256$100000$") + QString::fromLatin1(zout.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(verwacht.toBase64());
    const auto hash = leesWaarde(waarde);
    // Stops the test here when the value was not accepted, before the result is dereferenced
    // below.
    QVERIFY(hash);
    // Shows only that the key was read properly; the klopt() call after it derives the key again
    // and so checks the hash itself.
    QCOMPARE(hash->sleutel, verwacht);
    QVERIFY(klopt(*hash, QStringLiteral("geheim")));
    QVERIFY(!klopt(*hash, QStringLiteral("Geheim")));
}

void tst_Wachtwoord::eenRegelKloptAlleenMetZijnWachtwoord()
{
    const QString wachtwoord = QStringLiteral("juf Zoë en de drie beren");
    const QString regel = maakRegel(wachtwoord);
    QVERIFY(regel.startsWith(QStringLiteral("wachtwoord=pbkdf2-sha256$600000$")));
    QVERIFY2(!regel.contains(QStringLiteral("beren")), "the password itself is not in the line");
    // Skips "wachtwoord=", the key's 10 characters and the equals sign, since leesWaarde() takes
    // only what comes after it.
    const auto hash = leesWaarde(regel.sliced(Sleutel.size() + 1));
    QVERIFY(hash);
    QCOMPARE(hash->iteraties, Iteraties);
    QCOMPARE(hash->zout.size(), ZoutBytes);
    QVERIFY(klopt(*hash, wachtwoord));
    // Typed with e and an accent, as some keyboards send it.
    QVERIFY(klopt(*hash, QStringLiteral("juf Zoe\u0308 en de drie beren")));
    // A space at the end counts: the password is not trimmed, unlike a child's name.
    QVERIFY(!klopt(*hash, QStringLiteral("juf Zoë en de drie beren ")));
    QVERIFY(!klopt(*hash, QString()));
    // Longer than MaxLengte by the whole password, so it is refused whatever it starts with.
    QVERIFY(!klopt(*hash, wachtwoord + QString(MaxLengte, QLatin1Char('x'))));

    // The same password twice: a fresh salt, another key.
    const auto ander = leesWaarde(maakWaarde(wachtwoord, MinIteraties));
    QVERIFY(ander);
    QVERIFY(ander->zout != hash->zout);
    QVERIFY(ander->sleutel != hash->sleutel);
    QVERIFY(klopt(*ander, wachtwoord));
}

void tst_Wachtwoord::onbruikbareWaarden_data()
{
    QTest::addColumn<QString>("waarde");
    // A salt and a key of the right sizes, so that each row built from them is wrong in one part
    // only.
    const QString zout = QString::fromLatin1(QByteArray(16, 's').toBase64());
    const QString sleutel = QString::fromLatin1(QByteArray(32, 'k').toBase64());
    QTest::newRow("the password in the clear") << "geheim";
    QTest::newRow("another hash") << "sha256$100000$" + zout + "$" + sleutel;
    QTest::newRow("too few rounds") << "pbkdf2-sha256$1000$" + zout + "$" + sleutel;
    // Still fits a signed 32-bit integer, so it is refused for its size and not because it cannot
    // be read. Checking one password with it would keep the window busy for very long.
    QTest::newRow("too many rounds to check") << "pbkdf2-sha256$2000000000$" + zout + "$" + sleutel;
    QTest::newRow("rounds that are no number") << "pbkdf2-sha256$veel$" + zout + "$" + sleutel;
    QTest::newRow("a short salt") << "pbkdf2-sha256$100000$" + QString::fromLatin1(QByteArray(8, 's').toBase64()) + "$" + sleutel;
    QTest::newRow("a short key") << "pbkdf2-sha256$100000$" + zout + "$" + QString::fromLatin1(QByteArray(16, 'k').toBase64());
    QTest::newRow("no base64") << "pbkdf2-sha256$100000$" + zout + "$!!!!";
    // Each of the four parts is good here; the fifth alone makes it unusable.
    QTest::newRow("a part more") << "pbkdf2-sha256$100000$" + zout + "$" + sleutel + "$x";
}

void tst_Wachtwoord::onbruikbareWaarden()
{
    QFETCH(QString, waarde);
    QString reden;
    QVERIFY(!leesWaarde(waarde, &reden));
    QVERIFY(!reden.isEmpty());
    // The value may be a password someone typed in the clear, as in the first row, and a reason
    // can end up in a log.
    QVERIFY2(!reden.contains(waarde), "the value is not repeated");
}

void tst_Wachtwoord::gelijkVergelijktAlleBytes_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("gelijk");
    QTest::newRow("equal") << QByteArray("abcdef") << QByteArray("abcdef") << true;
    QTest::newRow("the first byte") << QByteArray("xbcdef") << QByteArray("abcdef") << false;
    // The letters f and g are 66 and 67 in hex, so they differ in the lowest bit only.
    QTest::newRow("the last byte, one bit") << QByteArray("abcdeg") << QByteArray("abcdef") << false;
    // Equal as far as the shorter one goes, so the lengths have to be compared too.
    QTest::newRow("a prefix") << QByteArray("abc") << QByteArray("abcdef") << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
}

void tst_Wachtwoord::gelijkVergelijktAlleBytes()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, gelijk);
    // Written in full because the fetched variable `gelijk` hides the function of that name.
    QCOMPARE(klas::wachtwoord::gelijk(a, b), gelijk);
}

void tst_Wachtwoord::welkBestandTelt_data()
{
    QTest::addColumn<QByteArray>("eerste");  // the first system file
    QTest::addColumn<bool>("eersteGoed");    // ... counts as the administrator's
    QTest::addColumn<QByteArray>("tweede");  // the second, always the administrator's
    QTest::addColumn<int>("staat");          // Toegang::Staat
    QTest::addColumn<int>("welke");          // 0: none, 1 or 2: the file it came from
    QTest::addColumn<int>("waarschuwingen");

    // A usable line for the password "een", with the fewest rounds since several rows check it.
    // The rows without a [General] header show that a key above any section counts the same.
    const QByteArray goed = "[General]\nwachtwoord=" + maakWaarde(QStringLiteral("een"), MinIteraties).toLatin1() + "\n";
    const int geen = int(Toegang::Staat::Geen), gezet = int(Toegang::Staat::Gezet),
              onbruikbaar = int(Toegang::Staat::Onbruikbaar);
    // Empty content means the file is not made at all.
    QTest::newRow("no file") << QByteArray() << true << QByteArray() << geen << 0 << 0;
    QTest::newRow("files without the key") << QByteArray("klasmap=/srv/k\n") << true << QByteArray("muziek=uit\n") << geen << 0 << 0;
    QTest::newRow("the first holding it") << goed << true << QByteArray("wachtwoord=\n") << gezet << 1 << 0;
    // The first file holding the key decides, even with nothing in it: an administrator can switch
    // the password off there, and the hash in the second file is not looked at.
    QTest::newRow("an empty value: none, over a later one") << QByteArray("wachtwoord=\n") << true << goed << geen << 1 << 0;
    // The second file has no key, so nothing is set; the one warning is about the file passed
    // over.
    QTest::newRow("a file this user may change is passed over, told")
        << goed << false << QByteArray("muziek=uit\n") << geen << 0 << 1;
    QTest::newRow("... and the next one holding it counts") << goed << false << goed << gezet << 2 << 1;
    // An unusable value ends the search as well. Going on to the good hash in the second file
    // would hide the mistake.
    QTest::newRow("a value that is no hash keeps the window shut")
        << QByteArray("wachtwoord=geheim\n") << true << goed << onbruikbaar << 1 << 1;
    QTest::newRow("in another section it is not the password")
        << QByteArray("[oud]\nwachtwoord=geheim\n") << true << QByteArray() << geen << 0 << 0;
}

void tst_Wachtwoord::welkBestandTelt()
{
    QFETCH(QByteArray, eerste);
    QFETCH(bool, eersteGoed);
    QFETCH(QByteArray, tweede);
    QFETCH(int, staat);
    QFETCH(int, welke);
    QFETCH(int, waarschuwingen);
    const QDir d(m_map->path());
    const QStringList bestanden{d.filePath(QStringLiteral("een/tuimel/tuimel.conf")), d.filePath(QStringLiteral("twee/tuimel/tuimel.conf"))};
    if (!eerste.isEmpty())
        QVERIFY(klashulp::maakBestand(bestanden[0], eerste));
    if (!tweede.isEmpty())
        QVERIFY(klashulp::maakBestand(bestanden[1], tweede));
    // The second file counts as the administrator's in every row; only the first one's standing
    // varies.
    const QStringList goed = eersteGoed ? bestanden : QStringList{bestanden[1]};

    Logvanger log("tuimel.klas");
    // The judgement is handed in, since files in the test's folder belong to whoever runs it and
    // the real one would turn them down.
    const Toegang toegang = lees(bestanden, vertrouwdAls(goed));
    QCOMPARE(int(toegang.staat), staat);
    // The table counts files from 1, so 2 means bestanden[1]; 0 stands for an empty path.
    QCOMPARE(toegang.bestand, welke ? bestanden[welke - 1] : QString());
    QCOMPARE(log.waarschuwingen.size(), waarschuwingen);
    // Warnings may name the file but must show neither a hash nor the password typed in the clear.
    for (const QString &w : log.waarschuwingen)
        QVERIFY2(!w.contains(QStringLiteral("pbkdf2")) && !w.contains(QStringLiteral("geheim")), qPrintable(w));
    if (toegang.staat == Toegang::Staat::Gezet)
        QVERIFY(klopt(toegang.hash, QStringLiteral("een")));
}

void tst_Wachtwoord::deDeurVanHetVenster_data()
{
    QTest::addColumn<bool>("klasMap");
    QTest::addColumn<int>("staat");
    QTest::addColumn<int>("deur");
    // The password guards the class folder; without one the window opens whatever the line says.
    QTest::newRow("no class folder, a password") << false << int(Toegang::Staat::Gezet) << int(Deur::Open);
    QTest::newRow("no class folder, an unusable line") << false << int(Toegang::Staat::Onbruikbaar) << int(Deur::Open);
    QTest::newRow("a class folder, no password") << true << int(Toegang::Staat::Geen) << int(Deur::Open);
    QTest::newRow("a class folder and a password") << true << int(Toegang::Staat::Gezet) << int(Deur::Wachtwoord);
    // Shut and not open: a spoilt line must not have the effect of no password.
    QTest::newRow("a class folder, an unusable line") << true << int(Toegang::Staat::Onbruikbaar) << int(Deur::Dicht);
}

void tst_Wachtwoord::deDeurVanHetVenster()
{
    QFETCH(bool, klasMap);
    QFETCH(int, staat);
    QFETCH(int, deur);
    Toegang toegang;
    toegang.staat = Toegang::Staat(staat);
    // Only the state is filled in, which is all these rows vary. The full name is needed because
    // the local `deur` hides the function.
    QCOMPARE(int(klas::wachtwoord::deur(klasMap, toegang)), deur);
}

void tst_Wachtwoord::alleenWatDezeGebruikerNietKanVeranderen_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("alsGebruiker"); // as anyone but root
    // False in every row, since root can change each of these files.
    QTest::addColumn<bool>("alsRoot");
    // Root's own files, in root's folders: an ordinary user can change neither.
    QTest::newRow("a system file") << "/etc/passwd" << true << false;
    // The file it points to would count, but the link lies where this user can replace it.
    QTest::newRow("a link to it from a folder of this user's") << "koppeling" << false << false;
    // The owner can give the write permission back, so a read-only mode proves nothing.
    QTest::newRow("this user's own file, even read-only") << "eigen" << false << false;
    QTest::newRow("a folder") << "/etc" << false << false;
    QTest::newRow("nothing") << "/etc/tuimel-bestaat-niet.conf" << false << false;
}

void tst_Wachtwoord::alleenWatDezeGebruikerNietKanVeranderen()
{
    QFETCH(QString, soort);
    QFETCH(bool, alsGebruiker);
    QFETCH(bool, alsRoot);
    const QDir d(m_map->path());
    QString pad = soort;
#ifdef Q_OS_WIN
    // Windows's own folder and files in place of /etc's; root's part is an administrator's.
    if (soort == u"/etc/passwd")
        QSKIP("whether this user may write Windows's own files depends on who runs the test (under Wine: an administrator)");
    // Making a link may need rights the user lacks there, so the row is skipped with the helper's
    // reason.
    if (soort == u"koppeling")
        QSKIP(klashulp::nietTeMaken(klashulp::Vreemd::Koppeling));
    // "/etc" becomes "C:/Windows", and the missing file becomes a missing file in that folder.
    pad.replace(QStringLiteral("/etc"), QStringLiteral("C:/Windows"));
    const bool root = false;
#else
    // Picks which of the two columns holds for whoever runs the test.
    const bool root = ::getuid() == 0;
#endif
    if (soort == u"koppeling") {
        pad = d.filePath(QStringLiteral("tuimel.conf"));
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), pad));
    } else if (soort == u"eigen") {
        pad = d.filePath(QStringLiteral("tuimel.conf"));
        QVERIFY(klashulp::maakBestand(pad, "wachtwoord=\n"));
        QVERIFY(QFile::setPermissions(pad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    QString reden;
    QCOMPARE(vertrouwd(pad, &reden), root ? alsRoot : alsGebruiker);
    // A reason is given exactly when the file does not count.
    QCOMPARE(reden.isEmpty(), root ? alsRoot : alsGebruiker);
}

void tst_Wachtwoord::eenAlleenLeesbaarBestandVanDeGebruikerZelfTeltNiet()
{
    // A file given to the teacher in a folder only root may change: she cannot
    // write it, but she may make it writable. Only root can lay this out.
#ifdef Q_OS_WIN
    QSKIP("another user's file is laid out with POSIX's owners");
#else
    if (::getuid() != 0)
        QSKIP("root lays out another user's file in root's folder");
    const QDir d(m_map->path());
    // A QTemporaryDir is open to its owner only. Mode 755 lets the other users below reach the
    // file, while root alone can change the folder.
    QVERIFY(QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString pad = d.filePath(QStringLiteral("tuimel.conf"));
    QVERIFY(klashulp::maakBestand(pad, "wachtwoord=\n"));
    // From here the file is the other user's; root may still set its mode on the next line.
    QVERIFY(::chown(QFile::encodeName(pad).constData(), 65534, 65534) == 0);
    QVERIFY(QFile::setPermissions(pad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Asks vertrouwd() as another user, in a child process, because a process that gives up root
    // cannot take it back for the rest of the tests.
    const auto alsGebruiker = [&pad](uid_t wie) {
        const pid_t kind = ::fork();
        // The child answers by its exit code: 1 when the file counts, 0 when it does not, 2 when
        // it could not change user. It leaves by _exit(), so no destructor runs and the folder the
        // parent still uses is not removed.
        if (kind == 0) {
            // The group goes first: after setuid() the process no longer has the right to change
            // it.
            const bool ok = ::setgid(65534) == 0 && ::setuid(wie) == 0;
            ::_exit(!ok ? 2 : vertrouwd(pad) ? 1 : 0);
        }
        int status = -1;
        ::waitpid(kind, &status, 0);
        // A child ended by a signal gives -1, which matches neither expected answer.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    QCOMPARE(alsGebruiker(65534), 0); // her own file
    QCOMPARE(alsGebruiker(65533), 1); // anyone else may not change it
#endif
}

void tst_Wachtwoord::systeemBestandenZonderDeGebruikerEnAltijdEtcXdg()
{
#ifdef Q_OS_WIN
    // ProgramData's, never the user's own (LocalAppData).
    const QStringList bestanden = systeemConfBestanden();
    QVERIFY2(bestanden.contains(QStringLiteral("C:/ProgramData/tuimel/tuimel.conf")), qPrintable(bestanden.join(',')));
    const QString eigen = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // No path may begin with the user's own configuration folder; case is ignored, as Windows
    // ignores it in paths.
    for (const QString &b : bestanden)
        QVERIFY2(!b.startsWith(eigen, Qt::CaseInsensitive), qPrintable(b));
    return;
#endif
    const QDir d(m_map->path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(d.filePath(QStringLiteral("config"))));
    // The user's own folder is named among the system's as well. It must be dropped from the list,
    // and /etc/xdg must be added although the variable does not name it.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(d.filePath(QStringLiteral("school")) + QLatin1Char(':') + d.filePath(QStringLiteral("config"))));
    QCOMPARE(systeemConfBestanden(),
             (QStringList{d.filePath(QStringLiteral("school/tuimel/tuimel.conf")), QStringLiteral("/etc/xdg/tuimel/tuimel.conf")}));
    // A user who names /etc/xdg as their own folder does not take it out.
    qputenv("XDG_CONFIG_HOME", "/etc/xdg");
    // Names another folder only, so /etc/xdg can come from nowhere but the rule that it is always
    // there.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(d.filePath(QStringLiteral("leeg"))));
    QVERIFY(systeemConfBestanden().contains(QStringLiteral("/etc/xdg/tuimel/tuimel.conf")));
    // The environment belongs to the whole process and is passed on to the command started by the
    // last test.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
}

void tst_Wachtwoord::pauzeGroeitNaElkFoutWachtwoord_data()
{
    // Each step: a wrong password at `op` ms; then, at `daarna`, the wait.
    QTest::addColumn<QList<qint64>>("fouten");
    QTest::addColumn<qint64>("daarna");
    QTest::addColumn<qint64>("wacht");
    QTest::newRow("none") << QList<qint64>{} << qint64(5) << qint64(0);
    // The pause starts at the last mistake: 1 s after the first, doubled by each one after it.
    QTest::newRow("one: 1 s") << QList<qint64>{1000} << qint64(1000) << qint64(1000);
    // The pause runs until 1000 + 1000 = 2000, so at 1500 there are 500 ms left.
    QTest::newRow("one, half a second later") << QList<qint64>{1000} << qint64(1500) << qint64(500);
    QTest::newRow("one, waited out") << QList<qint64>{1000} << qint64(2000) << qint64(0);
    QTest::newRow("two: 2 s") << QList<qint64>{0, 1000} << qint64(1000) << qint64(2000);
    // Each mistake comes just as the pause before it ends: 0 + 1000, 1000 + 2000, 3000 + 4000. The
    // fourth, at 7000, then costs 8 s.
    QTest::newRow("four: 8 s") << QList<qint64>{0, 1000, 3000, 7000} << qint64(7000) << qint64(8000);
    QTest::newRow("five: 16 s") << QList<qint64>{0, 1000, 3000, 7000, 15000} << qint64(15000) << qint64(16000);
    // Doubling would give 32 s; the bound makes it 30.
    QTest::newRow("six: at most 30 s") << QList<qint64>{0, 1000, 3000, 7000, 15000, 31000} << qint64(31000) << qint64(30000);
    // The start is beyond 32 bits, and only the difference may count: 1000 - 250 = 750.
    QTest::newRow("a clock that starts high") << QList<qint64>{9000000000} << qint64(9000000250) << qint64(750);
}

void tst_Wachtwoord::pauzeGroeitNaElkFoutWachtwoord()
{
    QFETCH(QList<qint64>, fouten);
    QFETCH(qint64, daarna);
    QFETCH(qint64, wacht);
    Vertraging v;
    for (const qint64 op : fouten)
        v.fout(op);
    QCOMPARE(v.fouten(), int(fouten.size()));
    QCOMPARE(v.wacht(daarna), wacht);
    // Doubling a thousand times would overflow 64 bits, so the bound has to hold without working
    // that number out.
    QCOMPARE(Vertraging::pauzeNa(1000), qint64(30000));
}

void tst_Wachtwoord::deOpdrachtMaaktDeRegel()
{
    QProcess p;
    // The path of the command comes from the build, as a macro.
    p.start(QStringLiteral(TUIMEL_BEHEER), {QStringLiteral("--wachtwoord")});
    QVERIFY(p.waitForStarted());
    p.write("juf Zoë\n");
    // Ends the command's input, so it cannot go on waiting for more.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString uit = QString::fromUtf8(p.readAllStandardOutput());
    // Standard output holds the one line and nothing else, so it can be sent straight into a file.
    QVERIFY2(uit.endsWith(QLatin1Char('\n')) && uit.count(QLatin1Char('\n')) == 1, qPrintable(uit));
    QVERIFY(uit.startsWith(Sleutel + QLatin1Char('=')));
    const auto hash = leesWaarde(uit.trimmed().sliced(Sleutel.size() + 1));
    QVERIFY(hash);
    // The line end sent after the password is not part of it.
    QVERIFY(klopt(*hash, QStringLiteral("juf Zoë")));
    // Where the line belongs is told on standard error, apart from the line itself.
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("/etc/xdg/tuimel/tuimel.conf")));

    // No password: nothing made.
    p.start(QStringLiteral(TUIMEL_BEHEER), {QStringLiteral("--wachtwoord")});
    QVERIFY(p.waitForStarted());
    // Closed with nothing written, so the command meets the end of its input at once.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // Nothing on standard output either, so a failed run cannot leave half a line in a file.
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_Wachtwoord)
#include "tst_wachtwoord.moc"
