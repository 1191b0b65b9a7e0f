// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record tests share: an exercise made in one line, and a look into a
// database file with a connection of the test's own, past the code under test.

#include "oefening.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace hulp {

// A moment in local time, to the millisecond.
inline QDateTime lokaal(int jaar, int maand, int dag, int uur, int minuut, int seconde = 0, int ms = 0)
{
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut, seconde, ms));
}

inline Oefening oefening(const QString &speler, const QString &woord, Oordeel oordeel, const QDateTime &tijd,
                         const QString &reeks, const QDateTime &reeksBegin, qint64 duurMs = 5000,
                         const QString &lijst = QStringLiteral("7 letters"))
{
    Oefening o;
    o.tijd = tijd;
    o.speler = speler;
    o.lijst = lijst;
    o.woord = woord;
    o.antwoord = oordeel == Oordeel::TeLaat ? QString() : oordeel == Oordeel::Goed ? woord : woord + QStringLiteral("x");
    o.oordeel = oordeel;
    o.duurMs = duurMs;
    o.toetsen = int(woord.size()) + (oordeel == Oordeel::Fout ? 1 : 0);
    o.reeks = reeks;
    o.reeksBegin = reeksBegin;
    return o;
}

// A connection of the test's own to a file, closed and removed on leaving.
class Kijk {
public:
    explicit Kijk(const QString &pad, bool alleenLezen = false)
        : m_naam(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_naam);
        db.setDatabaseName(pad);
        if (alleenLezen)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
    }
    ~Kijk()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_naam, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_naam);
    }
    Kijk(const Kijk &) = delete;
    Kijk &operator=(const Kijk &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_naam, false); }

    // Every row of a statement, its columns joined by '|'; "ERROR: ..." when it fails.
    QStringList rijen(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            return {QStringLiteral("ERROR: ") + q.lastError().text()};
        QStringList uit;
        while (q.next()) {
            QStringList kolommen;
            for (int i = 0; i < q.record().count(); ++i)
                kolommen << q.value(i).toString();
            uit << kolommen.join(QLatin1Char('|'));
        }
        return uit;
    }
    QString waarde(const QString &sql) const
    {
        const QStringList r = rijen(sql);
        return r.isEmpty() ? QString() : r.first();
    }

private:
    QString m_naam;
};

inline QByteArray bytes(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace hulp
