// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoretabel.h"

#include "logboek.h"
#include "tekst.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QThread>
#include <cmath>
#include <optional>

#include <unistd.h>

namespace scores {

namespace {

constexpr qsizetype kNaamBreedte = 25;

bool isSpatie(char c) { return c == ' ' || c == '\t'; }
bool isRegeleinde(char c) { return c == '\r' || c == '\n'; }
bool isCijfer(char c) { return c >= '0' && c <= '9'; }

double leidendGetal(QByteArrayView v)
{
    qsizetype i = 0;
    while (i < v.size() && isSpatie(v[i]))
        ++i;
    QByteArray getal;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        getal.append(v[i++]);
    const qsizetype heelBegin = i;
    while (i < v.size() && isCijfer(v[i]))
        ++i;
    const QByteArrayView heel = v.sliced(heelBegin, i - heelBegin);
    QByteArrayView deel;
    if (i < v.size() && v[i] == '.') {
        const qsizetype deelBegin = ++i;
        while (i < v.size() && isCijfer(v[i]))
            ++i;
        deel = v.sliced(deelBegin, i - deelBegin);
    }
    if (heel.isEmpty() && deel.isEmpty())
        return 0;
    // Spelled out in full so ".5" and "5." parse the same everywhere.
    getal.append(heel.isEmpty() ? QByteArrayView("0") : heel);
    getal.append('.');
    getal.append(deel.isEmpty() ? QByteArrayView("0") : deel);
    bool ok = false;
    const double d = getal.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d == 0)
        return 0; // also turns -0 into 0
    return d;
}

// Walks the bytes once, field by field.
class Lezer {
public:
    explicit Lezer(QByteArrayView bytes) : m_b(bytes) {}

    // Between records: blank space and empty lines count for nothing, so the
    // line end after the last record does not start another one.
    bool naarVolgendRecord()
    {
        while (m_i < m_b.size() && (isSpatie(m_b[m_i]) || isRegeleinde(m_b[m_i])))
            ++m_i;
        return m_i < m_b.size();
    }

    // The bytes of the next field, without quotes; nothing when the input has
    // ended before the field begins. Consumes the comma or line end after it.
    std::optional<QByteArrayView> veld()
    {
        while (m_i < m_b.size() && isSpatie(m_b[m_i]))
            ++m_i;
        if (m_i >= m_b.size())
            return std::nullopt;

        QByteArrayView inhoud;
        if (m_b[m_i] == '"') {
            const qsizetype begin = m_i + 1;
            qsizetype eind = m_b.indexOf('"', begin);
            if (eind < 0)
                eind = m_b.size();
            inhoud = m_b.sliced(begin, eind - begin);
            m_i = qMin(eind + 1, m_b.size());
            // Whatever follows the closing quote on the field is not part of it.
            naarScheiding();
        } else {
            const qsizetype begin = m_i;
            naarScheiding();
            qsizetype eind = m_i;
            while (eind > begin && isSpatie(m_b[eind - 1]))
                --eind;
            inhoud = m_b.sliced(begin, eind - begin);
        }
        neemScheiding();
        return inhoud;
    }

private:
    void naarScheiding()
    {
        while (m_i < m_b.size() && m_b[m_i] != ',' && !isRegeleinde(m_b[m_i]))
            ++m_i;
    }

    // A comma, or one line end: CR LF, a lone LF or a lone CR.
    void neemScheiding()
    {
        if (m_i >= m_b.size())
            return;
        if (m_b[m_i] == ',') {
            ++m_i;
        } else if (m_b[m_i] == '\r') {
            ++m_i;
            if (m_i < m_b.size() && m_b[m_i] == '\n')
                ++m_i;
        } else if (m_b[m_i] == '\n') {
            ++m_i;
        }
    }

    QByteArrayView m_b;
    qsizetype m_i = 0;
};

} // namespace

void leesScores(QByteArrayView bytes, ScoreTabel &tabel)
{
    Lezer lezer(bytes);
    for (ScoreRij &rij : tabel) {
        if (!lezer.naarVolgendRecord())
            return;
        if (const auto naam = lezer.veld())
            rij.Naam = tekst::vanCp1252(*naam);
        const auto score = lezer.veld();
        if (!score)
            return;
        rij.Score = leidendGetal(*score);
        const auto niveau = lezer.veld();
        if (!niveau)
            return;
        rij.Niveau = leidendGetal(*niveau);
    }
}

void leesScoresBestand(const QString &pad, ScoreTabel &tabel)
{
    QByteArray bytes;
    QString reden;
    if (tekst::leesBestand(pad, bytes, nullptr, &reden))
        leesScores(bytes, tabel);
    else if (QFileInfo::exists(pad)) // a missing file is made by the next write
        qCWarning(lcBestanden) << "Top ten not read, the table keeps what it held:" << pad << reden;
}

QByteArray schrijfScores(const ScoreTabel &tabel)
{
    QByteArray uit;
    for (const ScoreRij &rij : tabel) {
        QString naam = rij.Naam;
        // The format has no escape: a quote would end the name early.
        naam.replace(QLatin1Char('"'), QLatin1Char('\''));
        uit += '"';
        uit += tekst::naarCp1252(naam);
        uit += "\",";
        uit += bestandsGetal(rij.Score).toLatin1();
        uit += ',';
        uit += bestandsGetal(rij.Niveau).toLatin1();
        uit += "\r\n";
    }
    return uit;
}

namespace {
// A write killed half-way leaves its new file under a temporary name beside the
// old one (scores1.dat.AbC123). Within a turn nobody else is writing, so what
// lies there is such a leftover and is cleared away.
void ruimRestenOp(const QString &pad)
{
    const QFileInfo info(pad);
    QDir map = info.dir();
    const QStringList resten = map.entryList({info.fileName() + QStringLiteral(".??????")},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &rest : resten)
        map.remove(rest);
}

QString slotPad(const QString &pad)
{
    return pad + QStringLiteral(".lock");
}

const char *slotFout(QLockFile::LockError fout)
{
    switch (fout) {
    case QLockFile::NoError: return "no error";
    case QLockFile::LockFailedError: return "another game holds it";
    case QLockFile::PermissionError: return "no permission to make the lock file";
    case QLockFile::UnknownError: return "unknown error";
    }
    return "?";
}
} // namespace

Beurt::Beurt(const QString &pad, int wachtMs)
    : m_slot(slotPad(pad))
{
    // A save takes milliseconds: a lock this old was left by a game that died
    // (on this computer a dead game's lock is taken over at once).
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
        // A game killed while it took its turn can leave the lock without the
        // name of its process, which Qt would only call stale after ten
        // seconds. A live game fills it in at once; the removal itself still
        // leaves alone a lock that a live process holds.
        qint64 pid = 0;
        QString machine, programma;
        const QDateTime gemaakt = QFileInfo(slotPad(pad)).lastModified();
        if (!m_slot.getLockInfo(&pid, &machine, &programma) && gemaakt.isValid()
            && gemaakt.msecsTo(QDateTime::currentDateTime()) > 1000)
            m_slot.removeStaleLockFile();
        QThread::msleep(2);
    }
    if (!m_gekregen)
        m_reden = QStringLiteral("no turn at ") + slotPad(pad) + QStringLiteral(": ")
            + QLatin1String(slotFout(m_slot.error()));
}

bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel, const Beurt &beurt)
{
    if (!beurt.gekregen()) {
        qCWarning(lcBestanden) << "Top ten not saved:" << pad << beurt.reden();
        return false;
    }
    QSaveFile bestand(pad);
    const auto mislukt = [&](const char *wat, const QString &reden) {
        qCWarning(lcBestanden) << "Top ten not saved:" << pad << wat << reden;
        bestand.cancelWriting();
        return false;
    };
    if (!bestand.open(QIODevice::WriteOnly))
        return mislukt("cannot make the new file:", bestand.errorString());
    const QByteArray bytes = schrijfScores(tabel);
    if (bestand.write(bytes) != bytes.size())
        return mislukt("cannot write:", bestand.errorString());
    // write() only filled a buffer: a full disk or a quota shows when it is
    // flushed, and the file may take fewer bytes than were handed to it.
    // QSaveFile's commit would put the short file in place of the old one.
    if (!bestand.flush())
        return mislukt("cannot write:", bestand.errorString());
    if (::fsync(bestand.handle()) != 0)
        return mislukt("cannot write:", qt_error_string(errno));
    if (bestand.size() != bytes.size())
        return mislukt("short write:", QStringLiteral("%1 of %2 bytes").arg(bestand.size()).arg(bytes.size()));
    if (!bestand.commit()) {
        qCWarning(lcBestanden) << "Top ten not saved:" << pad << "cannot replace it:" << bestand.errorString();
        return false;
    }
    ruimRestenOp(pad);
    return true;
}

bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel)
{
    const Beurt beurt(pad);
    return schrijfScoresBestand(pad, tabel, beurt);
}

void voegScoreIn(ScoreTabel &tabel, const QString &naam, double score, double niveau)
{
    if (!(score > tabel.back().Score))
        return;
    // Row 10 is lower, so the search ends at the latest there.
    std::size_t r = 0;
    while (!(tabel[r].Score < score))
        ++r;
    for (std::size_t k = tabel.size() - 1; k > r; --k)
        tabel[k] = tabel[k - 1];
    tabel[r] = ScoreRij{naam, score, niveau};
}

double numeriekeWaarde(const QString &tekst)
{
    // Characters beyond Latin-1 cannot be part of the number; '?' stands in for them.
    return leidendGetal(tekst.toLatin1());
}

QString bestandsGetal(double getal)
{
    if (!std::isfinite(getal) || getal == 0)
        return QStringLiteral("0");
    if (std::floor(getal) == getal)
        return QString::number(getal, 'f', 0);
    return QString::number(getal, 'f', QLocale::FloatingPointShortest);
}

QString weergave(double getal)
{
    if (!std::isfinite(getal) || std::floor(getal) == getal)
        return bestandsGetal(getal);
    QLocale taal;
    taal.setNumberOptions(taal.numberOptions() | QLocale::OmitGroupSeparator);
    return taal.toString(getal, 'f', QLocale::FloatingPointShortest);
}

QString lijstRegel(int rij, const ScoreRij &r)
{
    QString regel = rij < 10 ? QStringLiteral("%1. ").arg(rij) : QStringLiteral("%1.").arg(rij);
    const QString naam = tekst::eenRegel(r.Naam);
    regel += naam;
    regel += QString(qMax<qsizetype>(0, kNaamBreedte - naam.size()), QLatin1Char(' '));
    regel += QLatin1String("  ");
    regel += weergave(r.Score);
    regel += QLatin1String("    ");
    regel += weergave(r.Niveau);
    return regel;
}

QStringList lijstRegels(const ScoreTabel &tabel)
{
    QStringList regels;
    for (std::size_t k = 0; k < tabel.size(); ++k)
        regels << lijstRegel(int(k) + 1, tabel[k]);
    return regels;
}

} // namespace scores
