// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoretabel.h"

#include "logboek.h"
#include "tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <optional>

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
            rij.Naam = tekst::vanCp1252(naam->first(qMin(naam->size(), MaxNaam)));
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

Gelezen leesScoresBestand(const QString &pad, ScoreTabel &tabel)
{
    QByteArray bytes;
    QString reden;
    if (tekst::leesBestand(pad, bytes, nullptr, &reden, MaxBestand)) {
        leesScores(bytes, tabel);
        return Gelezen::Ja;
    }
    // A missing file is made by the next write.
    if (!QFileInfo::exists(pad))
        return Gelezen::Ontbreekt;
    qCWarning(lcBestanden) << "Top ten not read, the table keeps what it held:" << pad << reden;
    return Gelezen::Mislukt;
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

bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel, const Beurt &beurt)
{
    QString reden;
    if (bewaren::vervang(pad, schrijfScores(tabel), beurt, &reden))
        return true;
    qCWarning(lcBestanden) << "Top ten not saved:" << pad << reden;
    return false;
}

bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel)
{
    const Beurt beurt(pad);
    return schrijfScoresBestand(pad, tabel, beurt);
}

namespace {
// Reads the top ten at `pad` within a turn of its own, lets `pas` change it and
// writes it back when `pas` says it changed. A missing file has nothing to change.
bool pasAan(const QString &pad, const std::function<bool(ScoreTabel &tabel)> &pas, QString *reden)
{
    if (!QFileInfo::exists(pad))
        return true;
    const Beurt beurt(pad);
    if (!beurt.gekregen()) {
        if (reden)
            *reden = beurt.reden();
        return false;
    }
    ScoreTabel tabel;
    if (leesScoresBestand(pad, tabel) != Gelezen::Ja) {
        if (reden)
            *reden = QStringLiteral("the top ten cannot be read");
        return false;
    }
    if (!pas(tabel))
        return true;
    QString waarom;
    if (bewaren::vervang(pad, schrijfScores(tabel), beurt, &waarom))
        return true;
    if (reden)
        *reden = waarom;
    return false;
}
} // namespace

bool haalWeg(const QString &pad, const std::function<bool(const QString &naam)> &weg, QString *reden)
{
    return pasAan(pad, [&](ScoreTabel &tabel) {
        ScoreTabel over{};
        std::size_t n = 0;
        for (const ScoreRij &rij : tabel)
            if (!weg(rij.Naam))
                over[n++] = rij;
        if (n == tabel.size())
            return false;
        tabel = over;
        return true;
    }, reden);
}

bool hernoem(const QString &pad, const std::function<QString(const QString &naam)> &nieuw, QString *reden)
{
    return pasAan(pad, [&](ScoreTabel &tabel) {
        bool anders = false;
        for (ScoreRij &rij : tabel) {
            if (rij.Naam.isEmpty())
                continue;
            const QString naam = tekst::eersteTekens(nieuw(rij.Naam), MaxNaam);
            anders = anders || naam != rij.Naam;
            rij.Naam = naam;
        }
        return anders;
    }, reden);
}

QStringList topTienBestanden(const QString &scoresBestand)
{
    if (scoresBestand.isEmpty())
        return {};
    const QFileInfo info(scoresBestand);
    QStringList bestanden;
    if (info.isFile())
        bestanden << scoresBestand;
    for (const QString &naam : info.dir().entryList({QStringLiteral("scores-*.dat")}, QDir::Files, QDir::Name))
        bestanden << info.dir().filePath(naam);
    return bestanden;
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
    tabel[r] = ScoreRij{tekst::eersteTekens(naam, MaxNaam), score, niveau};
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
