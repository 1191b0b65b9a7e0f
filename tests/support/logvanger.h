// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches what the game tells the grown-up on standard error: while a Logvanger
// lives, the warnings of one logging category are kept in `waarschuwingen`
// instead of printed. Everything else goes on to the handler before it.

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

class Logvanger {
public:
    explicit Logvanger(const char *categorie);
    ~Logvanger();
    Logvanger(const Logvanger &) = delete;
    Logvanger &operator=(const Logvanger &) = delete;

    QStringList waarschuwingen;

private:
    static void vang(QtMsgType soort, const QMessageLogContext &context, const QString &tekst);

    QString m_categorie;
    QtMessageHandler m_vorige;
    Logvanger *m_buiten;
};
