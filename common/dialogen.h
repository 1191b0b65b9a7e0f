// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal box of the game passes through this seam: the game shows real
// dialogs, tests read and answer them without a screen. The real boxes open
// centred on the screen.

#include <QString>
#include <QStringList>

class QWidget;

enum class Icoon { Informatie, Uitroep, Kritiek };
enum class Knoppen { OK, JaNee };
// Geen: a Yes/No question closed (by the window manager or Escape) without an answer.
enum class Keuze { OK, Ja, Nee, Geen };

class Dialogen {
public:
    virtual ~Dialogen() = default;
    // Lines in `tekst` are joined by CR LF. Returns when the player has answered.
    virtual Keuze bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                          Knoppen knoppen = Knoppen::OK) = 0;
    // The name dialog: returns the text typed, or an empty text for Cancel.
    virtual QString vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt) = 0;
    // The same with a class's names to pick beside the entry; without names,
    // vraagTekst itself.
    virtual QString vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen)
    {
        Q_UNUSED(namen);
        return vraagTekst(ouder, titel, prompt);
    }
};

class QtDialogen final : public Dialogen {
public:
    Keuze bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                  Knoppen knoppen) override;
    QString vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt) override;
    QString vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen) override;
};
