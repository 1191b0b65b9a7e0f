// SPDX-License-Identifier: GPL-3.0-or-later
#include "eigenlijst.h"

#include "bewaren.h"
#include "logboek.h"
#include "opslag.h"
#include "schijf.h"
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

// Turns the bytes of word list files into playable words, and finds, saves, renames and deletes
// those files. Reading runs from openBestand() through leesBestand() to uitBytes(), which decodes,
// splits into lines and fields, and sorts each field into words or remarks with a Dutch reason.
// zoek() lists the files whose names pass waaromGeenNaam(), the same test that hernoem() applies
// to a new name. For saving, a caller keeps the Stand of what it read and hands it to bewaar(),
// which refuses when the file no longer matches it.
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

// Describes a refused character for the reason shown to the grown-up. Two likely slips get advice
// on what to type; characters that cannot be seen are given by code alone, so U+200B becomes
// "onzichtbaar teken (U+200B)", while @ becomes "@ (U+0040)".
QString tekenNaam(char32_t c)
{
    switch (c) {
    case 0x00A0: return QStringLiteral("vaste spatie (typ een gewone spatie)");
    case 0x2019: case 0x2018: return QStringLiteral("krul-apostrof %1 (typ ' in plaats daarvan)").arg(QString::fromUcs4(&c, 1));
    default: break;
    }
    const QString code = QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format
        || QChar::isSpace(c) || QChar::isMark(c))
        return QStringLiteral("onzichtbaar teken (%1)").arg(code);
    return QStringLiteral("%1 (%2)").arg(QString::fromUcs4(&c, 1), code);
}

// Where one word of a line ends and the next begins: as a spreadsheet's cells
// are copied (a tab), or a list typed as a sentence ("waarheid, vrijheid").
bool isScheiding(QChar c)
{
    // None of these three passes magInWoord(), so splitting on them never breaks up a text that
    // would have counted as one word.
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t');
}

// Looks at the path afresh after a failure and picks the first cause that fits; a missing file
// must be tested first, as it is no regular file either. Only when no cause fits does Qt's own
// text go to the log.
QString leesReden(const QString &pad, const QString &qtReden)
{
    const QFileInfo info(pad);
    if (!info.exists())
        return QStringLiteral("het bestand bestaat niet");
    if (!info.isFile())
        return QStringLiteral("het is geen gewoon bestand");
    if (!info.isReadable())
        return QStringLiteral("u hebt geen toestemming om het te lezen");
    qCWarning(lcBestanden) << "Word list not read:" << pad << qtReden;
    return QStringLiteral("het kan niet gelezen worden");
}

// Hashes from the file's current position to its end. A read that fails gives an empty array,
// which differs from the hash of an empty file.
QByteArray hashVan(QFile &f)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    return h.addData(&f) ? h.result() : QByteArray();
}

} // namespace

bool isRegeleinde(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// Blank lines stay in as empty strings, so an index plus one is the line number: "a\n\nb\n" gives
// "a", "" and "b".
QStringList regels(const QString &tekst)
{
    QStringList uit;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!isRegeleinde(tekst[i]))
            continue;
        uit.append(tekst.sliced(begin, i - begin));
        // Skips the LF of a CR LF pair, which would otherwise count as an extra blank line.
        if (tekst[i] == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    // The line end after the last line opens no new one.
    if (begin < tekst.size())
        uit.append(tekst.sliced(begin));
    return uit;
}

QString metLfRegeleinden(const QString &tekst)
{
    QString uit = regels(tekst).join(QLatin1Char('\n'));
    // join() puts line ends only between lines, so the last one is added back if the text had it:
    // "a\r\nb\r" becomes "a\nb\n".
    if (!tekst.isEmpty() && isRegeleinde(tekst.back()))
        uit += QLatin1Char('\n');
    return uit;
}

QString waaromGeenWoord(const QString &woord)
{
    // Composed first and counted in code points, so an e with a separate accent is one character.
    // Twenty characters pass, 21 do not. An empty word passes too; uitBytes() skips those before
    // it asks.
    const QList<uint> tekens = woord.normalized(QString::NormalizationForm_C).toUcs4();
    if (tekens.size() > MaxTekens)
        return QStringLiteral("te lang: %1 tekens, het antwoordvak neemt er %2").arg(tekens.size()).arg(MaxTekens);
    for (const uint c : tekens) {
        if (!magInWoord(char32_t(c)))
            return QStringLiteral("niet te typen: ") + tekenNaam(char32_t(c));
    }
    return QString();
}

QString waaromDubbel(int regel)
{
    return QStringLiteral("dubbel: staat al op regel %1").arg(regel);
}

QString decodeer(QByteArrayView bytes)
{
    // The encoding is judged on the bytes with any byte-order mark still in place; only the
    // decoding gets them without it.
    return tekst::decodeer(tekst::zonderBom(bytes), tekst::codering(bytes));
}

// Cuts first by bytes, then by lines, and only then looks for words. Each field that is not empty
// ends up either in `woorden` or in `weggelaten`.
Inhoud uitBytes(QByteArrayView bytes)
{
    Inhoud uit;
    QString tekst;
    // A file of exactly MaxBytes is complete; one byte more marks it as cut, which is why lees()
    // asks for MaxBytes + 1.
    if (bytes.size() > MaxBytes) {
        uit.afgekapt = Inhoud::NaBytes;
        tekst = decodeer(bytes.first(tekst::zonderHalfTeken(bytes.first(MaxBytes))));
        // Whole lines only: the line the limit cuts through is not read at all,
        // so no half word ("olifa") is ever played. A line whose end is the
        // first byte beyond the limit is whole.
        const char na = bytes[MaxBytes];
        if (na != '\n' && na != '\r' && na != '\v' && na != '\f') {
            // Goes back to just after the last line end that was read. If the text holds none,
            // nothing of it is left.
            qsizetype eind = tekst.size();
            while (eind > 0 && !isRegeleinde(tekst[eind - 1]))
                --eind;
            tekst.truncate(eind);
        }
    } else {
        tekst = decodeer(bytes);
    }
    uit.regels = regels(tekst);
    if (uit.regels.size() > MaxRegels) {
        uit.regels.resize(MaxRegels);
        // Replaces NaBytes when both limits are passed, since the line limit is then where reading
        // stopped.
        uit.afgekapt = Inhoud::NaRegels;
    }

    // Maps each accepted word to the line where it first stood. The comparison is case-sensitive,
    // so "Jan" and "jan" are two words.
    QHash<QString, int> gezien;
    for (qsizetype i = 0; i < uit.regels.size(); ++i) {
        const QString &regel = uit.regels[i];
        const int nummer = int(i) + 1;
        QStringList velden;
        qsizetype begin = 0;
        // Runs one step past the last character so that the final field is closed too: "a,b"
        // yields fields at k = 1 and k = 3, and "a," yields "a" and an empty field.
        for (qsizetype k = 0; k <= regel.size(); ++k) {
            if (k == regel.size() || isScheiding(regel[k])) {
                velden.append(regel.sliced(begin, k - begin));
                begin = k + 1;
            }
        }
        // Empty fields count here, so a single word followed by a comma is reported as a field and
        // not as the whole line.
        const bool alleen = velden.size() == 1;
        for (const QString &veld : std::as_const(velden)) {
            // What a keyboard types is composed: so is what the game compares it with.
            const QString woord = veld.trimmed().normalized(QString::NormalizationForm_C);
            if (woord.isEmpty())
                continue;
            QString reden = waaromGeenWoord(woord);
            if (reden.isEmpty()) {
                // Only accepted words are in `gezien`; a refused word that comes back gets its own
                // reason again, not "dubbel".
                if (const auto al = gezien.constFind(woord); al != gezien.cend())
                    reden = waaromDubbel(*al);
            }
            if (!reden.isEmpty()) {
                // One of several words on the line is named; a line alone is the line.
                if (alleen)
                    uit.weggelaten.append(Opmerking{nummer, regel, reden});
                else
                    uit.weggelaten.append(Opmerking{nummer, veld.trimmed(),
                                                    QStringLiteral("'%1': %2").arg(veld.trimmed(), reden)});
                continue;
            }
            // Reached only for a word not seen before, so the line number kept is that of its
            // first appearance.
            gezien.insert(woord, nummer);
            uit.woorden.append(woord);
        }
    }
    return uit;
}

bool openBestand(QFile &bestand, const QString &pad, QString *reden)
{
    bestand.setFileName(pad);
    // isFile() comes first so that open() is never tried on a pipe or a folder. It follows links,
    // so a link to a regular file is accepted.
    if (QFileInfo(pad).isFile() && bestand.open(QIODevice::ReadOnly))
        return true;
    if (reden)
        *reden = leesReden(pad, bestand.errorString());
    return false;
}

bool leesBestand(const QString &pad, qint64 hoogstens, QByteArray &bytes, QString *reden)
{
    QFile f;
    if (!openBestand(f, pad, reden))
        return false;
    // The file's real size, not the limit, decides what is set aside for it. A
    // file that tells no size (as the kernel's own files) is read up to the limit.
    bytes = f.read(f.size() > 0 ? qMin(hoogstens, f.size()) : hoogstens);
    // read() returns an empty array for a failure as well as for an empty file; only the error
    // state tells them apart.
    if (f.error() != QFileDevice::NoError) {
        if (reden)
            *reden = leesReden(pad, f.errorString());
        return false;
    }
    return true;
}

bool lees(const QString &pad, Inhoud &inhoud, QString *reden)
{
    QByteArray bytes;
    // One byte beyond the limit tells whether the file goes on.
    if (!leesBestand(pad, MaxBytes + 1, bytes, reden))
        return false;
    // `inhoud` is replaced only after a successful read; on failure the caller's old contents
    // stay.
    inhoud = uitBytes(bytes);
    return true;
}

QByteArray naarBestand(const QString &tekst)
{
    // The namespace is spelled out because the local variable hides the function of the same name.
    const QStringList regels = eigenlijst::regels(tekst);
    QString uit = regels.join(QLatin1Char('\n'));
    // Any text with lines gets a closing LF, even if it had none: "a\r\nb" becomes "a\nb\n". Empty
    // text gives an empty file.
    if (!regels.isEmpty())
        uit += QLatin1Char('\n');
    return uit.toUtf8();
}

QString naamVan(const QString &bestandsnaam)
{
    return bestandsnaam.endsWith(Extensie) ? bestandsnaam.chopped(Extensie.size()) : bestandsnaam;
}

QString bestandsnaam(const QString &naam)
{
    return naam + Extensie;
}

// Returns the first objection found, so the order decides which reason is shown. zoek() applies it
// to names found on disk, hernoem() to names that were typed.
QString waaromGeenNaam(const QString &naam)
{
    if (naam.trimmed().isEmpty())
        return QStringLiteral("de naam is leeg");
    if (naam.trimmed() != naam)
        return QStringLiteral("een naam kan niet met een spatie beginnen of eindigen");
    const qsizetype lengte = naam.toUcs4().size();
    if (lengte > MaxNaam)
        return QStringLiteral("te lang: %1 tekens, een naam heeft er hoogstens %2").arg(lengte).arg(MaxNaam);
    // Refusing both separators keeps bestandsnaam() a single path component, which hernoem()
    // relies on when it builds the target in the list's own folder.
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
        if (isOnzichtbaar(char32_t(c)))
            return QStringLiteral("een naam kan geen onzichtbare tekens bevatten");
    }
    return QString();
}

bool isOnzichtbaar(char32_t c)
{
    // Ordinary spaces are of another category and pass, so a name like "Week 3" is fine.
    const auto soort = QChar::category(c);
    return soort == QChar::Other_Control || soort == QChar::Other_Format || soort == QChar::Separator_Line
        || soort == QChar::Separator_Paragraph || soort == QChar::Other_Surrogate || soort == QChar::Other_NotAssigned;
}

// Joins a readable part of at most 40 characters to eight hex digits of a hash: "Café 3" gives
// "cafe-3-" and the digits. The result never exceeds 49 characters.
QString veiligeNaam(const QString &naam)
{
    QString leesbaar;
    // Accents come off (é is e + a mark), so a Dutch name stays readable.
    for (const QChar c : naam.normalized(QString::NormalizationForm_KD)) {
        // Skipped before the test below, which would otherwise turn each loose accent into a
        // hyphen.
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
    // A name with no Latin letters or digits at all, such as "!!!", has nothing left here.
    if (leesbaar.isEmpty())
        leesbaar = QStringLiteral("lijst");
    // Hashes the name as given, not the readable part: "Week 3" and "week-3" both read "week-3"
    // and are told apart by these digits.
    const QByteArray hash = QCryptographicHash::hash(naam.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return leesbaar + QLatin1Char('-') + QString::fromLatin1(hash);
}

QList<Lijst> zoek(const QStringList &mappen, const QString &eigenMap, QList<GeenLijst> *geenLijst)
{
    QList<Lijst> lijsten;
    QSet<QString> namen;
    // Made absolute and cleaned like `plek` below, because the two are compared as text. When it
    // is empty, no list is marked as the user's own.
    const QString eigen = eigenMap.isEmpty() ? QString() : QDir::cleanPath(QDir(eigenMap).absolutePath());
    for (const QString &m : mappen) {
        const QDir map(m);
        // An empty path would make QDir stand for the current directory.
        if (m.isEmpty() || !QFileInfo(m).isDir())
            continue;
        // Regular files only (links to them count): a named pipe would hold whoever reads it.
        // Hidden ones too: not lists, but the grown-up learns why.
        const QFileInfoList bestanden = map.entryInfoList({QStringLiteral("*") + Extensie},
                                                          QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
        for (const QFileInfo &f : bestanden) {
            const QString naam = naamVan(f.fileName());
            const QString plek = QDir::cleanPath(map.absolutePath());
            // Tested before the check for duplicates, so a refused name is reported from each
            // folder it is in and never claims a place in `namen`.
            if (const QString waarom = waaromGeenNaam(naam); !waarom.isEmpty()) {
                if (geenLijst)
                    geenLijst->append(GeenLijst{f.fileName(), plek, waarom});
                continue;
            }
            // An earlier folder already has this name; the later file is dropped without a report
            // in `geenLijst`.
            if (namen.contains(naam))
                continue;
            namen.insert(naam);
            lijsten.append(Lijst{naam, f.absoluteFilePath(), plek, !eigen.isEmpty() && plek == eigen});
        }
    }
    QCollator volgorde{QLocale(QLocale::Dutch, QLocale::Netherlands)};
    volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares digits by their value, so "Week 2" comes before "Week 10".
    volgorde.setNumericMode(true);
    std::sort(lijsten.begin(), lijsten.end(),
              [&volgorde](const Lijst &a, const Lijst &b) { return volgorde.compare(a.naam, b.naam) < 0; });
    return lijsten;
}

QList<QStringList> woordenVanAlle(const QStringList &mappen, const QString &eigenMap)
{
    QList<QStringList> uit;
    for (const Lijst &l : zoek(mappen, eigenMap)) {
        Inhoud inhoud;
        // An unreadable list adds no entry while one without words adds an empty entry, so
        // positions here need not match those of zoek().
        if (lees(l.pad, inhoud))
            uit.append(inhoud.woorden);
    }
    return uit;
}

// Must fill the same fields in the same way as stand(), or a file holding just these bytes would
// look changed to bewaar().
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
    QFile f;
    // A file that cannot be opened gives the default Stand, the same as one that is missing. A
    // caller saving a new list can therefore pass a default Stand as `gelezen`.
    if (!openBestand(f, pad))
        return s;
    s.bestond = true;
    s.grootte = f.size();
    s.hash = hashVan(f);
    return s;
}

Bewaard bewaar(const QString &pad, const QByteArray &bytes, const Stand &gelezen, QString *reden)
{
    // Held until the function returns, so that the comparison and the replacement fall within one
    // turn and no other window that takes turns can save in between.
    const bewaren::Beurt beurt(pad);
    if (!beurt.gekregen()) {
        if (reden)
            *reden = QStringLiteral("een ander venster is de lijst net aan het bewaren");
        return Bewaard::Mislukt;
    }
    // Compares size and hash, not times: a file saved again with the same contents still counts as
    // unchanged.
    if (stand(pad) != gelezen) {
        if (reden)
            *reden = QStringLiteral("de lijst is intussen in een ander venster bewaard");
        return Bewaard::Ingehaald;
    }
    QString waarom;
    if (!bewaren::vervang(pad, bytes, beurt, &waarom)) {
        // The system's reason is English, or says nothing: the grown-up reads
        // what the disk shows now, the log keeps the system's words.
        qCWarning(lcBestanden) << "Word list not saved:" << pad << waarom;
        if (reden) {
            *reden = schijf::waaromNietGeschreven(QFileInfo(pad).absolutePath(), bytes.size(),
                                                  QStringLiteral("de schijf nam de lijst niet aan"));
            // The comparison above showed the disk as `gelezen` describes it, so an old list is
            // mentioned only if there was one.
            if (gelezen.bestond)
                *reden += QStringLiteral("; de oude lijst is er nog");
        }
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
    // The target lies in the same folder as the old file; only the last part of the path changes.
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
    const auto nietHernoemd = [&](int fout) {
        qCWarning(lcBestanden) << "Word list not renamed:" << pad << qt_error_string(fout);
        return mislukt(schijf::waaromNietGeschreven(QFileInfo(pad).absolutePath(), -1,
                                                    QStringLiteral("de lijst kan niet hernoemd worden")));
    };
    // Until the unlink() below, the file has both names, so its contents are reachable at every
    // moment. A link onto its own present name also fails with EEXIST.
    if (::link(QFile::encodeName(pad).constData(), QFile::encodeName(doel).constData()) != 0) {
        if (errno == EEXIST)
            return mislukt(QStringLiteral("er is al een lijst met die naam"));
        return nietHernoemd(errno);
    }
    if (::unlink(QFile::encodeName(pad).constData()) != 0) {
        // Saved before the next unlink(), which may overwrite errno. That call takes the new name
        // away again, so a failed rename leaves the list under its old name.
        const int fout = errno;
        ::unlink(QFile::encodeName(doel).constData());
        return nietHernoemd(fout);
    }
#endif
    // Set only on success; after a failure the caller's path is unchanged.
    if (nieuwPad)
        *nieuwPad = doel;
    return true;
}

bool verwijder(const QString &pad, QString *reden)
{
    QFile f(pad);
    // A file that is already gone counts as a failure as well, and is logged like the others.
    if (f.remove())
        return true;
    qCWarning(lcBestanden) << "Word list not removed:" << pad << f.errorString();
    if (reden)
        *reden = schijf::waaromNietGeschreven(QFileInfo(pad).absolutePath(), -1,
                                              QStringLiteral("de lijst kan niet verwijderd worden"));
    return false;
}

} // namespace eigenlijst
