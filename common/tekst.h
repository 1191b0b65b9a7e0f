// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's text files are single-byte Windows-1252 with CR LF line ends.
// These helpers are the only place where bytes and text meet.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tekst {

// Bytes 0x80-0x9F use the Windows-1252 table; every other byte is its Latin-1 character.
QString vanCp1252(QByteArrayView bytes);
QChar vanCp1252(char byte);

// How a text file of the game is read. The files are Windows-1252, but a modern
// editor saves UTF-8: a file that is valid UTF-8 throughout and holds any byte
// above 0x7F is read as UTF-8 (Windows-1252 text with accents is practically
// never valid UTF-8); anything else, plain ASCII included, as Windows-1252.
enum class Codering { Cp1252, Utf8 };
// The bytes without a leading UTF-8 byte-order mark.
QByteArrayView zonderBom(QByteArrayView bytes);
// Decides for the bytes after zonderBom(); a byte-order mark makes it UTF-8
// unless the rest is not valid UTF-8.
Codering codering(QByteArrayView bytes);
bool isUtf8(QByteArrayView bytes);
// UTF-8 is put in composed form, so that a word matches what the keyboard types.
QString decodeer(QByteArrayView bytes, Codering codering);

// Characters that Windows-1252 cannot hold become '?'.
QByteArray naarCp1252(QStringView text);

// One line: every line break (CR LF, CR, LF and Unicode's own) becomes one space.
QString eenRegel(QString text);

// Lines joined by CR LF, as every message text of the game is built.
QString regels(const QStringList &lines);

// Reads a whole file, or its first `maxGrootte` bytes when it is larger (a
// negative size: no limit; a UTF-8 character cut by the limit is left out);
// false when it cannot be opened or read. `reden` then says why, for the
// grown-up's log.
bool leesBestand(const QString &path, QByteArray &out, int *foutcode = nullptr, QString *reden = nullptr,
                 qint64 maxGrootte = -1);
// How many of `bytes`, cut off by a limit, to keep: all but a UTF-8 character
// the cut went through, so that what is left can still be recognised as UTF-8.
qsizetype zonderHalfTeken(QByteArrayView bytes);

// The first `n` characters of a text, as SQLite's substr() counts them: a
// character outside the first plane (an emoji) is one, never cut in two.
QString eersteTekens(const QString &tekst, qsizetype n);
// Whether a text has at least `n` characters, counted so.
bool heeftTekens(QStringView tekst, qsizetype n);

} // namespace tekst
