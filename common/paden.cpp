// SPDX-License-Identifier: GPL-3.0-or-later
#include "paden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool heeftGegevens(const QDir &d)
{
    return d.exists(QStringLiteral("Data")) || d.exists(QStringLiteral("Beeld"))
        || d.exists(QStringLiteral("Geluid"));
}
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
    const QString inWerkmap = QDir::current().filePath(QStringLiteral("Geluid/") + naam);
    if (QFileInfo::exists(inWerkmap))
        return inWerkmap;
    return geluid(naam);
}

QString Paden::scoresBestand() const
{
    const QString naam = QStringLiteral("scores1.dat");
    const QString naastProgramma = data(naam);
    const QFileInfo dataMap(QFileInfo(naastProgramma).path());
    // A missing Data folder beside a portable copy is created at the next write.
    const bool schrijfbaar = dataMap.exists() ? dataMap.isWritable()
                                              : QFileInfo(m_gegevensMap).isWritable();
    if (schrijfbaar)
        return naastProgramma;

    const QString eigenMap = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (eigenMap.isEmpty())
        return naastProgramma;
    QDir().mkpath(eigenMap);
    const QString eigen = QDir(eigenMap).filePath(naam);
    if (!QFileInfo::exists(eigen) && QFileInfo::exists(naastProgramma))
        QFile::copy(naastProgramma, eigen);
    return eigen;
}
