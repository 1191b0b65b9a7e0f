// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What fails without bothering the child is still told on standard error, for
// the grown-up who looks: one logging category per subsystem, warnings and up
// shown by default (QT_LOGGING_RULES="tuimel.*=false" silences them all).

#include <QLoggingCategory>

// The audio device, the sound font, the effects and the tunes.
Q_DECLARE_LOGGING_CATEGORY(lcGeluid)
// The data files: top ten, word lists, help text, pictures.
Q_DECLARE_LOGGING_CATEGORY(lcBestanden)
// The grown-ups' records: where they live, the store, its readers.
Q_DECLARE_LOGGING_CATEGORY(lcVerslag)
// The screen: scale settings the game does not take as given, windows taken away.
Q_DECLARE_LOGGING_CATEGORY(lcScherm)
