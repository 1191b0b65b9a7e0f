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

// The exercises of a file naarCsv wrote; nothing, with the reason, for
// anything else.
std::optional<QList<Oefening>> uitCsv(const QByteArray &csv, QString *reden = nullptr);

// The records of an RFC 4180 file, each a list of its fields (quotes undone,
// a byte order mark skipped, CR LF or LF). Nothing for an unclosed quote or a
// quote inside an unquoted field.
std::optional<QList<QStringList>> csvVelden(const QByteArray &csv);

} // namespace verslag
