// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records out of the window: every exercise as a file for a spreadsheet,
// streamed off the window's thread to where the grown-up chooses,
// and put there whole or not at all.

#include "exportvoortgang.h"

#include <QString>

#include <functional>

class QWidget;

namespace beheer {

struct Gedeeld;
class ExportTaak;

// What an export is: its title (of its questions and messages), the name the
// file dialog suggests, its filter, and the work that writes it.
struct ExportSoort {
    QString titel;
    QString voorstel;
    QString filter;
    ExportWerk werk;
};
// Every exercise as CSV (csv.h): commas, times with their offset, for any program.
ExportSoort csvExport(const Gedeeld &gedeeld);
// Every exercise as a sheet a spreadsheet set to Dutch opens in columns (";",
// a decimal comma, the date and the time apart): what a teacher opens.
ExportSoort spreadsheetExport(const Gedeeld &gedeeld);

// Asks where and starts the export on a thread of its own, with its progress
// over `ouder`; nothing when no file was chosen. The task belongs to `ouder`
// and goes once it has ended, after `naAfloop` (as meldExport returned, and
// its `gedaan`).
using NaExport = std::function<void(bool gelukt, const QString &gedaan)>;
ExportTaak *beginExport(Gedeeld &gedeeld, QWidget *ouder, const ExportSoort &soort, NaExport naAfloop);

// What an export's end says. Written: true, and `gedaan` says what for the
// status bar (a message tells what it left out). Stopped: false, and `gedaan`
// says what is at the path. Failed: false, and a message says why.
bool meldExport(Gedeeld &gedeeld, QWidget *ouder, const QString &titel, const QString &pad, bool stondErAl,
                const verslag::ExportUitslag &uitslag, QString *gedaan);

} // namespace beheer
