// SPDX-License-Identifier: GPL-3.0-or-later
#include "adressen.h"

#ifndef TUIMEL_CONTACT_ADRES
#error "TUIMEL_CONTACT_ADRES is set by the build"
#endif

namespace adressen {

// Bundles the addresses fixed at compile time into one value.
Adressen uitBouw()
{
    // Filled by position: keep the struct's field order, as swapped strings would still compile.
    return {QStringLiteral(TUIMEL_CONTACT_ADRES), QStringLiteral(TUIMEL_REACTIE_ADRES),
            QStringLiteral(TUIMEL_WEBSITE)};
}

} // namespace adressen
