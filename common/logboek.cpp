// SPDX-License-Identifier: GPL-3.0-or-later
#include "logboek.h"

// Defines the declared logging categories; debug and info messages stay off unless logging rules
// enable them.
Q_LOGGING_CATEGORY(lcGeluid, "tuimel.geluid", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBestanden, "tuimel.bestanden", QtWarningMsg)
Q_LOGGING_CATEGORY(lcVerslag, "tuimel.verslag", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScherm, "tuimel.scherm", QtWarningMsg)
