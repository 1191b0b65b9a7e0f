// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tuimel-beheer --wachtwoord`: the administrator's way to a password line.
//
// Asks for the password twice at the terminal without showing it (or reads one
// line when its input is no terminal, for a script), and prints the line for
// tuimel.conf on standard output; what to do with it goes to standard error.
// Nothing else is written anywhere.

namespace klas::wachtwoord {

// The exit code: 0 with a line printed, 1 when none was made.
int opdracht();

} // namespace klas::wachtwoord
