// SPDX-License-Identifier: GPL-3.0-or-later
#include "paden.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Finds the folder holding the game's data and decides where the scores are kept. The constructor
// settles both once: it takes the program's own folder, unless only the shared one, found relative
// to it, holds at least one of the three data folders. The path methods then join names onto that
// result. Scores lie with the data in portable mode and otherwise per user, where
// scoresLeesBestand() can fall back on the supplied file.
bool heeftGegevens(const QDir &d)
{
    return d.exists(QStringLiteral("Data")) || d.exists(QStringLiteral("Beeld"))
        || d.exists(QStringLiteral("Geluid"));
}

const QString kScores = QStringLiteral("scores1.dat");
} // namespace

Paden::Paden(QString programmaMap)
    : m_programmaMap(std::move(programmaMap))
{
    const QDir eigen(m_programmaMap);
    const QDir gedeeld(eigen.filePath(QStringLiteral(TUIMEL_DATAMAP_VANAF_BIN)));
    if (!heeftGegevens(eigen) && heeftGegevens(gedeeld))
        m_gegevensMap = QDir::cleanPath(gedeeld.absolutePath());
    else
        m_gegevensMap = m_programmaMap;

    // Portable only when it says so and its data lies beside it: whether a
    // folder happens to be writable (root, a group) decides nothing.
    m_draagbaar = m_gegevensMap == m_programmaMap && QFileInfo(eigen.filePath(draagbaarMerk())).isFile();
    if (m_draagbaar) {
        // data() needs m_gegevensMap, so this follows the choice above. m_meegeleverd stays empty
        // here, which switches off the fallback in scoresLeesBestand().
        m_scoresBestand = data(kScores);
    } else {
        const QString gebruiker = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Without a home there is nowhere to keep it: the writes fail with a warning.
        m_scoresBestand = gebruiker.isEmpty() ? QString() : QDir(gebruiker).filePath(kScores);
        m_meegeleverd = data(kScores);
    }
}

QString Paden::draagbaarMerk()
{
    return QStringLiteral("draagbaar.txt");
}

QString Paden::beeld(const QString &naam) const
{
    return QDir(m_gegevensMap).filePath(QStringLiteral("Beeld/") + naam);
}

QString Paden::geluid(const QString &naam) const
{
    return QDir(m_gegevensMap).filePath(QStringLiteral("Geluid/") + naam);
}

QString Paden::data(const QString &naam) const
{
    return QDir(m_gegevensMap).filePath(QStringLiteral("Data/") + naam);
}

QString Paden::deuntje(const QString &naam) const
{
    // The working directory is looked up at each call, and a tune found there wins over the
    // supplied one.
    const QString inWerkmap = QDir::current().filePath(QStringLiteral("Geluid/") + naam);
    if (QFileInfo::exists(inWerkmap))
        return inWerkmap;
    return geluid(naam);
}

QString Paden::scoresLeesBestand(const QString &schrijfPad) const
{
    // Only the player's own scores file falls back, and only until it exists; after the first save
    // it is read itself.
    if (schrijfPad != m_scoresBestand || m_meegeleverd.isEmpty() || QFileInfo::exists(schrijfPad)
        || !QFileInfo::exists(m_meegeleverd))
        return schrijfPad;
    return m_meegeleverd;
}

QString Paden::naastScores(const QString &bestandsnaam) const
{
    return QFileInfo(m_scoresBestand).dir().filePath(bestandsnaam);
}
