// SPDX-License-Identifier: GPL-3.0-or-later
#include "veiligbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include "winbestand.h"

#include <windows.h>
#endif

namespace veilig {

Soort soortVan(const QString &pad)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    // lstat describes a link itself instead of its target. Any failure of the call, whatever its
    // cause, counts as Ontbreekt.
    if (lstat(QFile::encodeName(pad).constData(), &st) != 0)
        return Soort::Ontbreekt;
    if (S_ISLNK(st.st_mode))
        return Soort::Koppeling;
    if (S_ISREG(st.st_mode))
        return Soort::Bestand;
    if (S_ISDIR(st.st_mode))
        return Soort::Map;
    return Soort::Anders;
#elif defined(Q_OS_WIN)
    switch (winbestand::soortVan(pad)) {
    case winbestand::Soort::Ontbreekt:
    case winbestand::Soort::Fout:
        return Soort::Ontbreekt;
    // A file that may not be opened still counts as a regular file here; lees then gives the
    // missing permission as the reason.
    case winbestand::Soort::Bestand:
    case winbestand::Soort::Geweigerd:
        return Soort::Bestand;
    case winbestand::Soort::Map:
        return Soort::Map;
    case winbestand::Soort::Koppeling:
        return Soort::Koppeling;
    case winbestand::Soort::Anders:
        return Soort::Anders;
    }
    return Soort::Anders;
#else
    const QFileInfo info(pad);
    // The link test comes first, because exists() follows links and would report a link with no
    // target as missing.
    if (info.isSymLink())
        return Soort::Koppeling;
    if (!info.exists())
        return Soort::Ontbreekt;
    return info.isDir() ? Soort::Map : info.isFile() ? Soort::Bestand : Soort::Anders;
#endif
}

QString waaromNiet(Soort soort)
{
    switch (soort) {
    case Soort::Bestand:
        return {};
    case Soort::Ontbreekt:
        return QStringLiteral("het bestand bestaat niet");
    case Soort::Map:
        return QStringLiteral("het is een map, geen bestand");
    case Soort::Koppeling:
        return QStringLiteral("het is een koppeling naar elders, die niet gevolgd wordt");
    case Soort::Anders:
        return QStringLiteral("het is geen gewoon bestand");
    }
    return {};
}

// Walks down from `map` one part at a time and stops at the first part that is not allowed.
// O_NOFOLLOW in lees guards only the last part of a path, so the folders above it are checked
// here. `map` itself is not examined.
bool zonderKoppeling(const QString &map, const QString &pad, QString *reden)
{
    const QString basis = QDir::cleanPath(map);
    // Both paths are cleaned as text first, so ".." steps are worked out before comparing:
    // /k/a/../../x below /k becomes /x, its relative path is ../x, and it is refused.
    const QString rest = QDir(basis).relativeFilePath(QDir::cleanPath(pad));
    // The slash in the test lets a name such as "..x" through. An absolute result means there is
    // no relative path, as between two Windows drives.
    if (rest.startsWith(QStringLiteral("../")) || rest == QStringLiteral("..") || QDir::isAbsolutePath(rest)) {
        if (reden)
            *reden = QStringLiteral("%1 ligt niet in %2").arg(pad, map);
        return false;
    }
    const QStringList delen = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString hier = basis;
    for (qsizetype i = 0; i < delen.size(); ++i) {
        // The relative path is "." when `pad` is `map` itself; nothing is then checked and the
        // answer is true.
        if (delen[i] == QStringLiteral("."))
            continue;
        hier += QLatin1Char('/') + delen[i];
        const Soort s = soortVan(hier);
        const bool laatste = i + 1 == delen.size();
        if (s == Soort::Ontbreekt)
            return true; // nothing below a missing part can be a link yet
        // A link is refused anywhere, and anything but a folder is refused above the last part.
        // The last part may be a folder or a pipe here; lees refuses those when it opens them.
        if (s == Soort::Koppeling || (!laatste && s != Soort::Map)) {
            if (reden)
                *reden = QStringLiteral("%1: %2").arg(hier, s == Soort::Koppeling ? waaromNiet(s)
                                                                                  : QStringLiteral("het is geen map"));
            return false;
        }
    }
    return true;
}

std::optional<Gelezen> lees(const QString &pad, qint64 maxBytes, QString *reden)
{
    // Every failure goes through here, so the reason is filled in whenever the caller asked for
    // one.
    const auto fout = [reden](const QString &waarom) -> std::optional<Gelezen> {
        if (reden)
            *reden = waarom;
        return std::nullopt;
    };
    Gelezen uit;
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes a link as last part fail with ELOOP, and O_NONBLOCK keeps a named pipe from
    // waiting for a writer. O_CLOEXEC keeps the descriptor out of started programs, and O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, since later calls may overwrite errno.
        const int e = errno;
        if (e == ELOOP)
            return fout(waaromNiet(Soort::Koppeling));
        if (e == ENOENT)
            return fout(waaromNiet(Soort::Ontbreekt));
        if (e == EACCES)
            return fout(QStringLiteral("u hebt geen toestemming om het te lezen"));
        return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(qt_error_string(e)));
    }
    struct stat st {};
    // Asked of the open descriptor, so the answer is about the very file that will be read, even
    // if the path is replaced meanwhile. If fstat fails, `st` is still zero and the reason is that
    // of Anders.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fout(S_ISDIR(st.st_mode) ? waaromNiet(Soort::Map) : waaromNiet(Soort::Anders));
    }
    // A regular file never blocks; back to ordinary reads.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    uit.gewijzigd = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec)).addMSecs(st.st_mtim.tv_nsec / 1000000);
    QFile f;
    // From a successful open on, the QFile closes the descriptor; until then each way out must
    // close it itself.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(f.errorString()));
    }
#elif defined(Q_OS_WIN)
    // Opened without following a reparse point, and checked on the handle.
    winbestand::Geopend g = winbestand::open(pad, GENERIC_READ, OPEN_EXISTING);
    switch (g.soort) {
    case winbestand::Soort::Bestand:
        break;
    case winbestand::Soort::Ontbreekt:
        return fout(waaromNiet(Soort::Ontbreekt));
    case winbestand::Soort::Map:
        return fout(waaromNiet(Soort::Map));
    case winbestand::Soort::Koppeling:
        return fout(waaromNiet(Soort::Koppeling));
    case winbestand::Soort::Anders:
        return fout(waaromNiet(Soort::Anders));
    case winbestand::Soort::Geweigerd:
        return fout(QStringLiteral("u hebt geen toestemming om het te lezen"));
    case winbestand::Soort::Fout:
        return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(winbestand::foutTekst(g.fout)));
    }
    const HANDLE h = g.handvat.h();
    FILETIME geschreven{};
    // When the time cannot be had, `gewijzigd` stays an invalid date and the reading goes on.
    if (GetFileTime(h, nullptr, nullptr, &geschreven)) {
        // 100 ns steps since 1601.
        const qint64 stappen = qint64((quint64(geschreven.dwHighDateTime) << 32) | geschreven.dwLowDateTime);
        // 10000 steps make a millisecond, and the subtraction moves the start from 1601 to 1970:
        // 116444736000000000 steps come out as 0.
        uit.gewijzigd = QDateTime::fromMSecsSinceEpoch(stappen / 10000 - 11644473600000LL);
    }
    // In pieces: the limit may be far above what the file holds.
    while (uit.bytes.size() <= maxBytes) {
        const qsizetype al = uit.bytes.size();
        // Asks for at most 1 MiB at a time, and in all for one byte more than the limit, which
        // shows whether the file goes on. The loop condition keeps this at 1 or more.
        const DWORD stuk = DWORD(qMin<qint64>(maxBytes + 1 - al, 1 << 20));
        uit.bytes.resize(al + stuk);
        DWORD n = 0;
        if (!ReadFile(h, uit.bytes.data() + al, stuk, &n, nullptr))
            return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(winbestand::foutTekst(GetLastError())));
        // A read may give less than was asked; the unfilled end must go before the next piece is
        // added. Zero bytes means the end of the file.
        uit.bytes.truncate(al + qsizetype(n));
        if (n == 0)
            break;
    }
    if (uit.bytes.size() > maxBytes) {
        uit.bytes.truncate(maxBytes);
        uit.afgekapt = true;
    }
    return uit;
#else
    // Checked before opening, since opening a pipe could already wait.
    const Soort s = soortVan(pad);
    if (s != Soort::Bestand)
        return fout(waaromNiet(s));
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(f.errorString()));
    uit.gewijzigd = f.fileTime(QFileDevice::FileModificationTime);
#endif
#ifndef Q_OS_WIN
    // The extra byte tells a full file from a cut one: with a limit of 100, a file of 100 bytes
    // gives 100 and is whole, while a longer one gives 101, is cut back to 100 and is marked
    // `afgekapt`.
    uit.bytes = f.read(maxBytes + 1);
    // read() returns whatever it got, so an error halfway shows only in error().
    if (f.error() != QFileDevice::NoError)
        return fout(QStringLiteral("het kan niet gelezen worden (%1)").arg(f.errorString()));
    if (uit.bytes.size() > maxBytes) {
        uit.bytes.truncate(maxBytes);
        uit.afgekapt = true;
    }
    return uit;
#endif
}

} // namespace veilig
