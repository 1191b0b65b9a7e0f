// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and texts stored with the program (resource prefix ":/tuimel/").
#include <QString>

namespace ingebouwd {
// ":/tuimel/<naam>"
QString pad(const QString &naam);
// A built-in UTF-8 text; empty when it is missing.
QString tekst(const QString &naam);
} // namespace ingebouwd
