// SPDX-License-Identifier: GPL-3.0-or-later
#include "opslag.h"

#include "logboek.h"
#include "veiligbestand.h"
#ifdef Q_OS_WIN
#include "confregel.h"
#include "paden.h"

#include <QCoreApplication>
#include <QFile>
#endif

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Turns the environment's folders, the optional class folder and the host name into the paths
// where word lists and records are read and written. uitOmgeving() gathers these into a Bron; the
// constructor tests the class folder once, and where new lists and records go follows that stored
// verdict. Writing goes to one place, while reading gathers several, the user's own first. Nothing
// here creates a folder or a file.
const QString kWoordlijsten = QStringLiteral("woordlijsten");
const QString kVerslagen = QStringLiteral("verslagen");

// A value as QSettings hands it back: an unquoted value with a comma comes as a
// list, which the path had been before it was split.
QString alsTekst(const QVariant &waarde)
{
    // An unquoted /srv/a,b arrives as the list "/srv/a" and "b"; joining with a comma restores it.
    if (waarde.typeId() == QMetaType::QStringList)
        return waarde.toStringList().join(QLatin1Char(','));
    return waarde.toString();
}

// Named in tuimel.conf, but refused before anything is looked at in it.
bool onbruikbaar(const QString &klas)
{
    return klas.isEmpty() || QDir::isRelativePath(klas) || Opslag::isSysteemMap(klas);
}

QString waaromNiet(const QString &klas)
{
    if (QDir::isRelativePath(klas))
        return QStringLiteral("not an absolute path");
    if (Opslag::isSysteemMap(klas))
        return QStringLiteral("it is a folder of the system");
    const QFileInfo map(klas);
    if (!map.exists())
        return QStringLiteral("it does not exist or cannot be reached");
    if (!map.isDir())
        return QStringLiteral("it is not a folder");
    if (!map.isWritable())
        return QStringLiteral("this user may not write in it");
    const QString verslagen = QDir(klas).filePath(kVerslagen);
    if (const veilig::Soort s = veilig::soortVan(verslagen); s != veilig::Soort::Ontbreekt && s != veilig::Soort::Map)
        return QStringLiteral("its folder %1 is a link or no folder").arg(kVerslagen);
    if (QFileInfo::exists(verslagen) && !QFileInfo(verslagen).isWritable())
        return QStringLiteral("this user may not write in its folder %1").arg(kVerslagen);
    return {};
}
} // namespace

bool Opslag::isApparaatNaam(const QString &naam)
{
    // Windows reads the part before the first dot, spaces at its end dropped.
    QString basis = naam.left(naam.indexOf(QLatin1Char('.'))).toLower();
    while (basis.endsWith(QLatin1Char(' ')))
        basis.chop(1);
    static const QStringList kVast{QStringLiteral("con"), QStringLiteral("prn"), QStringLiteral("aux"),
                                   QStringLiteral("nul"), QStringLiteral("conin$"), QStringLiteral("conout$")};
    if (kVast.contains(basis))
        return true;
    if (basis.size() != 4 || !(basis.startsWith(QStringLiteral("com")) || basis.startsWith(QStringLiteral("lpt"))))
        return false;
    const QChar c = basis.at(3);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(0xB9) || c == QChar(0xB2)
        || c == QChar(0xB3);
}

Opslag::Bron Opslag::uitOmgeving()
{
    Bron bron;
    bron.eigenMap = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    bron.systeemMappen = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    bron.systeemMappen.removeAll(bron.eigenMap);
    for (const QString &map : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString conf = QDir(map).filePath(QStringLiteral("tuimel/tuimel.conf"));
        if (!QFileInfo(conf).isFile())
            continue;
        const QSettings instellingen(conf, QSettings::IniFormat);
        if (instellingen.contains(QStringLiteral("klasmap"))) {
            bron.klasMap = alsTekst(instellingen.value(QStringLiteral("klasmap"))).trimmed();
#ifdef Q_OS_WIN
            // \\server\klas5 and K:\klas5 as written, not as INI escapes.
            QFile f(conf);
            bool gevonden = false, aanhalingstekens = false;
            if (f.open(QIODevice::ReadOnly)) {
                const QString letterlijk =
                    confregel::letterlijk(f.read(64 * 1024), QStringLiteral("klasmap"), &gevonden, &aanhalingstekens);
                if (gevonden && !aanhalingstekens)
                    bron.klasMap = letterlijk;
            }
#endif
            break;
        }
    }
    bron.hostnaam = QSysInfo::machineHostName();
#ifdef Q_OS_WIN
    // A portable copy (a USB stick, a school share) keeps its records and lists
    // beside itself, in Data, as it keeps its top ten.
    if (const Paden paden(QCoreApplication::applicationDirPath()); paden.draagbaar()) {
        bron.eigenMap = QFileInfo(paden.scoresBestand()).absolutePath();
        bron.systeemMappen.clear();
    }
#endif
    return bron;
}

// The verdict is not refreshed: if the class folder disappears later, the paths still point there
// until a new Opslag is built.
Opslag::Opslag(Bron bron)
    : m_bron(std::move(bron))
{
    if (m_bron.klasMap.isEmpty())
        return;
    m_klasProbleem = waaromNiet(m_bron.klasMap);
    m_klasGebruikt = m_klasProbleem.isEmpty();
    if (!m_klasGebruikt)
        qCWarning(lcVerslag).noquote() << "Class folder" << m_bron.klasMap << "not used, records and lists stay on"
                                       << "this computer:" << m_klasProbleem;
}

QStringList Opslag::woordlijstMappen() const
{
    QStringList mappen{QDir(m_bron.eigenMap).filePath(kWoordlijsten)};
    if (m_klasGebruikt)
        mappen << QDir(m_bron.klasMap).filePath(kWoordlijsten);
    for (const QString &map : m_bron.systeemMappen)
        mappen << QDir(map).filePath(kWoordlijsten);
    return mappen;
}

QString Opslag::eigenWoordlijstMap() const
{
    return QDir(m_klasGebruikt ? m_bron.klasMap : m_bron.eigenMap).filePath(kWoordlijsten);
}

QString Opslag::verslagBestand() const
{
    if (m_klasGebruikt)
#ifdef Q_OS_WIN
        // Windows's computer names know no case: one file for PC-12 however it is written.
        return QDir(m_bron.klasMap).filePath(kVerslagen + QLatin1Char('/') + veiligeNaam(m_bron.hostnaam.toLower())
                                             + QStringLiteral(".sqlite"));
#else
        return QDir(m_bron.klasMap).filePath(kVerslagen + QLatin1Char('/') + veiligeNaam(m_bron.hostnaam)
                                             + QStringLiteral(".sqlite"));
#endif
    return eigenVerslagBestand();
}

QString Opslag::eigenVerslagBestand() const
{
    return QDir(m_bron.eigenMap).filePath(QStringLiteral("verslag.sqlite"));
}

QStringList Opslag::verslagBestanden() const
{
    QStringList bestanden;
    const QString eigen = eigenVerslagBestand();
    if (QFileInfo(eigen).isFile())
        bestanden << eigen;
    if (!onbruikbaar(m_bron.klasMap)) {
        const QDir verslagen(QDir(m_bron.klasMap).filePath(kVerslagen));
        // Never a link out of the class folder; inside it every entry, links and
        // pipes too, for the reader to refuse by name.
        if (veilig::soortVan(verslagen.path()) == veilig::Soort::Map && QFileInfo(verslagen.path()).isReadable()) {
            const QStringList namen =
                verslagen.entryList({QStringLiteral("*.sqlite")}, QDir::Files | QDir::System, QDir::Name);
            for (const QString &naam : namen)
                bestanden << verslagen.filePath(naam);
        }
    }
    return bestanden;
}

QString Opslag::wachtBestand() const
{
    return QDir(m_bron.eigenMap).filePath(QFileInfo(verslagBestand()).fileName() + QStringLiteral(".wachtend.csv"));
}

QString Opslag::verwijderMap() const
{
    if (onbruikbaar(m_bron.klasMap))
        return {};
    return QDir(m_bron.klasMap).filePath(QStringLiteral("verwijderd"));
}

QString Opslag::veiligeNaam(const QString &host)
{
    if (host.isEmpty())
        return QStringLiteral("_leeg");
    constexpr qsizetype kLangste = 64;
    constexpr qsizetype kBegin = 40;
    const QByteArray utf8 = host.toUtf8();
    QString naam;
    QString begin; // the leading whole pieces that fit in kBegin characters
    bool vol = false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const bool gewoon = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '-' && i > 0);
        const QString stuk = gewoon ? QString(QLatin1Char(c))
                                    : QLatin1Char('_') + QString::number(uchar(c), 16).rightJustified(2, QLatin1Char('0'));
        vol = vol || naam.size() + stuk.size() > kBegin;
        if (!vol)
            begin += stuk;
        naam += stuk;
    }
    // A name Windows keeps for a device (con, nul, com1, ...) is no file on any
    // share: its first letter is written out, as no other name is.
    if (isApparaatNaam(naam))
        return QLatin1Char('_') + QString::number(naam.at(0).unicode(), 16) + naam.mid(1);
    if (naam.size() <= kLangste)
        return naam;
    const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(20);
    return begin + QStringLiteral("_h") + QString::fromLatin1(hash);
}

bool Opslag::isSysteemMap(const QString &map)
{
    QString pad = QDir::cleanPath(QDir::fromNativeSeparators(map));
    const QString echt = QFileInfo(pad).canonicalFilePath();
    if (!echt.isEmpty())
        pad = echt;
#ifdef Q_OS_WIN
    pad = pad.toLower();
    if (QDir(pad).isRoot())
        return true;
    const QString rest = pad.mid(pad.indexOf(QLatin1Char('/')));
    for (const char *s : {"/windows", "/program files", "/program files (x86)", "/programdata", "/users"})
        if (rest == QLatin1String(s) || (qstrcmp(s, "/users") != 0 && rest.startsWith(QLatin1String(s) + QLatin1Char('/'))))
            return true;
    return false;
#else
    if (pad == QStringLiteral("/"))
        return true;
    // The system's own trees, and the tops under which class folders may lie.
    for (const char *s : {"/etc", "/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/boot", "/dev", "/proc",
                          "/sys", "/run", "/root", "/var/lib", "/var/log", "/var/cache", "/var/spool"})
        if (pad == QLatin1String(s) || pad.startsWith(QLatin1String(s) + QLatin1Char('/')))
            return true;
    for (const char *s : {"/var", "/home", "/tmp", "/var/tmp", "/srv", "/mnt", "/media", "/opt"})
        if (pad == QLatin1String(s))
            return true;
    return false;
#endif
}

bool Opslag::maakKlasMap(const QString &map, QString *reden)
{
    const veilig::Soort soort = veilig::soortVan(map);
    if (soort == veilig::Soort::Map) {
#ifdef Q_OS_UNIX
        // Made by an earlier version without the group's write: its owner puts
        // that right, for the pupils after it.
        struct stat boven {};
        struct stat st {};
        const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            if (stat(QFile::encodeName(QFileInfo(map).path()).constData(), &boven) == 0 && fstat(fd, &st) == 0
                && st.st_uid == geteuid() && (boven.st_mode & S_IWGRP) && !(st.st_mode & S_IWGRP)) {
                if (st.st_gid != boven.st_gid && fchown(fd, uid_t(-1), boven.st_gid) != 0) {
                    // Not in that group: the folder keeps this user's.
                }
                fchmod(fd, mode_t((st.st_mode & 07777) | (boven.st_mode & (S_IRWXG | S_ISGID))));
            }
            ::close(fd);
        }
#endif
        return true;
    }
    if (soort != veilig::Soort::Ontbreekt) {
        *reden = QStringLiteral("%1 is a link or no folder").arg(map);
        return false;
    }
#ifdef Q_OS_UNIX
    const QByteArray naam = QFile::encodeName(map);
    const QString bovenPad = QFileInfo(map).path();
    if (bovenPad != map && veilig::soortVan(bovenPad) == veilig::Soort::Ontbreekt && !maakKlasMap(bovenPad, reden))
        return false;
    struct stat boven {};
    if (stat(QFile::encodeName(bovenPad).constData(), &boven) != 0 || !S_ISDIR(boven.st_mode)) {
        *reden = QStringLiteral("cannot make the folder %1: the folder above it is missing").arg(map);
        return false;
    }
    if (mkdir(naam.constData(), 0700) != 0 && errno != EEXIST) {
        *reden = QStringLiteral("cannot make the folder %1: %2").arg(map, qt_error_string(errno));
        return false;
    }
    // Made with no rights for anyone else, then given the class folder's own:
    // its group, its group's read, write and search, and its set-group bit.
    const int fd = ::open(naam.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reden = QStringLiteral("%1 is a link or no folder").arg(map);
        return false;
    }
    if (fchown(fd, uid_t(-1), boven.st_gid) != 0) {
        // Not in that group: the folder keeps this user's, as any folder would.
    }
    fchmod(fd, mode_t(0755 | (boven.st_mode & (S_IRWXG | S_ISGID))));
    ::close(fd);
    return true;
#else
    if (!QDir().mkpath(map)) {
        *reden = QStringLiteral("cannot make the folder %1").arg(map);
        return false;
    }
    return true;
#endif
}

void Opslag::deelMetKlas(const QString &bestand)
{
#ifdef Q_OS_UNIX
    struct stat map {};
    if (stat(QFile::encodeName(QFileInfo(bestand).path()).constData(), &map) != 0)
        return;
    const int fd = ::open(QFile::encodeName(bestand).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) {
        if (st.st_gid != map.st_gid && fchown(fd, uid_t(-1), map.st_gid) != 0) {
            // Not in that group: the file stays this user's own.
        }
        if (map.st_mode & S_IWGRP)
            fchmod(fd, (st.st_mode & 07777) | S_IRGRP | S_IWGRP);
    }
    ::close(fd);
#else
    Q_UNUSED(bestand);
#endif
}
