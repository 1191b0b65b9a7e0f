// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's questions answered by the test: every question and message is
// kept, and answered from the queues (a question without a queued answer is
// cancelled, or answered Nee). The game's own boxes, which the window never
// opens, are kept and answered the same way.

#include "dialogen.h"

#include <QDialog>

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct NepVragen final : Dialogen {
    struct Melding {
        QString titel;
        QString tekst;
        bool fout = false;
    };
    QList<Melding> meldingen;
    QStringList vragen; // every question's text, in order

    QQueue<std::optional<QString>> namen;
    QQueue<std::optional<QString>> keuzes;
    QQueue<bool> jaNeeAntwoorden;
    QQueue<Bewaren> bewaarAntwoorden;
    QQueue<QString> bestanden;
    // The window's own dialogs: each filled in and answered by the next one
    // (none: cancelled). Their titles go with the questions.
    QQueue<std::function<int(QDialog &)>> invullers;

    std::optional<QString> naam(QWidget *, const QString &, const QString &vraag, const QString &voorstel) override
    {
        vragen << vraag + QStringLiteral(" [") + voorstel + QLatin1Char(']');
        return namen.isEmpty() ? std::nullopt : namen.dequeue();
    }
    std::optional<QString> kies(QWidget *, const QString &, const QString &vraag, const QStringList &k) override
    {
        vragen << vraag + QStringLiteral(" [") + k.join(QLatin1Char('|')) + QLatin1Char(']');
        return keuzes.isEmpty() ? std::nullopt : keuzes.dequeue();
    }
    bool jaNee(QWidget *, const QString &, const QString &tekst) override
    {
        vragen << tekst;
        return !jaNeeAntwoorden.isEmpty() && jaNeeAntwoorden.dequeue();
    }
    Bewaren bewaren(QWidget *, const QString &, const QString &tekst) override
    {
        vragen << tekst;
        return bewaarAntwoorden.isEmpty() ? Bewaren::Annuleren : bewaarAntwoorden.dequeue();
    }
    void meld(QWidget *, const QString &titel, const QString &tekst, bool fout) override
    {
        meldingen.append({titel, tekst, fout});
    }
    QString openBestand(QWidget *, const QString &titel, const QString &) override
    {
        vragen << titel;
        return bestanden.isEmpty() ? QString() : bestanden.dequeue();
    }
    QString bewaarBestand(QWidget *, const QString &titel, const QString &, const QString &) override
    {
        vragen << titel;
        return bestanden.isEmpty() ? QString() : bestanden.dequeue();
    }
    int voerUit(QDialog &d) override
    {
        vragen << d.windowTitle();
        return invullers.isEmpty() ? int(QDialog::Rejected) : invullers.dequeue()(d);
    }
    Keuze bericht(QWidget *, const QString &titel, const QString &tekst, Icoon icoon, Knoppen knoppen) override
    {
        if (knoppen == Knoppen::OK) {
            meldingen.append({titel, tekst, icoon != Icoon::Informatie});
            return Keuze::OK;
        }
        vragen << tekst;
        return !jaNeeAntwoorden.isEmpty() && jaNeeAntwoorden.dequeue() ? Keuze::Ja : Keuze::Nee;
    }
    QString vraagTekst(QWidget *, const QString &, const QString &prompt) override
    {
        vragen << prompt;
        return namen.isEmpty() ? QString() : namen.dequeue().value_or(QString());
    }
};
