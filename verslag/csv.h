// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises as CSV for a spreadsheet, and back.
//
// UTF-8 with a byte order mark (so that spreadsheets take it for UTF-8), a
// header line, one exercise a line, CR LF after every line. Fields are quoted
// as RFC 4180 says when they hold a comma, a double quote, a line break or
// spaces at either end; a quote inside is doubled. Times are local with their
// offset from UTC ("2024-03-04T10:15:02.345+01:00"), milliseconds included.
//
// A spreadsheet runs a cell that begins with '=', '+', '-' or '@' (and with a
// tab or carriage return in some) as a formula. A text cell that begins with
// one of those, or with an apostrophe, gets an apostrophe in front: the
// spreadsheet shows the text as text, and reading the file back takes exactly
// one leading apostrophe off every text cell that has one, so every name, word
// and answer comes back as it was.

#include "oefening.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlQuery;

namespace verslag {

QByteArray naarCsv(const QList<Oefening> &oefeningen);
// The same in pieces, for a file written as it is read: the byte order mark
// and header line, then one line an exercise.
QByteArray csvKop();
QByteArray csvRegel(const Oefening &o);
// The line of a row selected with oefeningLeesKolommen(), byte for byte as
// csvRegel of the exercise leesOefening makes of it, without making it: the
// stored times are turned into local ones with the offset of each quarter of an
// hour worked out once.
QByteArray csvRegel(const QSqlQuery &rij);

// The export's files. Its CSV has the columns above and two more: "categorie",
// the word's spelling categories (their keys, spelling::sleutels, "ei-ij
// langermaak"), and "verwarring", the confusions of a wrong answer (their keys;
// "leeg" for an empty one; nothing for a right answer or a word that fell
// through). Its Dutch sheet holds the same for a spreadsheet set to Dutch, which
// opens it in columns: ";" between fields, UTF-8 with a byte order mark, the
// date (ISO, "2024-03-11") and the time ("09:15:02") in local time each in a
// column of its own, the duration in seconds with a decimal comma ("4,521"),
// Dutch column names; quoting and the apostrophe before a formula as above.
enum class Indeling { Csv, Nederlands };
QByteArray exportKop(Indeling indeling);
QByteArray exportRegel(const Oefening &o, Indeling indeling);
// The same line from a row selected with oefeningLeesKolommen(), with the
// player's name as the reader shows it (renamed children under their name now).
QByteArray exportRegel(const QSqlQuery &rij, const QString &speler, Indeling indeling);
QByteArray naarExport(const QList<Oefening> &oefeningen, Indeling indeling);

// The exercises of a file naarCsv wrote (or the export's CSV, its two last
// columns left out); nothing, with the reason, for anything else.
std::optional<QList<Oefening>> uitCsv(const QByteArray &csv, QString *reden = nullptr);

// The records of an RFC 4180 file, each a list of its fields (quotes undone,
// a byte order mark skipped, CR LF or LF). Nothing for an unclosed quote or a
// quote inside an unquoted field.
std::optional<QList<QStringList>> csvVelden(const QByteArray &csv);

} // namespace verslag
