// SPDX-License-Identifier: GPL-3.0-or-later
#include "nietgelezen.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "opslag.h"
#include "tab.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>

namespace beheer {

namespace {
// Computers named on the line itself; the others are counted.
constexpr qsizetype kOpDeRegel = 3;

// Makes two paths comparable as text: a relative path becomes absolute and "." and ".." are
// folded, so "/a/b/../pc.sqlite" equals "/a/pc.sqlite". Symbolic links are not followed.
QString schoon(const QString &pad)
{
    return QDir::cleanPath(QDir(pad).absolutePath());
}

// Lower case only: 'A' gives -1, and hostVan then treats the name as one that was made some other
// way.
int hexCijfer(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// The host name Opslag::veiligeNaam made `naam` from; nothing when it was not
// made that way. A name cut and hashed comes back as its beginning, `heel` false.
std::optional<QString> hostVan(const QString &naam, bool *heel)
{
    *heel = true;
    if (naam == QStringLiteral("_leeg"))
        return QString();
    // Bytes are gathered first and decoded at the end, because one character can take several
    // escapes: "_c3_a9" is the two bytes of a single é.
    QByteArray utf8;
    for (qsizetype i = 0; i < naam.size(); ++i) {
        const QChar c = naam[i];
        // Only these characters stand for themselves. Anything else that is not an underscore,
        // such as a capital or a dot, ends in nullopt below.
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-')) {
            utf8 += char(c.unicode());
            continue;
        }
        if (c != QLatin1Char('_') || i + 1 >= naam.size())
            return std::nullopt;
        // 'h' is no hex digit, so "_h" cannot be confused with an escaped byte. It ends the
        // readable part, and what follows it is not read.
        if (naam[i + 1] == QLatin1Char('h')) {
            *heel = false;
            break;
        }
        if (i + 2 >= naam.size())
            return std::nullopt;
        // "_2e" gives 2 * 16 + 14 = 46, a dot. The two digits are skipped here and the underscore
        // by the loop's own step.
        const int hoog = hexCijfer(naam[i + 1]);
        const int laag = hexCijfer(naam[i + 2]);
        if (hoog < 0 || laag < 0)
            return std::nullopt;
        utf8 += char(hoog * 16 + laag);
        i += 2;
    }
    // A cut name was cut between bytes: a character it split is left out.
    for (int weg = 0; weg <= (*heel ? 0 : 3) && !utf8.isEmpty(); ++weg, utf8.chop(1)) {
        // Broken UTF-8 decodes to replacement characters that encode to other bytes, so an equal
        // round trip proves the bytes are whole text. A character has at most four bytes, so a cut
        // leaves at most three of them behind: "ab" followed by two bytes of a € is tried with 4,
        // 3 and then 2 bytes, and gives "ab". An uncut name gets one try.
        const QString host = QString::fromUtf8(utf8);
        if (host.toUtf8() == utf8)
            return host;
    }
    // Also reached when no bytes are left at all; computerVan then falls back on the file's own
    // name.
    return std::nullopt;
}
} // namespace

QString computerVan(const QString &bestand, const Opslag &opslag)
{
    const QString pad = schoon(bestand);
    // This computer's files are recognised by their path before any name is decoded. The second
    // path counts only while the class folder is in use.
    if (pad == schoon(opslag.eigenVerslagBestand())
        || (opslag.klasGebruikt() && pad == schoon(opslag.verslagBestand())))
        return QStringLiteral("deze computer");
    const QFileInfo info(bestand);
    bool heel = true;
    // completeBaseName drops only the last suffix: "pc.a.sqlite" leaves "pc.a", whose dot hostVan
    // refuses, so the full file name is shown. Files with another suffix are not decoded at all.
    const std::optional<QString> host =
        info.suffix() == QStringLiteral("sqlite") ? hostVan(info.completeBaseName(), &heel) : std::nullopt;
    // An optional that holds an empty string is the decoded "_leeg", a computer without a name; an
    // optional without a value means the name could not be decoded.
    if (host && host->isEmpty())
        return QStringLiteral("(zonder naam)");
    // Host names run to 63 characters, file names further: cut as a child's name is.
    constexpr qsizetype kLangste = 32;
    QString naam = host ? *host : info.fileName();
    // A name of 40 characters becomes its first 32 and an ellipsis. A name already cut in the file
    // name gets the ellipsis even when it is short, since part of it is gone.
    if (!heel || naam.size() > kLangste)
        naam = naam.left(kLangste) + QChar(0x2026);
    return leesbaar(naam);
}

QString waaromNietGelezen(NietGelezen::Soort soort)
{
    using S = NietGelezen::Soort;
    // There is no default label, so a compiler can point out a Soort that is added later and not
    // handled here. Such a value would get the general sentence at the end.
    switch (soort) {
    case S::GeenBestand:
        return QStringLiteral("het is geen gewoon bestand (maar bijvoorbeeld een snelkoppeling)");
    case S::Bezet:
        return QStringLiteral("het bestand was bezet (die computer bewaarde er net iets in, of er liep een back-up)");
    case S::HalfBewaard:
        return QStringLiteral("die computer ging uit terwijl Tuimel er iets in bewaarde");
    case S::TeZwaar:
        return QStringLiteral("het bestand was te groot of te traag om te lezen");
    case S::GeenToegang:
        return QStringLiteral("u mag het bestand niet lezen");
    case S::Beschadigd:
        return QStringLiteral("het bestand is beschadigd");
    case S::NietVanHetSpel:
        return QStringLiteral("het bestand is niet zoals Tuimel het maakt");
    case S::AndereVersie:
        return QStringLiteral("het bestand is van een andere versie van Tuimel");
    case S::Anders:
        break;
    }
    return QStringLiteral("het bestand kon niet gelezen worden");
}

QString watTeDoen(NietGelezen::Soort soort)
{
    using S = NietGelezen::Soort;
    // The kinds that end in break share the last sentence. A new kind needs a place both here and
    // in waaromNietGelezen, as the details show the two together.
    switch (soort) {
    case S::Bezet:
    case S::TeZwaar:
    case S::Anders:
        return QStringLiteral("Probeer het straks opnieuw met Kind \u2192 Opnieuw inlezen.");
    case S::HalfBewaard:
        return QStringLiteral("Start Tuimel weer op die computer; daarna is het bestand weer te lezen.");
    case S::GeenToegang:
        return QStringLiteral("Vraag de beheerder om leesrecht op het bestand.");
    case S::AndereVersie:
        return QStringLiteral("Geef deze computer dezelfde versie van Tuimel als die computer.");
    case S::GeenBestand:
    case S::Beschadigd:
    case S::NietVanHetSpel:
        break;
    }
    return QStringLiteral("Vraag de beheerder naar het bestand.");
}

namespace {
// "pc-b", "pc-b en pc-c", "pc-b, pc-c en pc-d".
QString opsomming(const QStringList &namen)
{
    // value(0) gives an empty string for an empty list, where last() must not be called.
    if (namen.size() <= 1)
        return namen.value(0);
    return namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + namen.last();
}

QString vanComputer(const QString &naam)
{
    // Compares with the exact text computerVan returns for this computer, so the two literals have
    // to change together.
    return naam == QStringLiteral("deze computer") ? naam : QStringLiteral("computer ") + naam;
}
} // namespace

QString nietGelezenRegel(const QList<NietGelezen> &niet, const Opslag &opslag)
{
    if (niet.isEmpty())
        return {};
    // A single file leaves room for its reason on the line itself; with more files the reasons
    // move to the tooltip and the details.
    if (niet.size() == 1)
        return QStringLiteral("De gegevens van %1 zijn niet gelezen: %2.")
            .arg(vanComputer(computerVan(niet[0].bestand, opslag)), waaromNietGelezen(niet[0].soort));
    QStringList namen;
    // Five files give three names and "2 andere", which opsomming joins as "pc-a, pc-b, pc-c en 2
    // andere".
    for (qsizetype i = 0; i < niet.size() && i < kOpDeRegel; ++i)
        namen << computerVan(niet[i].bestand, opslag);
    if (niet.size() > kOpDeRegel)
        namen << QStringLiteral("%1 andere").arg(niet.size() - kOpDeRegel);
    return QStringLiteral("De gegevens van %1 computers zijn niet gelezen: %2.").arg(niet.size()).arg(opsomming(namen));
}

QString nietGelezenTip(const QList<NietGelezen> &niet, const Opslag &opslag)
{
    QStringList regels;
    for (const NietGelezen &n : niet)
        regels << QStringLiteral("%1: %2").arg(computerVan(n.bestand, opslag), waaromNietGelezen(n.soort));
    return regels.join(QLatin1Char('\n'));
}

QString nietGelezenDetails(const QList<NietGelezen> &niet, const Opslag &opslag)
{
    if (niet.isEmpty())
        return {};
    // One paragraph a reason, in the order first met.
    QList<NietGelezen::Soort> volgorde;
    // A QMap iterates in the order of its keys, here the enum values; volgorde is kept beside it
    // to remember which reason came first.
    QMap<NietGelezen::Soort, QStringList> per;
    QStringList mappen;
    for (const NietGelezen &n : niet) {
        if (!per.contains(n.soort))
            volgorde << n.soort;
        per[n.soort] << computerVan(n.bestand, opslag);
        const QString map = QDir::toNativeSeparators(QFileInfo(n.bestand).absolutePath());
        if (!mappen.contains(map))
            mappen << map;
    }
    QStringList delen;
    delen << (niet.size() == 1 ? QStringLiteral("Van dit bestand is niets gelezen: wat er in staat, ontbreekt in de "
                                                 "voortgang, de groep en de export.")
                               : QStringLiteral("Van deze %1 bestanden is niets gelezen: wat er in staat, ontbreekt in "
                                                "de voortgang, de groep en de export.")
                                     .arg(niet.size()));
    for (const NietGelezen::Soort s : volgorde) {
        QString reden = waaromNietGelezen(s);
        // Indexing the first character needs a text that is not empty, which waaromNietGelezen
        // returns on every path.
        reden[0] = reden[0].toUpper();
        delen << QStringLiteral("%1: %2.\n%3").arg(reden, opsomming(per[s]), watTeDoen(s));
    }
    delen << (mappen.size() == 1 ? QStringLiteral("De bestanden staan in %1.").arg(mappen[0])
                                 : QStringLiteral("De bestanden staan in %1.").arg(opsomming(mappen)));
    return delen.join(QStringLiteral("\n\n"));
}

NietGelezenRegel::NietGelezenRegel(Gedeeld &gedeeld, QWidget *ouder)
    : QWidget(ouder)
    , m_gedeeld(gedeeld)
{
    setObjectName(QStringLiteral("nietGelezen"));
    m_tekst = maakTekst(this, "nietGelezenTekst");
    // A fixed text of its own: nothing from outside is ever markup.
    m_details = new QLabel(QStringLiteral("<a href=\"details\">Details\u2026</a>"), this);
    m_details->setObjectName(QStringLiteral("nietGelezenDetails"));
    m_details->setTextFormat(Qt::RichText);
    m_details->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_details->setFocusPolicy(Qt::StrongFocus);
    connect(m_details, &QLabel::linkActivated, this, [this] { toonDetails(); });
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_tekst, 1);
    lay->addWidget(m_details, 0, Qt::AlignTop);
    // Starts hidden, and toon shows it once there is a file to report.
    hide();
}

void NietGelezenRegel::toon(const QList<NietGelezen> &niet)
{
    // Kept so that the details opened later are about the same files as the line on the tab.
    m_niet = niet;
    m_tekst->setText(nietGelezenRegel(niet, m_gedeeld.opslag));
    m_tekst->setToolTip(tipTekst(nietGelezenTip(niet, m_gedeeld.opslag)));
    setVisible(!niet.isEmpty());
}

void NietGelezenRegel::toonDetails()
{
    // Public, so it can be called while every file was read; there is no message to show then.
    if (m_niet.isEmpty())
        return;
    m_gedeeld.dialogen.meld(window(), QStringLiteral("Niet gelezen"), nietGelezenDetails(m_niet, m_gedeeld.opslag),
                            true);
}

} // namespace beheer
