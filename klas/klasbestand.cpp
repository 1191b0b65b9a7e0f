// SPDX-License-Identifier: GPL-3.0-or-later
#include "klasbestand.h"

#include "bewaren.h"
#include "klaslog.h"
#include "veiligbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

namespace klas {

namespace {
// Finds, reads and saves the small files of a class. Plaatsen::uit settles the folder, and without
// one its path functions return an empty path, which leesKlein answers with Ontbreekt and bewaar
// refuses. algemeneSleutels picks the keys out of text that was read, and iniWaarde writes a value
// in the form that function undoes. Both bewaar overloads end in the one that holds a Beurt while
// the bytes are made and the file is replaced; zetKlasRechten comes last, on the new file.
const QString kInstellingen = QStringLiteral("klas.ini");
const QString kNamen = QStringLiteral("namen.txt");

// Fills in `reden` only when the caller gave one, so a failing branch of leesKlein can be a single
// return statement.
Gelezen mislukt(QString *reden, const QString &waarom)
{
    if (reden)
        *reden = waarom;
    return Gelezen::Mislukt;
}

bool nee(QString *reden, const QString &waarom)
{
    if (reden)
        *reden = waarom;
    return false;
}

// Spaces at the ends of a value are dropped by the reader; these would change
// what it reads or where the value ends.
bool moetTussenAanhalingstekens(const QString &waarde)
{
    // A value of " ei" would come back as "ei" without quotes. An empty value equals its trimmed
    // self and stays bare.
    if (waarde != waarde.trimmed())
        return true;
    for (const QChar c : waarde) {
        // algemeneSleutels takes a comma within a bare value as it stands, but QSettings, which
        // reads the same format, would make a list of it.
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char(';')
            || c == QLatin1Char('#'))
            return true;
    }
    return false;
}

// The text of a value that begins with a double quote.
QString zonderAanhalingstekens(QStringView waarde)
{
    QString uit;
    // Starts past the opening quote, which the caller has already seen. The first bare quote ends
    // the value, so text after it is dropped: "ei" x gives ei.
    for (qsizetype i = 1; i < waarde.size(); ++i) {
        const QChar c = waarde[i];
        if (c == QLatin1Char('"'))
            return uit;
        // A backslash makes the next character literal, whichever it is: \" gives a quote and \n
        // gives a plain n. The size test keeps a backslash at the very end from reading past the
        // value.
        if (c == QLatin1Char('\\') && i + 1 < waarde.size()) {
            uit += waarde[++i];
            continue;
        }
        uit += c;
    }
    // No closing quote: what there is, as written.
    return waarde.toString();
}
} // namespace

Plaatsen Plaatsen::uit(const Opslag::Bron &bron)
{
    Plaatsen p;
    // Three outcomes: no class folder named takes the user's own, an absolute path takes that
    // folder, and a relative one leaves `map` empty. The last does not fall back to eigenMap, so a
    // save fails with a message instead of landing where the class does not look.
    if (bron.klasMap.isEmpty()) {
        p.map = bron.eigenMap;
    } else if (!QDir::isRelativePath(bron.klasMap)) {
        p.map = bron.klasMap;
        p.inKlasmap = true;
    }
    // standardLocations lists the user's own folder first, which gives the order of precedence.
    // Paths are added whether or not the file exists; reading one that is absent is no error.
    for (const QString &map : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        p.confBestanden << QDir(map).filePath(QStringLiteral("tuimel/tuimel.conf"));
    return p;
}

QString Plaatsen::instellingenBestand() const
{
    // QDir of an empty path is the working directory, so without this test the file would be
    // looked for wherever the game was started.
    return map.isEmpty() ? QString() : QDir(map).filePath(kInstellingen);
}

QString Plaatsen::namenBestand() const
{
    return map.isEmpty() ? QString() : QDir(map).filePath(kNamen);
}

Gelezen leesKlein(const QString &pad, qint64 maxBytes, QByteArray &bytes, QString *reden, Koppeling koppeling)
{
    // Emptied first and filled only on success, so a caller that ignores the result never works on
    // bytes of an earlier read.
    bytes.clear();
    if (pad.isEmpty())
        return Gelezen::Ontbreekt;
#ifdef Q_OS_UNIX
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. The kind of file is checked after opening.
    int vlaggen = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // This concerns the last part of the path only: links among the folders above it are still
    // followed.
    if (koppeling == Koppeling::Niet)
        vlaggen |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(pad).constData(), vlaggen);
    if (fd < 0) {
        // Kept at once, because a later call may overwrite errno.
        const int fout = errno;
        if (fout == ENOENT)
            return Gelezen::Ontbreekt;
        if (fout == ELOOP)
            return mislukt(reden, QStringLiteral("it is a link, which is not followed"));
        return mislukt(reden, qt_error_string(fout));
    }
    // Closes the descriptor on every return below.
    struct FdDicht {
        int fd;
        ~FdDicht() { ::close(fd); }
    } dicht{fd};
    struct stat st {};
    // Asks about the opened descriptor, not the path, so the file that is checked is the file that
    // is read even when the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0)
        return mislukt(reden, qt_error_string(errno));
    // Opening a folder read-only succeeds on Unix, so it is turned away here, with pipes and
    // devices.
    if (!S_ISREG(st.st_mode))
        return mislukt(reden, QStringLiteral("it is not a regular file"));
    if (st.st_size > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    // One byte more than allowed tells a file that grew since fstat.
    QByteArray buffer(maxBytes + 1, Qt::Uninitialized);
    qint64 gelezen = 0;
    // A read may return less than was asked, so it is repeated until the end of the file or a full
    // buffer. With a limit of 8192 the buffer holds 8193 bytes, and filling it means the file is
    // too large.
    while (gelezen < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + gelezen, size_t(buffer.size() - gelezen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return mislukt(reden, qt_error_string(errno));
        if (n == 0)
            break;
        gelezen += n;
    }
    if (gelezen > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    buffer.truncate(gelezen);
    bytes = std::move(buffer);
    return Gelezen::Ja;
#elif defined(Q_OS_WIN)
    // A reparse point (link, junction) in the file's place is not opened, and
    // what was opened is checked on its handle: no folder, device or pipe.
    winbestand::Geopend g = winbestand::open(pad, GENERIC_READ, OPEN_EXISTING,
                                             koppeling == Koppeling::Niet ? winbestand::Koppeling::Niet
                                                                          : winbestand::Koppeling::Volgen);
    // Only Bestand goes on to the reading; the other kinds each return here, and only a missing
    // file does so without a reason.
    switch (g.soort) {
    case winbestand::Soort::Bestand:
        break;
    case winbestand::Soort::Ontbreekt:
        return Gelezen::Ontbreekt;
    case winbestand::Soort::Koppeling:
        return mislukt(reden, QStringLiteral("it is a link, which is not followed"));
    case winbestand::Soort::Map:
    case winbestand::Soort::Anders:
        return mislukt(reden, QStringLiteral("it is not a regular file"));
    case winbestand::Soort::Geweigerd:
    case winbestand::Soort::Fout:
        return mislukt(reden, winbestand::foutTekst(g.fout));
    }
    const HANDLE h = g.handvat.h();
    LARGE_INTEGER grootte{};
    if (!GetFileSizeEx(h, &grootte))
        return mislukt(reden, winbestand::foutTekst(GetLastError()));
    if (grootte.QuadPart > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    // One byte more than allowed tells a file that grew since its size was read.
    QByteArray buffer(maxBytes + 1, Qt::Uninitialized);
    qint64 gelezen = 0;
    while (gelezen < buffer.size()) {
        DWORD n = 0;
        // The cast to DWORD needs a `maxBytes` well under 4 GB.
        if (!ReadFile(h, buffer.data() + gelezen, DWORD(buffer.size() - gelezen), &n, nullptr))
            return mislukt(reden, winbestand::foutTekst(GetLastError()));
        if (n == 0)
            break;
        gelezen += n;
    }
    if (gelezen > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    buffer.truncate(gelezen);
    bytes = std::move(buffer);
    return Gelezen::Ja;
#else
    const QFileInfo info(pad);
    // exists() follows links and is false for one that points nowhere. The second test keeps such
    // a link from counting as no file at all.
    if (!info.exists() && !info.isSymLink())
        return Gelezen::Ontbreekt;
    if (koppeling == Koppeling::Niet && info.isSymLink())
        return mislukt(reden, QStringLiteral("it is a link, which is not followed"));
    if (!info.isFile())
        return mislukt(reden, QStringLiteral("it is not a regular file"));
    if (info.size() > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return mislukt(reden, bestand.errorString());
    QByteArray gelezen = bestand.read(maxBytes + 1);
    if (gelezen.size() > maxBytes)
        return mislukt(reden, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    bytes = std::move(gelezen);
    return Gelezen::Ja;
#endif
}

QMap<QString, QString> algemeneSleutels(const QString &tekst)
{
    QMap<QString, QString> sleutels;
    // Keys before the first section header count as [General].
    bool algemeen = true;
    for (const QStringView regel : QStringView(tekst).split(QLatin1Char('\n'))) {
        // Trimming also takes the \r that a CRLF file leaves at the end of each line.
        const QStringView r = regel.trimmed();
        if (r.isEmpty() || r.front() == QLatin1Char(';') || r.front() == QLatin1Char('#'))
            continue;
        if (r.front() == QLatin1Char('[')) {
            // The name must match exactly, capitals included. Another section switches the reading
            // off, and a later [General] switches it on again.
            algemeen = r == QLatin1String("[General]");
            continue;
        }
        // The first '=' divides the line, so a value may hold more of them: a=b=c gives key a and
        // value b=c. A line without one, or with nothing before it, is skipped.
        const qsizetype is = r.indexOf(QLatin1Char('='));
        if (!algemeen || is <= 0)
            continue;
        const QString sleutel = r.first(is).trimmed().toString();
        const QStringView waarde = r.sliced(is + 1).trimmed();
        sleutels.insert(sleutel, waarde.startsWith(QLatin1Char('"')) ? zonderAanhalingstekens(waarde)
                                                                      : waarde.toString());
    }
    return sleutels;
}

QString iniWaarde(const QString &waarde)
{
    // The value must not hold a line break: the reader splits the text into lines before it looks
    // at quotes.
    if (!moetTussenAanhalingstekens(waarde))
        return waarde;
    QString uit = QStringLiteral("\"");
    for (const QChar c : waarde) {
        // Escapes just the two characters that zonderAanhalingstekens would otherwise act on: Week
        // "3" is written as "Week \"3\"".
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            uit += QLatin1Char('\\');
        uit += c;
    }
    return uit + QLatin1Char('"');
}

bool bewaar(const QString &pad, const QByteArray &bytes, const QString &klasMap, QString *reden)
{
    return bewaar(pad, [&bytes](QString *) { return std::optional<QByteArray>(bytes); }, klasMap, reden);
}

bool bewaar(const QString &pad, const std::function<std::optional<QByteArray>(QString *reden)> &maak,
            const QString &klasMap, QString *reden)
{
    if (pad.isEmpty())
        return nee(reden, QStringLiteral("er is geen map om in te bewaren: de klasmap in tuimel.conf is geen volledig pad"));
    const bool inKlas = !klasMap.isEmpty();
    // A share that is not mounted leaves its empty mount point: the save must
    // not make the folder there.
    if (inKlas && !QFileInfo(klasMap).isDir())
        return nee(reden, QStringLiteral("de klasmap %1 is er niet (is de netwerkmap bereikbaar?)").arg(klasMap));
    // The save replaces a link's target: in a folder others write, a link in
    // the file's place could point at any file of this user's. The turn opens
    // its lock file to read who holds it, and a pipe there would never answer.
    // (Between this look and the save's own a link could still come: a save
    // that never follows one, in common/, would close that.)
    const auto geenGewoonBestand = [](const QString &p) {
        // (Not QFileInfo: on Windows it follows a junction, and takes a device name for a file.)
        const veilig::Soort s = veilig::soortVan(p);
        // Ontbreekt is accepted, because at a first save neither the file nor its lock is there.
        return s != veilig::Soort::Ontbreekt && s != veilig::Soort::Bestand;
    };
    const auto geenBestand = [](const QString &p) {
        return QStringLiteral("op de plaats van %1 staat in de klasmap geen gewoon bestand (een koppeling, een "
                              "pijp of een map); haal het weg en bewaar opnieuw")
            .arg(QFileInfo(p).fileName());
    };
    const QString slot = pad + QStringLiteral(".lock");
    if (inKlas) {
        // Both places are looked at before the turn is asked for, since asking already opens the
        // lock file.
        for (const QString &p : {slot, pad}) {
            if (geenGewoonBestand(p))
                return nee(reden, geenBestand(p));
        }
    }
    // Lives until the function returns, so making the bytes, replacing the file and setting its
    // rights all fall within one turn.
    const bewaren::Beurt beurt(pad);
    if (!beurt.gekregen())
        return nee(reden, QStringLiteral("een ander venster is net aan het bewaren (%1)").arg(beurt.reden()));
    // Looked at again, because the file may have been exchanged between the first look and getting
    // the turn.
    if (inKlas && geenGewoonBestand(pad))
        return nee(reden, geenBestand(pad));
    QString waarom;
    // No value means save nothing, with `waarom` as the reason. A value that holds no bytes is
    // something else: it is saved as an empty file.
    const std::optional<QByteArray> bytes = maak(&waarom);
    if (!bytes)
        return nee(reden, waarom);
    if (!bewaren::vervang(pad, *bytes, beurt, &waarom))
        return nee(reden, QStringLiteral("de schijf nam het bestand niet aan (%1); wat er stond, staat er nog").arg(waarom));
    // Saved: rights that cannot be given are told, but take nothing back (the
    // folder's own rights decide who may replace the file).
    if (inKlas && !zetKlasRechten(pad, klasMap, &waarom))
        qCWarning(lcKlas).noquote() << "Saved" << pad << "but could not give it the class folder's group:" << waarom;
    return true;
}

bool zetKlasRechten(const QString &pad, const QString &klasMap, QString *reden)
{
#ifdef Q_OS_UNIX
    struct stat map {};
    // stat follows links, so the class folder itself may be one; the file, opened below, may not.
    if (::stat(QFile::encodeName(klasMap).constData(), &map) != 0)
        return nee(reden, qt_error_string(errno));
    // Reading rights are enough here: fchown and fchmod ask who owns the file, not how it was
    // opened.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nee(reden, qt_error_string(errno));
    struct FdDicht {
        int fd;
        ~FdDicht() { ::close(fd); }
    } dicht{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return nee(reden, qt_error_string(errno));
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return nee(reden, QStringLiteral("it is not a file of this user's"));
    // uid_t(-1) leaves the owner as it is. An ordinary user can give a file only to a group they
    // belong to, so this fails for someone outside the folder's group. It comes before the mode,
    // so that the read right is not first given to the old group.
    if (st.st_gid != map.st_gid && ::fchown(fd, uid_t(-1), map.st_gid) != 0)
        return nee(reden, QStringLiteral("the folder's group: ") + qt_error_string(errno));
    // Adds reading for the group and takes writing from group and others: 0600 becomes 0640, and
    // 0664 becomes 0644.
    const mode_t rechten = ((st.st_mode & 07777) | S_IRGRP) & ~mode_t(S_IWGRP | S_IWOTH);
    if (rechten != (st.st_mode & 07777) && ::fchmod(fd, rechten) != 0)
        return nee(reden, qt_error_string(errno));
    return true;
#else
    // On a Windows share the folder's inherited rights ("creator owner") decide.
    Q_UNUSED(pad);
    Q_UNUSED(klasMap);
    Q_UNUSED(reden);
    return true;
#endif
}

QString voorLog(const QString &waarde)
{
    constexpr qsizetype kLangste = 40;
    QString uit;
    // Counted in code points, so an emoji is one character and is not cut in half.
    const QList<uint> tekens = waarde.toUcs4();
    for (qsizetype i = 0; i < tekens.size() && i < kLangste; ++i) {
        const char32_t c = tekens[i];
        const auto soort = QChar::category(c);
        // A line feed becomes \x0a and U+202E becomes \x202e: two digits are the least, not the
        // most. The limit counts characters of the value, so escapes can make the result longer
        // than 40.
        if (soort == QChar::Other_Control || soort == QChar::Other_Format || soort == QChar::Separator_Line
            || soort == QChar::Separator_Paragraph || soort == QChar::Other_Surrogate)
            uit += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            uit += QString::fromUcs4(&c, 1);
    }
    if (tekens.size() > kLangste)
        uit += QStringLiteral("...");
    return uit;
}

} // namespace klas
