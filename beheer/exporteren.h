// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records out of the window: every exercise as a CSV file for a
// spreadsheet, written whole or not at all where the grown-up chooses.

#include <QString>

class QWidget;

namespace beheer {

struct Gedeeld;

// Asks where, writes, and tells a failure. True when written; `gedaan` then
// says what was written, for the status bar.
bool exporteerCsv(Gedeeld &gedeeld, QWidget *ouder, QString *gedaan = nullptr);

} // namespace beheer
