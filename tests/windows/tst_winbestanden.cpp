// SPDX-License-Identifier: GPL-3.0-or-later
// What the readers and writers of a class folder do on Windows with whatever
// someone put in a file's place: a reparse point (a junction or a symbolic
// link), a device name, a folder, a pipe. Each is refused, never followed or
// waited on; a real file is read and written. (Built for Windows only.)
//
// A junction is made as any user may make one (FSCTL_SET_REPARSE_POINT). Wine
// makes none: there a link of Linux's own, made by Linux's ln through Wine,
// stands in for one. Wine shows such a link to a folder as a reparse point,
// but a link to a file as the file itself; named pipes in a folder exist only
// there.

#include "database.h"
#include "klasbestand.h"
#include "veiligbestand.h"
#include "bewaren.h"
#include "vfs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <windows.h>
#include <winioctl.h>

namespace {

std::wstring breed(const QString &pad)
{
    return QDir::toNativeSeparators(pad).toStdWString();
}

bool isReparsePunt(const QString &pad)
{
    const DWORD a = GetFileAttributesW(breed(pad).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A junction at `pad` to the folder `doel`, as `mklink /j` makes one.
bool maakJunction(const QString &doel, const QString &pad)
{
    if (!CreateDirectoryW(breed(pad).c_str(), nullptr))
        return false;
    const HANDLE h = CreateFileW(breed(pad).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return RemoveDirectoryW(breed(pad).c_str()) && false;
    const std::wstring naar = L"\\??\\" + breed(QDir(doel).absolutePath());
    const USHORT bytes = USHORT(naar.size() * sizeof(wchar_t));
    // REPARSE_DATA_BUFFER's mount point form (ntifs.h), which MinGW's headers lack.
    struct Kop {
        DWORD tag;
        USHORT lengte, gereserveerd;
        USHORT naamVan, naamLengte, toonVan, toonLengte;
    };
    std::string buffer(sizeof(Kop) + bytes + 2 * sizeof(wchar_t), '\0');
    Kop kop{IO_REPARSE_TAG_MOUNT_POINT, USHORT(buffer.size() - 8), 0, 0, bytes, USHORT(bytes + sizeof(wchar_t)), 0};
    std::memcpy(buffer.data(), &kop, sizeof kop);
    std::memcpy(buffer.data() + sizeof kop, naar.c_str(), bytes);
    DWORD n = 0;
    const bool ok = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(), DWORD(buffer.size()), nullptr, 0, &n,
                                    nullptr);
    CloseHandle(h);
    if (!ok)
        RemoveDirectoryW(breed(pad).c_str());
    return ok && isReparsePunt(pad);
}

// Runs one of Linux's own programs, which only Wine can (false elsewhere).
// Wine does not wait for its end: the caller waits for what it does (klaar).
bool linux(const QString &programma, const QString &opdracht, const std::function<bool()> &klaar)
{
    if (!QFile::exists(programma))
        return false;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring regel = opdracht.toStdWString();
    if (!CreateProcessW(breed(programma).c_str(), regel.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    QDeadlineTimer genoeg(30000);
    while (!klaar() && !genoeg.hasExpired())
        QThread::msleep(10);
    return klaar();
}

// The path as Linux sees it, through Wine's own call (empty elsewhere).
QString alsLinuxPad(const QString &pad)
{
    using Vertaal = char *(__cdecl *)(const wchar_t *);
    const auto vertaal = reinterpret_cast<Vertaal>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!vertaal)
        return {};
    char *uit = vertaal(breed(QDir(pad).absolutePath()).c_str());
    if (!uit)
        return {};
    const QString linuxPad = QString::fromUtf8(uit);
    HeapFree(GetProcessHeap(), 0, uit);
    return linuxPad;
}

} // namespace

class tst_WinBestanden : public QObject {
    Q_OBJECT
    QTemporaryDir m_map;
    QString m_elders; // a folder and a file outside, which nothing may reach
    std::unique_ptr<QTemporaryDir> m_hier; // each test's own class folder
    QStringList m_koppelingen;            // the links and pipes laid out, taken away first

    void ruimKoppelingenOp()
    {
        // Before the folder that holds them: removing it would go through them.
        for (const QString &k : std::as_const(m_koppelingen)) {
            const QString linuxPad = alsLinuxPad(k);
            if (!linuxPad.isEmpty())
                linux(QStringLiteral("Z:/bin/rm"), QStringLiteral("rm -f %1").arg(linuxPad),
                      [&k] { return !QDir(QFileInfo(k).path()).entryList(QDir::AllEntries | QDir::System).contains(QFileInfo(k).fileName()); });
            else if (!RemoveDirectoryW(breed(k).c_str()))
                DeleteFileW(breed(k).c_str());
        }
        m_koppelingen.clear();
    }

    // Lays out `soort` at `pad`; a reason to skip when this system cannot.
    QString maak(const QString &soort, const QString &pad)
    {
        if (soort == u"bestand" || soort == u"ontbreekt") {
            if (soort == u"bestand") {
                QFile f(pad);
                if (!f.open(QIODevice::WriteOnly) || f.write("naam=Sam\n") != 9)
                    return QStringLiteral("cannot write %1").arg(pad);
            }
            return {};
        }
        if (soort == u"map")
            return QDir().mkpath(pad) ? QString() : QStringLiteral("cannot make %1").arg(pad);
        if (soort.startsWith(u"koppeling") || soort == u"pijp")
            m_koppelingen << pad;
        if (soort == u"koppeling naar een map") {
            if (maakJunction(m_elders, pad))
                return {};
            linux(QStringLiteral("Z:/bin/ln"), QStringLiteral("ln -sT %1 %2").arg(alsLinuxPad(m_elders), alsLinuxPad(pad)),
                  [&pad] { return isReparsePunt(pad); });
            return isReparsePunt(pad) ? QString() : QStringLiteral("no junction or link to a folder can be made here");
        }
        if (soort == u"koppeling naar een bestand") {
            const QString doel = QDir(m_elders).filePath(QStringLiteral("geheim.txt"));
            CreateSymbolicLinkW(breed(pad).c_str(), breed(doel).c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
            return isReparsePunt(pad) ? QString()
                                      : QStringLiteral("no symbolic link to a file can be made here (Windows without "
                                                       "developer mode; Wine shows such a link as the file itself)");
        }
        if (soort == u"pijp") {
            const QFileInfo info(pad);
            const auto er = [&info] { return info.dir().entryList(QDir::AllEntries | QDir::System).contains(info.fileName()); };
            return linux(QStringLiteral("Z:/usr/bin/mkfifo"), QStringLiteral("mkfifo %1").arg(alsLinuxPad(pad)), er)
                ? QString()
                : QStringLiteral("a folder on Windows holds no named pipe (only Wine, from Linux, has one)");
        }
        return QStringLiteral("unknown");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_map.isValid());
        m_elders = QDir(m_map.path()).filePath(QStringLiteral("elders"));
        QVERIFY(QDir().mkpath(m_elders));
        QFile geheim(QDir(m_elders).filePath(QStringLiteral("geheim.txt")));
        QVERIFY(geheim.open(QIODevice::WriteOnly));
        geheim.write("naam=geheim\n");
        QVERIFY(verslag::registreerVfs());
    }
    void init()
    {
        m_hier = std::make_unique<QTemporaryDir>(QDir(m_map.path()).filePath(QStringLiteral("klasXXXXXX")));
        QVERIFY(m_hier->isValid());
    }
    void cleanup()
    {
        ruimKoppelingenOp();
        m_hier.reset();
    }

    void watInDePlaatsStaat_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("verwacht"); // veilig::Soort
        QTest::newRow("a file") << "bestand" << "klas.ini" << int(veilig::Soort::Bestand);
        QTest::newRow("nothing") << "ontbreekt" << "klas.ini" << int(veilig::Soort::Ontbreekt);
        QTest::newRow("a folder") << "map" << "klas.ini" << int(veilig::Soort::Map);
        QTest::newRow("a junction or link to a folder") << "koppeling naar een map" << "klas.ini"
                                                        << int(veilig::Soort::Koppeling);
        QTest::newRow("a link to a file") << "koppeling naar een bestand" << "klas.ini" << int(veilig::Soort::Koppeling);
        // Windows's device names stand for the device in any folder.
        QTest::newRow("the device NUL") << "ontbreekt" << "NUL" << int(veilig::Soort::Anders);
        QTest::newRow("the device nul.txt") << "ontbreekt" << "nul.txt" << int(veilig::Soort::Anders);
        QTest::newRow("a named pipe") << "pijp" << "klas.ini" << int(veilig::Soort::Anders);
    }
    void watInDePlaatsStaat()
    {
        QFETCH(QString, soort);
        QFETCH(QString, naam);
        QFETCH(int, verwacht);
        const QString pad = QDir(m_hier->path()).filePath(naam);
        // Windows 11 no longer takes "nul.txt" for the device (Windows 10 and Wine do).
        if (naam == u"nul.txt") {
            const HANDLE h = CreateFileW(breed(pad).c_str(), 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            const bool apparaat = h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_CHAR;
            if (h != INVALID_HANDLE_VALUE)
                CloseHandle(h);
            if (!apparaat)
                QSKIP("this Windows takes nul.txt for a file's name");
        }
        if (const QString waarom = maak(soort, pad); !waarom.isEmpty())
            QSKIP(qPrintable(waarom));
        const auto s = veilig::Soort(verwacht);
        const bool gewoon = s == veilig::Soort::Bestand;

        QCOMPARE(int(veilig::soortVan(pad)), verwacht);

        // The readers of a class folder's files.
        QString reden;
        const auto gelezen = veilig::lees(pad, 1024, &reden);
        QCOMPARE(bool(gelezen), gewoon);
        if (gewoon)
            QCOMPARE(gelezen->bytes, QByteArray("naam=Sam\n"));
        else
            QCOMPARE(reden, veilig::waaromNiet(s));
        QByteArray bytes;
        const klas::Gelezen k = klas::leesKlein(pad, 1024, bytes, &reden);
        QCOMPARE(int(k), int(gewoon ? klas::Gelezen::Ja
                                    : s == veilig::Soort::Ontbreekt ? klas::Gelezen::Ontbreekt : klas::Gelezen::Mislukt));
        if (gewoon)
            QCOMPARE(bytes, QByteArray("naam=Sam\n"));

        // The records: SQLite opens no such file, and makes one where nothing is.
        if (!gewoon) {
            verslag::Verbinding v(pad, verslag::Verbinding::Soort::Schrijven, 100);
            QCOMPARE(v.open(), s == veilig::Soort::Ontbreekt);
        }
        QFile::remove(pad + QStringLiteral("-journal"));

        // A save's turn: its lock file in that place is refused at once, never
        // waited on (a folder, a pipe or a link is never a lock).
        if (!gewoon && s != veilig::Soort::Ontbreekt && naam == u"klas.ini") {
            const QString lijst = QDir(m_hier->path()).filePath(QStringLiteral("lijst.txt"));
            QVERIFY(maak(soort, lijst + QStringLiteral(".lock")).isEmpty());
            QElapsedTimer klok;
            klok.start();
            const bewaren::Beurt beurt(lijst, 20000);
            QVERIFY(!beurt.gekregen());
            QVERIFY2(klok.elapsed() < 10000, qPrintable(beurt.reden()));
        }

        // Nothing outside was touched.
        QFile geheim(QDir(m_elders).filePath(QStringLiteral("geheim.txt")));
        QVERIFY(geheim.open(QIODevice::ReadOnly));
        QCOMPARE(geheim.readAll(), QByteArray("naam=geheim\n"));
        QCOMPARE(QDir(m_elders).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"geheim.txt"});
    }

    // A save and a read of a real file in a folder reached through a junction
    // named by the administrator (the class folder itself may be one).
    void deKlasmapZelfMagEenKoppelingZijn()
    {
        const QString klas = QDir(m_hier->path()).filePath(QStringLiteral("klas5"));
        if (const QString waarom = maak(QStringLiteral("koppeling naar een map"), klas); !waarom.isEmpty())
            QSKIP(qPrintable(waarom));
        const QString pad = QDir(klas).filePath(QStringLiteral("namen.txt"));
        QString reden;
        QVERIFY2(klas::bewaar(pad, QByteArray("Sam\r\n"), klas, &reden), qPrintable(reden));
        QVERIFY(veilig::zonderKoppeling(klas, pad));
        QByteArray bytes;
        QCOMPARE(int(klas::leesKlein(pad, 1024, bytes)), int(klas::Gelezen::Ja));
        QCOMPARE(bytes, QByteArray("Sam\r\n"));
        QVERIFY(QFile::exists(QDir(m_elders).filePath(QStringLiteral("namen.txt"))));
        QVERIFY(QFile::remove(pad));
        QVERIFY(!veilig::zonderKoppeling(m_hier->path(), pad));
    }
};

QTEST_GUILESS_MAIN(tst_WinBestanden)
#include "tst_winbestanden.moc"
