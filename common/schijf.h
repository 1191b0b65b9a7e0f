// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written in a folder, in Dutch, for the grown-up:
// worked out from what the folder and its disk say now, since the reasons the
// system gives are in English ("No space left on device") or none at all.

#include <QString>
#include <QtGlobal>

namespace schijf {

// `map`: the folder the file was to go in (or be renamed or removed in);
// `nodig`: the bytes it needed, negative when none were (a rename, a removal).
// "de schijf is vol", "u mag niet schrijven in de map …", … or, when nothing
// shows why, `anders`.
QString waaromNietGeschreven(const QString &map, qint64 nodig, const QString &anders);

} // namespace schijf
