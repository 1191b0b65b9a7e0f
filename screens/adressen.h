// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's addresses on the about screen. A distributor sets them when
// building (TUIMEL_CONTACT_ADRES, TUIMEL_REACTIE_ADRES, TUIMEL_WEBSITE).

#include <QString>

namespace adressen {
// Shown as the mail link.
QString contactAdres();
// Where the mail link writes to; need not be the address shown.
QString reactieAdres();
QString website();
} // namespace adressen
