// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's addresses on the about screen. A distributor sets them when
// building (TUIMEL_CONTACT_ADRES, TUIMEL_REACTIE_ADRES, TUIMEL_WEBSITE); a build
// without them shows no links at all rather than addresses nobody reads.

#include <QString>

namespace adressen {

struct Adressen {
    // Shown as the mail link; empty: no mail link.
    QString contact;
    // Where the mail link writes to; need not be the address shown. Empty: the contact address.
    QString reactie;
    // Shown and opened as the web link; empty: no web link.
    QString website;
};

// The addresses this build was made with.
Adressen uitBouw();

} // namespace adressen
