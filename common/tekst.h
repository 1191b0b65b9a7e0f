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

// Characters that Windows-1252 cannot hold become '?'.
QByteArray naarCp1252(QStringView text);

// Lines joined by CR LF, as every message text of the game is built.
QString regels(const QStringList &lines);

// Reads a whole file; false when it cannot be opened or read. `reden` then says
// why, for the grown-up's log.
bool leesBestand(const QString &path, QByteArray &out, int *foutcode = nullptr, QString *reden = nullptr);

} // namespace tekst
