// SPDX-License-Identifier: GPL-3.0-or-later
#include "bewaren.h"

#include "logboek.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <memory>
#include <cstdio>
#ifdef Q_OS_WIN
#include "winbestand.h"

#include <string>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bewaren {

namespace {
QString slotPad(const QString &pad)
{
    return pad + QStringLiteral(".lock");
}

enum class Slot {
    Genomen,    // held, until gaafSlot
    Bezet,      // another program holds it now
    ZonderSlot, // the file system has no locks: nothing is held
    Fout,       // it cannot be had at all (the reason says why)
};

#ifdef Q_OS_WIN
std::wstring wijd(const QString &pad)
{
    return QDir::toNativeSeparators(pad).toStdWString();
}

// The lock file is opened shared (a waiting program may hold it open) and
// locked with LockFileEx; Windows unlocks it when its holder ends. No reparse
// point in its place is followed, and only a file on a disk is locked: the
// lock file may lie in a class folder.
Slot neemSlot(const QString &pad, qintptr &slot, QString &waarom)
{
    winbestand::Geopend g = winbestand::open(pad, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    // Another user's lock file, left by a program that ended: reading is enough to lock it here.
    if (g.soort == winbestand::Soort::Geweigerd) {
        g = winbestand::open(pad, GENERIC_READ, OPEN_EXISTING);
        // Gone meanwhile, with its holder: the next turn makes it anew.
        if (g.soort == winbestand::Soort::Ontbreekt)
            return Slot::Bezet;
    }
    switch (g.soort) {
    case winbestand::Soort::Bestand:
        break;
    case winbestand::Soort::Geweigerd:
        // Also what a lock file on its way out answers, just after its holder let go.
        waarom = QStringLiteral("the lock file cannot be opened: ") + winbestand::foutTekst(g.fout);
        return Slot::Bezet;
    case winbestand::Soort::Koppeling:
    case winbestand::Soort::Map:
    case winbestand::Soort::Anders:
        waarom = QStringLiteral("the lock file is not a file");
        return Slot::Fout;
    case winbestand::Soort::Ontbreekt:
    case winbestand::Soort::Fout:
        waarom = QStringLiteral("the lock file cannot be opened: ") + winbestand::foutTekst(g.fout);
        return g.fout == ERROR_SHARING_VIOLATION ? Slot::Bezet : Slot::Fout;
    }
    const HANDLE h = g.handvat.h();
    OVERLAPPED plek{};
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &plek)) {
        const DWORD fout = ::GetLastError();
        if (fout == ERROR_LOCK_VIOLATION || fout == ERROR_IO_PENDING)
            return Slot::Bezet;
        waarom = qt_error_string(int(fout));
        return fout == ERROR_NOT_SUPPORTED || fout == ERROR_INVALID_FUNCTION ? Slot::ZonderSlot : Slot::Fout;
    }
    // Its holder deleted it while this one waited for it: the lock belongs to
    // a file no one else will open. Take the new one.
    FILE_STANDARD_INFO info{};
    if (!::GetFileInformationByHandleEx(h, FileStandardInfo, &info, sizeof info) || info.DeletePending)
        return Slot::Bezet;
    slot = qintptr(g.handvat.laatLos());
    return Slot::Genomen;
}

// Deleted while still locked, so that whoever waits for it sees it go.
void gaafSlot(const QString &pad, qintptr &slot)
{
    ::DeleteFileW(wijd(pad).c_str());
    ::CloseHandle(HANDLE(slot));
    slot = -1;
}
#else
// flock on the lock file: the kernel lets go of it when its holder ends, and
// two opens of one file exclude each other even within one process. On NFS it
// becomes a lock on the server (which wants the file open for writing).
Slot neemSlot(const QString &pad, qintptr &slot, QString &waarom)
{
    const QByteArray naam = QFile::encodeName(pad);
    // No link followed and no pipe waited on: the lock file may lie in a class folder.
    constexpr int kVlaggen = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(naam.constData(), O_RDWR | kVlaggen, 0666);
    // Another user's lock file, left by a killed program: reading is enough to lock it here.
    if (fd < 0 && errno == EACCES)
        fd = ::open(naam.constData(), O_RDONLY | kVlaggen, 0666);
    if (fd < 0) {
        waarom = QStringLiteral("the lock file cannot be opened: ") + qt_error_string(errno);
        return Slot::Fout;
    }
    struct stat open {};
    if (::fstat(fd, &open) != 0 || !S_ISREG(open.st_mode)) {
        ::close(fd);
        waarom = QStringLiteral("the lock file is not a file");
        return Slot::Fout;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fout = errno;
        ::close(fd);
        if (fout == EWOULDBLOCK || fout == EINTR)
            return Slot::Bezet;
        waarom = qt_error_string(fout);
        return fout == ENOLCK || fout == EOPNOTSUPP || fout == ENOSYS ? Slot::ZonderSlot : Slot::Fout;
    }
    // Its holder removed it while this one waited for it: the lock belongs to
    // a file no one else will open. Take the new one.
    struct stat nu {};
    if (::lstat(naam.constData(), &nu) != 0 || nu.st_dev != open.st_dev || nu.st_ino != open.st_ino) {
        ::close(fd);
        return Slot::Bezet;
    }
    slot = fd;
    return Slot::Genomen;
}

// Removed while still locked, so that whoever waits for it sees it go.
void gaafSlot(const QString &pad, qintptr &slot)
{
    ::unlink(QFile::encodeName(pad).constData());
    ::close(int(slot));
    slot = -1;
}
#endif

// The file a save really replaces: the target of a symbolic link.
QString doel(const QString &pad)
{
    const QFileInfo info(pad);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString naamVan(const QString &pad)
{
    return QFileInfo(pad).fileName() + QStringLiteral(".nieuw-");
}

#ifndef Q_OS_WIN
// The permissions the new file gets: the old file's, or what a new file gets here.
mode_t rechten(const QString &pad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) == 0)
        return st.st_mode & 07777;
    // The process's umask, read without setting it (umask() would change it
    // for a moment under other threads).
    mode_t masker = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &regel : status.readAll().split('\n')) {
            if (regel.startsWith("Umask:")) {
                bool ok = false;
                const uint m = regel.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    masker = mode_t(m);
                break;
            }
        }
    }
    return 0666 & ~masker;
}
#endif

void ruimRestenOp(const QString &pad, const QDateTime &voor)
{
    const QFileInfo info(pad);
    QDir map = info.dir();
    const QFileInfoList resten = map.entryInfoList({naamVan(pad) + QStringLiteral("??????")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &rest : resten) {
        // Older than this turn: no save that is running now can own it.
        if (rest.lastModified() < voor)
            map.remove(rest.fileName());
    }
    // What the lock of an earlier version left when it was killed while it
    // took over a lock: nothing makes these names any more.
    const QStringList oudeSloten = map.entryList({info.fileName() + QStringLiteral(".lock.rmlock*")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &oud : oudeSloten)
        map.remove(oud);
}
} // namespace

Beurt::Beurt(const QString &pad, int wachtMs)
    : m_slotPad(slotPad(pad))
{
    if (!QDir().mkpath(QFileInfo(pad).absolutePath())) {
        m_reden = QStringLiteral("its folder cannot be made: ") + QFileInfo(pad).absolutePath();
        return;
    }
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        // Polled in short steps: a save takes milliseconds.
        QString waarom;
        const Slot uitslag = neemSlot(m_slotPad, m_slot, waarom);
        if (uitslag == Slot::Genomen || uitslag == Slot::ZonderSlot) {
            m_gekregen = true;
            if (uitslag == Slot::ZonderSlot)
                qCWarning(lcBestanden).noquote() << "The folder of" << pad << "offers no locks (" + waarom + "):"
                                                 << "saved without waiting for another program's save";
            break;
        }
        if (uitslag == Slot::Fout || klok.elapsed() >= wachtMs) {
            m_reden = QStringLiteral("no turn at ") + m_slotPad + QStringLiteral(": ")
                + (waarom.isEmpty() ? QStringLiteral("another program holds it") : waarom);
            return;
        }
        QThread::msleep(2);
    }
    m_begin = QDateTime::currentDateTime();
}

Beurt::~Beurt()
{
    if (m_slot != -1)
        gaafSlot(m_slotPad, m_slot);
}

QString restPatroon(const QString &pad)
{
    return naamVan(pad) + QStringLiteral("XXXXXX");
}

bool vervang(const QString &pad, const QByteArray &bytes, const Beurt &beurt, QString *reden)
{
    const auto mislukt = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return false;
    };
    if (!beurt.gekregen())
        return mislukt(beurt.reden());
    const QString echt = doel(pad);
    const QString map = QFileInfo(echt).absolutePath();
    if (!QDir().mkpath(map))
        return mislukt(QStringLiteral("its folder cannot be made: ") + map);
    // Before the write, so that a save that fails or is killed too still
    // leaves at most its own file behind: they never pile up.
    ruimRestenOp(echt, beurt.begin());

    // (Held by pointer: Windows renames no open file, and only its end closes a QTemporaryFile there.)
    auto nieuwBestand = std::make_unique<QTemporaryFile>(QDir(map).filePath(restPatroon(echt)));
    QTemporaryFile &nieuw = *nieuwBestand;
    if (!nieuw.open())
        return mislukt(QStringLiteral("cannot make the new file: ") + nieuw.errorString());
    if (nieuw.write(bytes) != bytes.size())
        return mislukt(QStringLiteral("cannot write: ") + nieuw.errorString());
    // write() only filled a buffer: a full disk or a quota shows when it is
    // flushed, and the file may take fewer bytes than were handed to it.
    if (!nieuw.flush())
        return mislukt(QStringLiteral("cannot write: ") + nieuw.errorString());
#ifdef Q_OS_WIN
    // The new file takes its folder's rights, as any file made there.
    const QString nieuwNaam = nieuw.fileName();
    nieuw.setAutoRemove(false);
    nieuwBestand.reset();
    QString waarom;
    if (!winbestand::legVast(nieuwNaam, bytes.size(), &waarom) || !winbestand::vervang(nieuwNaam, echt, &waarom)) {
        QFile::remove(nieuwNaam);
        return mislukt(waarom);
    }
#else
    if (::fchmod(nieuw.handle(), rechten(echt)) != 0 || ::fsync(nieuw.handle()) != 0)
        return mislukt(QStringLiteral("cannot write: ") + qt_error_string(errno));
    struct stat st {};
    if (::fstat(nieuw.handle(), &st) != 0 || st.st_size != bytes.size())
        return mislukt(QStringLiteral("short write: %1 of %2 bytes").arg(qint64(st.st_size)).arg(bytes.size()));
    nieuw.close();
    if (::rename(QFile::encodeName(nieuw.fileName()).constData(), QFile::encodeName(echt).constData()) != 0)
        return mislukt(QStringLiteral("cannot replace it: ") + qt_error_string(errno));
    nieuw.setAutoRemove(false);
    // The rename itself reaches the disk with its folder.
    const int mapFd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
#endif
    return true;
}

} // namespace bewaren
