// SPDX-License-Identifier: GPL-3.0-or-later
#include "wachtwoord.h"

#include "klasbestand.h"
#include "klaslog.h"
#include "tekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <array>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#else
// Qt's switch for QFileInfo::isWritable to look at NTFS rights, not only the read-only flag.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace klas::wachtwoord {

namespace {
// Keeps a password as one line of tuimel.conf, checks attempts against it and decides whether a
// password is asked. maakWaarde writes kind, rounds, salt and key with '$' between them,
// leesWaarde turns that back into a Hash, and klopt derives a key from the attempt with the same
// salt and rounds. lees goes through configuration files in order, asks the check it was given
// about each, and ends in a Toegang that deur turns into open, password or closed. Vertraging
// stands apart and holds the waiting time after wrong attempts.
const QString kSoort = QStringLiteral("pbkdf2-sha256");

QByteArray alsBytes(const QString &wachtwoord)
{
    // An é typed as one character or as e plus an accent must give the same bytes, or a password
    // set on one keyboard could fail on another.
    return wachtwoord.normalized(QString::NormalizationForm_C).toUtf8();
}

QByteArray afleiden(const QByteArray &wachtwoord, const QByteArray &zout, int iteraties, int lengte)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, wachtwoord, zout, iteraties, quint64(lengte));
}

std::optional<QByteArray> base64(QStringView tekst)
{
    // Without this option Qt skips characters that are not base64, and a damaged line would yield
    // other bytes instead of an error.
    const auto uit = QByteArray::fromBase64Encoding(tekst.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!uit)
        return std::nullopt;
    return *uit;
}

std::optional<Hash> geen(QString *reden, const QString &waarom)
{
    if (reden)
        *reden = waarom;
    return std::nullopt;
}

#ifdef Q_OS_UNIX
// Why this user could change what lies at `pad`; empty when not.
QString kanVeranderen(const QString &pad, bool kindIsVanIemandAnders)
{
    struct stat st {};
    const QByteArray naam = QFile::encodeName(pad);
    // A path that cannot be examined counts as changeable, so doubt leads to refusal.
    if (::stat(naam.constData(), &st) != 0)
        return QStringLiteral("%1 cannot be looked at").arg(pad);
    // Owning it is enough, even without the right to write: an owner can give themselves that
    // right.
    if (st.st_uid == ::getuid())
        return QStringLiteral("%1 belongs to this user").arg(pad);
    // access looks at the real user, as getuid does above, and lets the system weigh groups and
    // access lists.
    if (::access(naam.constData(), W_OK) == 0) {
        // In a sticky folder (as /tmp) only an entry's owner may replace it.
        if (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) && kindIsVanIemandAnders)
            return {};
        return QStringLiteral("this user may write %1").arg(pad);
    }
    return {};
}

// The folders from `map` up to the root.
QString mapKanVeranderen(QString map)
{
    for (;;) {
        // Each folder matters, because whoever may write a higher one can rename the folder below
        // it and put another in its place.
        if (const QString waarom = kanVeranderen(map, true); !waarom.isEmpty())
            return waarom;
        const QString boven = QFileInfo(map).path();
        // The path of the root is the root itself, which ends the loop. `map` must be absolute: a
        // relative path would end at "." and leave the folders above unexamined.
        if (boven == map)
            return {};
        map = boven;
    }
}
#endif
} // namespace

QString maakWaarde(const QString &wachtwoord, int iteraties)
{
    // ZoutBytes must be a multiple of four, or the division rounds down and the copy below reads
    // past the array.
    std::array<quint32, ZoutBytes / sizeof(quint32)> ruw{};
    QRandomGenerator::system()->fillRange(ruw.data(), qsizetype(ruw.size()));
    const QByteArray zout(reinterpret_cast<const char *>(ruw.data()), ZoutBytes);
    QByteArray bytes = alsBytes(wachtwoord);
    const QByteArray sleutel = afleiden(bytes, zout, iteraties, SleutelBytes);
    // Wipes this UTF-8 copy only; the caller's QString keeps its text.
    bytes.fill('\0');
    const auto b64 = [](const QByteArray &b) { return QString::fromLatin1(b.toBase64(QByteArray::OmitTrailingEquals)); };
    // Base64 holds no '$', so the value splits back into exactly four parts. `iteraties` is not
    // checked here: outside MinIteraties to MaxIteraties, leesWaarde refuses the result.
    return QStringLiteral("%1$%2$%3$%4").arg(kSoort).arg(iteraties).arg(b64(zout), b64(sleutel));
}

QString maakRegel(const QString &wachtwoord)
{
    return Sleutel + QLatin1Char('=') + maakWaarde(wachtwoord);
}

std::optional<Hash> leesWaarde(const QString &waarde, QString *reden)
{
    const QList<QStringView> delen = QStringView(waarde).split(QLatin1Char('$'));
    if (delen.size() != 4 || delen[0] != kSoort)
        return geen(reden, QStringLiteral("het is geen regel van tuimel-beheer --wachtwoord"));
    bool ok = false;
    // Read as 64 bits and compared with both limits before it is narrowed to int at the end.
    const qlonglong iteraties = delen[1].toLongLong(&ok);
    if (!ok || iteraties < MinIteraties)
        return geen(reden, QStringLiteral("het is te zwak (te weinig rondes); maak de regel opnieuw"));
    // The rounds are worked through at each attempt, so a huge number in the file would hang the
    // check.
    if (iteraties > MaxIteraties)
        return geen(reden, QStringLiteral("het vraagt te veel rondes om na te gaan"));
    const auto zout = base64(delen[2]);
    const auto sleutel = base64(delen[3]);
    // The salt may be up to four times ZoutBytes long, but the key must have the exact length that
    // klopt derives.
    if (!zout || zout->size() < ZoutBytes || zout->size() > 4 * ZoutBytes || !sleutel || sleutel->size() != SleutelBytes)
        return geen(reden, QStringLiteral("het is beschadigd; maak de regel opnieuw"));
    return Hash{int(iteraties), *zout, *sleutel};
}

bool klopt(const Hash &hash, const QString &poging)
{
    // The limits are tested again because a Hash need not come from leesWaarde; one without a key
    // matches no attempt.
    if (hash.iteraties < MinIteraties || hash.iteraties > MaxIteraties || hash.sleutel.size() != SleutelBytes
        || poging.size() > MaxLengte)
        return false;
    QByteArray bytes = alsBytes(poging);
    const QByteArray sleutel = afleiden(bytes, hash.zout, hash.iteraties, SleutelBytes);
    bytes.fill('\0');
    return gelijk(sleutel, hash.sleutel);
}

bool gelijk(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    unsigned verschil = 0;
    // Collects the differences of all bytes without stopping early, so the time taken does not
    // tell how many were right. 0x41 against 0x43 leaves 0x02, and no later byte can clear it.
    for (qsizetype i = 0; i < a.size(); ++i)
        verschil |= unsigned(uchar(a[i]) ^ uchar(b[i]));
    return verschil == 0;
}

QStringList systeemConfBestanden()
{
    const QString eigen = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QStringList mappen;
    for (const QString &map : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString schoon = QDir::cleanPath(map);
        // Both sides went through cleanPath, so a slash at the end does not make the user's own
        // folder look like another one.
        if (schoon != eigen && !mappen.contains(schoon))
            mappen << schoon;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // XDG_CONFIG_DIRS and XDG_CONFIG_HOME are the user's to set.
    if (!mappen.contains(QStringLiteral("/etc/xdg")))
        mappen << QStringLiteral("/etc/xdg");
#endif
    QStringList bestanden;
    for (const QString &map : mappen)
        bestanden << QDir(map).filePath(QStringLiteral("tuimel/tuimel.conf"));
    return bestanden;
}

bool vertrouwd(const QString &pad, QString *reden)
{
    const auto nee = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return false;
    };
    const QFileInfo info(pad);
    // Follows every link to the real file, and is empty when nothing is there, also for a link
    // that points nowhere.
    const QString echt = info.canonicalFilePath();
    if (echt.isEmpty())
        return nee(QStringLiteral("it does not exist"));
    if (!QFileInfo(echt).isFile())
        return nee(QStringLiteral("it is not a regular file"));
#ifdef Q_OS_UNIX
    if (const QString waarom = kanVeranderen(echt, false); !waarom.isEmpty())
        return nee(waarom);
    if (const QString waarom = mapKanVeranderen(QFileInfo(echt).path()); !waarom.isEmpty())
        return nee(waarom);
    // A link is replaced through the folder that holds it.
    const QString linkMap = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (info.isSymLink()) {
        if (const QString waarom = mapKanVeranderen(linkMap); !waarom.isEmpty())
            return nee(waarom);
    }
    return true;
#else
    // A counter, not a flag: each increment needs its decrement, so no return may come between the
    // two.
    ++qt_ntfs_permission_lookup;
    const bool schrijfbaar = QFileInfo(echt).isWritable() || QFileInfo(QFileInfo(echt).path()).isWritable();
    --qt_ntfs_permission_lookup;
    if (schrijfbaar)
        return nee(QStringLiteral("this user may write it or its folder"));
    return true;
#endif
}

Toegang lees(const QStringList &bestanden, const std::function<bool(const QString &, QString *)> &isVertrouwd)
{
    Toegang toegang;
    for (const QString &pad : bestanden) {
        if (!QFileInfo::exists(pad))
            continue;
        QString waarom;
        QByteArray bytes;
        if (!isVertrouwd(pad, &waarom)) {
            // The file is read only to see whether it names a password. Without one it is passed
            // over silently.
            if (leesKlein(pad, MaxConfBytes, bytes, nullptr, Koppeling::Volgen) == Gelezen::Ja
                && algemeneSleutels(tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes))).contains(Sleutel))
                qCWarning(lcKlas).noquote() << "The password in" << pad << "is not used:" << waarom;
            continue;
        }
        if (leesKlein(pad, MaxConfBytes, bytes, &waarom, Koppeling::Volgen) != Gelezen::Ja) {
            qCWarning(lcKlas).noquote() << "The configuration" << pad << "cannot be read, so neither can a password in it:" << waarom;
            // Stops here rather than trying the next file: an unreadable file may hold a password,
            // and passing over it could leave the door open.
            toegang.staat = Toegang::Staat::Onbruikbaar;
            toegang.bestand = pad;
            toegang.reden = QStringLiteral("%1 kan niet gelezen worden").arg(pad);
            return toegang;
        }
        const QMap<QString, QString> sleutels =
            algemeneSleutels(tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes)));
        if (!sleutels.contains(Sleutel))
            continue;
        toegang.bestand = pad;
        const QString waarde = sleutels.value(Sleutel);
        // An empty value also ends the search, with `staat` as it began, so it overrules a
        // password in a later file.
        if (waarde.isEmpty())
            return toegang;
        if (const auto hash = leesWaarde(waarde, &waarom)) {
            toegang.staat = Toegang::Staat::Gezet;
            toegang.hash = *hash;
        } else {
            qCWarning(lcKlas).noquote() << "The password line in" << pad << "cannot be used:" << waarom;
            toegang.staat = Toegang::Staat::Onbruikbaar;
            toegang.reden = QStringLiteral("het wachtwoord in %1 is niet te gebruiken: %2").arg(pad, waarom);
        }
        return toegang;
    }
    return toegang;
}

Deur deur(bool klasMapGenoemd, const Toegang &toegang)
{
    if (!klasMapGenoemd)
        return Deur::Open;
    switch (toegang.staat) {
    case Toegang::Staat::Geen: return Deur::Open;
    case Toegang::Staat::Gezet: return Deur::Wachtwoord;
    case Toegang::Staat::Onbruikbaar: return Deur::Dicht;
    }
    // Reached only by a value outside the enumeration, which then closes the door.
    return Deur::Dicht;
}

qint64 Vertraging::pauzeNa(int fouten)
{
    constexpr qint64 kLangste = 30000;
    if (fouten <= 0)
        return 0;
    // The pauses run 1000, 2000, 4000, 8000 and 16000 ms for one to five errors, then 30000. This
    // test also keeps the shift small.
    if (fouten > 5)
        return kLangste;
    return qMin(kLangste, qint64(1000) << (fouten - 1));
}

void Vertraging::fout(qint64 nuMs)
{
    // Stops at the largest int, since counting past it would overflow.
    if (m_fouten < std::numeric_limits<int>::max())
        ++m_fouten;
    // `nuMs` must come from the same clock as in wacht. A fourth error at 10000 sets 18000, and
    // wacht(12000) then gives 6000.
    m_vrijVanaf = nuMs + pauzeNa(m_fouten);
}

qint64 Vertraging::wacht(qint64 nuMs) const
{
    return qMax<qint64>(0, m_vrijVanaf - nuMs);
}

} // namespace klas::wachtwoord
