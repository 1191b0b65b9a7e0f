// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt 6 window worth comparing with: one label, nothing else.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tuimel"));
    label.show();
    return QApplication::exec();
}
