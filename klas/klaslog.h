// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's settings, names and the teacher's password: what is not taken
// from their files, and why, for the grown-up who looks (warnings and up by
// default, as the other categories; never a password or its hash).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKlas)
