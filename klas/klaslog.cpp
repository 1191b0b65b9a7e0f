// SPDX-License-Identifier: GPL-3.0-or-later
#include "klaslog.h"

// Defines lcKlas; info and debug messages need a logging rule to appear.
Q_LOGGING_CATEGORY(lcKlas, "tuimel.klas", QtWarningMsg)
