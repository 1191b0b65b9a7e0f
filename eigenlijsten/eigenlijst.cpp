// SPDX-License-Identifier: GPL-3.0-or-later
#include "eigenlijst.h"

#include "bewaren.h"
#include "opslag.h"
#include "tekst.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#ifdef Q_OS_WIN
#include "winbestand.h"
#else
#include <unistd.h>
#endif

namespace eigenlijst {

namespace {

bool magInWoord(char32_t c)
{
    if (c == U' ' || c == U'-' || c == U'\'' || c == U'.')
        return true;
    if (c >= U'0' && c <= U'9')
        return true;
    // A letter of the Latin script, accented or not; letters of other scripts
    // and digits of other systems are not on a Dutch child's keyboard.
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

QString tekenNaam(char32_t c)
{
    switch (c) {
    case U'\t': return QStringLiteral("tab");
    case 0x00A0: return QStringLiteral("vaste spatie");
    case 0x2019: case 0x2018: return QStringLiteral("krul-apostrof %1 (typ ' in plaats daarvan)").arg(QString::fromUcs4(&c, 1));
    default: break;
    }
    const QString code = QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format
        || QChar::isSpace(c) || QChar::isMark(c))
        return QStringLiteral("onzichtbaar teken (%1)").arg(code);
    return QStringLiteral("%1 (%2)").arg(QString::fromUcs4(&c, 1), code);
}

QString zonderSpatiesAanDeRanden(const QString &regel)
{
    qsizetype begin = 0;
    qsizetype eind = regel.size();
    while (begin < eind && regel[begin] == QLatin1Char(' '))
        ++begin;
    while (eind > begin && regel[eind - 1] == QLatin1Char(' '))
        --eind;
    return regel.sliced(begin, eind - begin);
}

QByteArray hashVan(QFile &f)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    return h.addData(&f) ? h.result() : QByteArray();
}

} // namespace

QStringList regels(const QString &tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList regels = t.split(QLatin1Char('\n'));
    // The line end after the last line opens no new one.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    return regels;
}

QString leesReden(const QString &pad, const QString &qtReden)
{
    const QFileInfo info(pad);
    if (!info.exists())
        return QStringLiteral("het bestand bestaat niet");
    if (!info.isFile())
        return QStringLiteral("het is geen gewoon bestand");
    if (!info.isReadable())
        return QStringLiteral("u hebt geen toestemming om het te lezen");
    return QStringLiteral("het kan niet gelezen worden (%1)").arg(qtReden);
}

QString waaromGeenWoord(const QString &regel)
{
    const QList<uint> tekens = regel.normalized(QString::NormalizationForm_C).toUcs4();
    if (tekens.size() > MaxTekens)
        return QStringLiteral("te lang: %1 tekens, het antwoordvak neemt er %2").arg(tekens.size()).arg(MaxTekens);
    for (const uint c : tekens) {
        if (!magInWoord(char32_t(c)))
            return QStringLiteral("niet te typen: ") + tekenNaam(char32_t(c));
    }
    return QString();
}

Inhoud controleer(const QString &tekst)
{
    Inhoud uit;
    QHash<QString, int> gezien;
    const QStringList regels = eigenlijst::regels(tekst);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i >= MaxRegels) {
            uit.afgekapt = true;
            break;
        }
        const int nummer = int(i) + 1;
        // What a keyboard types is composed: so is what the game compares it with.
        const QString woord = zonderSpatiesAanDeRanden(regels[i]).normalized(QString::NormalizationForm_C);
        if (woord.isEmpty())
            continue;
        QString reden = waaromGeenWoord(woord);
        if (reden.isEmpty()) {
            if (const auto al = gezien.constFind(woord); al != gezien.cend())
                reden = QStringLiteral("dubbel: staat al op regel %1").arg(*al);
        }
        if (!reden.isEmpty()) {
            uit.weggelaten.append(Opmerking{nummer, regels[i], reden});
            continue;
        }
        gezien.insert(woord, nummer);
        uit.woorden.append(woord);
    }
    return uit;
}

QString decodeer(const QByteArray &bytes)
{
    return tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes));
}

bool lees(const QString &pad, Inhoud &inhoud, QString *reden)
{
    QByteArray bytes;
    QString qtReden;
    if (!tekst::leesBestand(pad, bytes, nullptr, &qtReden, MaxBytes)) {
        if (reden)
            *reden = leesReden(pad, qtReden);
        return false;
    }
    inhoud = controleer(decodeer(bytes));
    if (QFileInfo(pad).size() > MaxBytes)
        inhoud.afgekapt = true;
    return true;
}

QByteArray naarBestand(const QString &tekst)
{
    const QStringList regels = eigenlijst::regels(tekst);
    QString uit = regels.join(QLatin1Char('\n'));
    if (!regels.isEmpty())
        uit += QLatin1Char('\n');
    return uit.normalized(QString::NormalizationForm_C).toUtf8();
}

QString naamVan(const QString &bestandsnaam)
{
    return bestandsnaam.endsWith(Extensie) ? bestandsnaam.chopped(Extensie.size()) : bestandsnaam;
}

QString bestandsnaam(const QString &naam)
{
    return naam + Extensie;
}

QString waaromGeenNaam(const QString &naam)
{
    if (naam.trimmed().isEmpty())
        return QStringLiteral("de naam is leeg");
    if (naam.trimmed() != naam)
        return QStringLiteral("een naam begint en eindigt niet met een spatie");
    const qsizetype lengte = naam.toUcs4().size();
    if (lengte > MaxNaam)
        return QStringLiteral("te lang: %1 tekens, een naam heeft er hoogstens %2").arg(lengte).arg(MaxNaam);
    if (naam.contains(QLatin1Char('/')) || naam.contains(QLatin1Char('\\')))
        return QStringLiteral("een naam kan geen / of \\ bevatten");
    if (naam.startsWith(QLatin1Char('.')))
        return QStringLiteral("een naam kan niet met een punt beginnen");
    // Also on Linux: a class folder or a stick may be read by Windows computers.
    if (Opslag::isApparaatNaam(bestandsnaam(naam)))
        return QStringLiteral("Windows houdt die naam vrij voor een apparaat (zoals CON, NUL of COM1)");
#ifdef Q_OS_WIN
    for (const char c : {':', '*', '?', '"', '<', '>', '|'}) {
        if (naam.contains(QLatin1Char(c)))
            return QStringLiteral("een naam kan op Windows geen : * ? \" < > of | bevatten");
    }
#endif
    for (const uint c : naam.toUcs4()) {
        const auto soort = QChar::category(char32_t(c));
        if (soort == QChar::Other_Control || soort == QChar::Other_Format || soort == QChar::Separator_Line
            || soort == QChar::Separator_Paragraph || soort == QChar::Other_Surrogate || soort == QChar::Other_NotAssigned)
            return QStringLiteral("een naam kan geen onzichtbare tekens bevatten");
    }
    return QString();
}

QString veiligeNaam(const QString &naam)
{
    QString leesbaar;
    // Accents come off (é is e + a mark), so a Dutch name stays readable.
    for (const QChar c : naam.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        const char16_t u = c.toLower().unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            leesbaar += QChar(u);
        else if (!leesbaar.endsWith(QLatin1Char('-')))
            leesbaar += QLatin1Char('-');
        if (leesbaar.size() >= 40)
            break;
    }
    while (leesbaar.startsWith(QLatin1Char('-')))
        leesbaar.remove(0, 1);
    while (leesbaar.endsWith(QLatin1Char('-')))
        leesbaar.chop(1);
    if (leesbaar.isEmpty())
        leesbaar = QStringLiteral("lijst");
    const QByteArray hash = QCryptographicHash::hash(naam.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return leesbaar + QLatin1Char('-') + QString::fromLatin1(hash);
}

QList<Lijst> zoek(const QStringList &mappen, const QString &eigenMap)
{
    QList<Lijst> lijsten;
    QSet<QString> namen;
    const QString eigen = eigenMap.isEmpty() ? QString() : QDir::cleanPath(QDir(eigenMap).absolutePath());
    for (const QString &m : mappen) {
        const QDir map(m);
        if (m.isEmpty() || !QFileInfo(m).isDir())
            continue;
        // Regular files only (links to them count): a named pipe would hold whoever reads it.
        const QFileInfoList bestanden =
            map.entryInfoList({QStringLiteral("*") + Extensie}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &f : bestanden) {
            const QString naam = naamVan(f.fileName());
            if (!waaromGeenNaam(naam).isEmpty() || namen.contains(naam))
                continue;
            namen.insert(naam);
            const QString plek = QDir::cleanPath(map.absolutePath());
            lijsten.append(Lijst{naam, f.absoluteFilePath(), plek, !eigen.isEmpty() && plek == eigen});
        }
    }
    QCollator volgorde{QLocale(QLocale::Dutch, QLocale::Netherlands)};
    volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    volgorde.setNumericMode(true);
    std::sort(lijsten.begin(), lijsten.end(),
              [&volgorde](const Lijst &a, const Lijst &b) { return volgorde.compare(a.naam, b.naam) < 0; });
    return lijsten;
}

Stand standVan(const QByteArray &bytes)
{
    Stand s;
    s.bestond = true;
    s.grootte = bytes.size();
    s.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return s;
}

Stand stand(const QString &pad)
{
    Stand s;
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly))
        return s;
    s.bestond = true;
    s.grootte = f.size();
    s.hash = hashVan(f);
    return s;
}

Bewaard bewaar(const QString &pad, const QByteArray &bytes, const Stand &gelezen, QString *reden)
{
    const bewaren::Beurt beurt(pad);
    if (!beurt.gekregen()) {
        if (reden)
            *reden = QStringLiteral("een ander venster is de lijst net aan het bewaren");
        return Bewaard::Mislukt;
    }
    if (stand(pad) != gelezen) {
        if (reden)
            *reden = QStringLiteral("de lijst is intussen in een ander venster bewaard");
        return Bewaard::Ingehaald;
    }
    QString waarom;
    if (!bewaren::vervang(pad, bytes, beurt, &waarom)) {
        if (reden)
            *reden = QStringLiteral("de schijf nam de lijst niet aan (%1); de oude lijst is er nog").arg(waarom);
        return Bewaard::Mislukt;
    }
    return Bewaard::Ja;
}

bool hernoem(const QString &pad, const QString &nieuweNaam, QString *nieuwPad, QString *reden)
{
    const auto mislukt = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return false;
    };
    if (const QString waarom = waaromGeenNaam(nieuweNaam); !waarom.isEmpty())
        return mislukt(waarom);
    const QString doel = QFileInfo(pad).dir().filePath(bestandsnaam(nieuweNaam));
#ifdef Q_OS_WIN
    // Windows renames without replacing in one step.
    bool bezet = false;
    QString waarom;
    if (!winbestand::hernoemNaarVrij(pad, doel, &bezet, &waarom)) {
        if (bezet)
            return mislukt(QStringLiteral("er is al een lijst met die naam"));
        return mislukt(QStringLiteral("de lijst kan niet hernoemd worden (%1)").arg(waarom));
    }
#else
    // A link under the new name is made only when no file has that name, in one
    // step; then the old name goes.
    if (::link(QFile::encodeName(pad).constData(), QFile::encodeName(doel).constData()) != 0) {
        if (errno == EEXIST)
            return mislukt(QStringLiteral("er is al een lijst met die naam"));
        return mislukt(QStringLiteral("de lijst kan niet hernoemd worden (%1)").arg(qt_error_string(errno)));
    }
    if (::unlink(QFile::encodeName(pad).constData()) != 0) {
        const QString waarom = qt_error_string(errno);
        ::unlink(QFile::encodeName(doel).constData());
        return mislukt(QStringLiteral("de lijst kan niet hernoemd worden (%1)").arg(waarom));
    }
#endif
    if (nieuwPad)
        *nieuwPad = doel;
    return true;
}

bool verwijder(const QString &pad, QString *reden)
{
    QFile f(pad);
    if (f.remove())
        return true;
    if (reden)
        *reden = QStringLiteral("de lijst kan niet verwijderd worden (%1)").arg(f.errorString());
    return false;
}

} // namespace eigenlijst
