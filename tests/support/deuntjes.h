// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tunes made in tests: standard MIDI files built byte by byte.

#include <QByteArray>

// A 32-bit big-endian number, as MIDI files write their lengths.
inline QByteArray be32(quint32 w)
{
    QByteArray b(4, '\0');
    for (int k = 0; k < 4; ++k)
        b[k] = char((w >> (24 - 8 * k)) & 0xFF);
    return b;
}

// A tune of `sporen` tracks, each starting `aantal` notes at time 0 and ending
// them a quarter of a second later.
inline QByteArray akkoord(int sporen, int aantal)
{
    QByteArray spoor;
    spoor.reserve(qsizetype(aantal) * 8 + 8);
    for (int i = 0; i < aantal; ++i)
        spoor += QByteArray("\x00\x90", 2) + char(i % 128) + char(100);
    spoor += QByteArray("\x30\x80\x00\x00", 4);
    spoor += QByteArray("\x00\xFF\x2F\x00", 4);
    QByteArray b("MThd\0\0\0\x06\0\x01", 10);
    b += char(sporen >> 8);
    b += char(sporen & 0xFF);
    b += QByteArray("\0\x60", 2);
    for (int s = 0; s < sporen; ++s)
        b += "MTrk" + be32(quint32(spoor.size())) + spoor;
    return b;
}
