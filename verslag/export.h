// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export of every exercise (csv.h), streamed to its file: the rows go
// from the databases to the file one at a time, in time order, so the memory it
// takes stays the same however many years the records hold. Meant for a worker
// thread: it opens connections of its own, says how far it is, and stops when
// asked. The file is put in place only once it is whole (QSaveFile); stopped or
// failed, whatever was at the path stays as it was.

#include "csv.h"
#include "lezer.h"
#include "verwijderen.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class Opslag;

namespace verslag {

struct ExportUitslag {
    bool gelukt = false;
    // Stopped at the caller's request: no file written, no fault.
    bool gestopt = false;
    // It failed as the file was made or written (else as the records were read).
    bool schrijfFout = false;
    qint64 oefeningen = 0;
    // The exercises there were to write, as counted at the start.
    qint64 totaal = 0;
    // Why it failed; also, when it succeeded, which files could not be read
    // (their exercises are not in it).
    QString reden;
    // The files that could not be read, or not to their end, each with its kind
    // of reason (for the window to say in its words).
    QList<NietGelezen> nietGelezen;
    // The bytes written before it stopped or failed (the file's size when it succeeded).
    qint64 geschreven = 0;
};

// `voortgang(gedaan, totaal)` now and then (totaal as counted at the start);
// `stop`, when given, is looked at after every row.
using ExportVoortgang = std::function<void(qint64 gedaan, qint64 totaal)>;
ExportUitslag exporteer(const QStringList &bestanden, const QList<Verwijdering> &notities, const QString &pad,
                        Indeling indeling, const ExportVoortgang &voortgang = {}, const std::atomic<bool> *stop = nullptr);
// Every database the Opslag names, with the class folder's removal notes and
// its renamed children under their names now. The Dutch sheet is the one a
// teacher opens in a spreadsheet, so it is the one given by default.
ExportUitslag exporteer(const Opslag &opslag, const QString &pad, Indeling indeling = Indeling::Nederlands,
                        const ExportVoortgang &voortgang = {}, const std::atomic<bool> *stop = nullptr);

// The CSV (Indeling::Csv).
ExportUitslag exporteerCsv(const QStringList &bestanden, const QList<Verwijdering> &notities, const QString &pad,
                           const ExportVoortgang &voortgang = {}, const std::atomic<bool> *stop = nullptr);
ExportUitslag exporteerCsv(const Opslag &opslag, const QString &pad, const ExportVoortgang &voortgang = {},
                           const std::atomic<bool> *stop = nullptr);

} // namespace verslag
