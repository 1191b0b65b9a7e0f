// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file layer under every connection of the records: SQLite's own for the
// platform, with one rule in front of it. A file SQLite is asked to open (the
// database, its journal, its write-ahead log) that is a symbolic link, or that
// is there but is not a regular file (a named pipe, a device, a folder), is
// refused, both before it is opened and after. A class folder may hold anything
// that anyone on the school's network put there; nothing in it leads SQLite out
// of it, and nothing in it makes SQLite wait on a pipe.
//
// Used by naming it in the database's URI: "file:...?vfs=" + kVfsNaam.

namespace verslag {

inline constexpr const char *kVfsNaam = "tuimel";

// Registers the layer once; false when SQLite has no file layer to put it on.
bool registreerVfs();

} // namespace verslag
