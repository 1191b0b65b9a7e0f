// SPDX-License-Identifier: GPL-3.0-or-later
#include "opslag.h"

#include "logboek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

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

// Gives the reason of the first test that fails, or an empty text, which the constructor takes as
// approval.
QString waaromNiet(const QString &klas)
{
    if (QDir::isRelativePath(klas))
        return QStringLiteral("not an absolute path");
    const QFileInfo map(klas);
    if (!map.exists())
        return QStringLiteral("it does not exist or cannot be reached");
    if (!map.isDir())
        return QStringLiteral("it is not a folder");
    if (!map.isWritable())
        return QStringLiteral("this user may not write in it");
    // A missing verslagen folder is no obstacle; one that exists must be a writable folder, since
    // the database goes inside it.
    const QFileInfo verslagen(QDir(klas).filePath(kVerslagen));
    if (verslagen.exists() && (!verslagen.isDir() || !verslagen.isWritable()))
        return QStringLiteral("this user may not write in its folder %1").arg(kVerslagen);
    return {};
}
} // namespace

Opslag::Bron Opslag::uitOmgeving()
{
    Bron bron;
    bron.eigenMap = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    bron.systeemMappen = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    // The standard locations include the user's own folder, which woordlijstMappen() already puts
    // first; left in, it would be searched twice.
    bron.systeemMappen.removeAll(bron.eigenMap);
    for (const QString &map : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString conf = QDir(map).filePath(QStringLiteral("tuimel/tuimel.conf"));
        if (!QFileInfo(conf).isFile())
            continue;
        const QSettings instellingen(conf, QSettings::IniFormat);
        if (instellingen.contains(QStringLiteral("klasmap"))) {
            bron.klasMap = alsTekst(instellingen.value(QStringLiteral("klasmap"))).trimmed();
            break;
        }
    }
    bron.hostnaam = QSysInfo::machineHostName();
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
        return QDir(m_bron.klasMap).filePath(kVerslagen + QLatin1Char('/') + veiligeNaam(m_bron.hostnaam)
                                             + QStringLiteral(".sqlite"));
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
    // Looks at the named folder, not at m_klasGebruikt, so a class folder this user may only read
    // is still listed. A relative path is refused because it would depend on the working
    // directory.
    if (!m_bron.klasMap.isEmpty() && !QDir::isRelativePath(m_bron.klasMap)) {
        const QDir verslagen(QDir(m_bron.klasMap).filePath(kVerslagen));
        if (QFileInfo(verslagen.path()).isReadable()) {
            const QStringList namen =
                verslagen.entryList({QStringLiteral("*.sqlite")}, QDir::Files | QDir::Readable, QDir::Name);
            for (const QString &naam : namen)
                bestanden << verslagen.filePath(naam);
        }
    }
    return bestanden;
}

QString Opslag::verwijderMap() const
{
    if (m_bron.klasMap.isEmpty())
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
        // A hyphen is kept only after the first byte: "-a" becomes "_2da", while "PC-1" becomes
        // "_50_43-1".
        const bool gewoon = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '-' && i > 0);
        // Without the uchar cast, bytes from 0x80 up could turn negative where char is signed; é
        // must give "_c3_a9".
        const QString stuk = gewoon ? QString(QLatin1Char(c))
                                    : QLatin1Char('_') + QString::number(uchar(c), 16).rightJustified(2, QLatin1Char('0'));
        // Once a piece does not fit, vol stays set, so no later, shorter piece slips in. With 38
        // characters so far, a three-character piece would make 41, and begin stays at 38.
        vol = vol || naam.size() + stuk.size() > kBegin;
        if (!vol)
            begin += stuk;
        naam += stuk;
    }
    if (naam.size() <= kLangste)
        return naam;
    // The hash covers the whole original name, so long names with the same beginning still differ.
    // The result is at most 40 + 2 + 20 = 62 characters, within kLangste.
    const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(20);
    return begin + QStringLiteral("_h") + QString::fromLatin1(hash);
}
