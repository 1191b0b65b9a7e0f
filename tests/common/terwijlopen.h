// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests of modal dialogs: what to do once the dialog is open.

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QTimer>

#include <functional>

// Runs `doe` on the modal dialog once it is open; notes where it stood.
struct TerwijlOpen {
    QRect plaats;
    QTimer klok;
    explicit TerwijlOpen(std::function<void(QDialog *)> doe)
    {
        klok.setInterval(5);
        QObject::connect(&klok, &QTimer::timeout, [this, doe] {
            auto *venster = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!venster || !venster->isVisible())
                return;
            klok.stop();
            plaats = venster->frameGeometry();
            doe(venster);
        });
        klok.start();
    }
};
