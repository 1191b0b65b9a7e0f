// SPDX-License-Identifier: GPL-3.0-or-later
#include "bewaren.h"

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
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bewaren {

namespace {
QString slotPad(const QString &pad)
{
    return pad + QStringLiteral(".lock");
}

const char *slotFout(QLockFile::LockError fout)
{
    switch (fout) {
    case QLockFile::NoError: return "no error";
    case QLockFile::LockFailedError: return "another program holds it";
    case QLockFile::PermissionError: return "no permission to make the lock file";
    case QLockFile::UnknownError: return "unknown error";
    }
    return "?";
}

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
}
} // namespace

Beurt::Beurt(const QString &pad, int wachtMs)
    : m_slot(slotPad(pad))
{
    // A save takes milliseconds: a lock this old was left by a program that died
    // (on this computer a dead program's lock is taken over at once).
    m_slot.setStaleLockTime(10000);
    if (!QDir().mkpath(QFileInfo(pad).absolutePath())) {
        m_reden = QStringLiteral("its folder cannot be made: ") + QFileInfo(pad).absolutePath();
        return;
    }
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        // Polled in short steps: a save takes milliseconds, and QLockFile's own
        // wait starts at a tenth of a second.
        m_gekregen = m_slot.tryLock(0);
        if (m_gekregen || m_slot.error() != QLockFile::LockFailedError || klok.elapsed() >= wachtMs)
            break;
        // A program killed while it took its turn can leave the lock without the
        // name of its process, which Qt would only call stale after ten
        // seconds. A live one fills it in at once; the removal itself still
        // leaves alone a lock that a live process holds.
        qint64 pid = 0;
        QString machine, programma;
        const QDateTime gemaakt = QFileInfo(slotPad(pad)).lastModified();
        if (!m_slot.getLockInfo(&pid, &machine, &programma) && gemaakt.isValid()
            && gemaakt.msecsTo(QDateTime::currentDateTime()) > 1000)
            m_slot.removeStaleLockFile();
        QThread::msleep(2);
    }
    if (m_gekregen)
        m_begin = QDateTime::currentDateTime();
    else
        m_reden = QStringLiteral("no turn at ") + slotPad(pad) + QStringLiteral(": ")
            + QLatin1String(slotFout(m_slot.error()));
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
    ruimRestenOp(echt, beurt.begin());
    return true;
}

} // namespace bewaren
