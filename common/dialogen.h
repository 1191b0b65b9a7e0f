// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal box of the game and of the grown-up's window passes through this
// one seam: the programs show real dialogs, tests read and answer them without
// a screen. Each dialog opens at the scale of the window it belongs to.
//
// The game's boxes (bericht, vraagTekst) open centred on the screen and keep
// their lines exactly as the design gives them. The grown-up's window asks in
// Qt's standard dialogs (QMessageBox, QInputDialog, QFileDialog), its text
// wrapped as prose, each box wide enough for its title.

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

enum class Icoon { Informatie, Uitroep, Kritiek };
enum class Knoppen { OK, JaNee };
// Geen: a Yes/No question closed (by the window manager or Escape) without an answer.
enum class Keuze { OK, Ja, Nee, Geen };

class Dialogen {
public:
    enum class Bewaren { Bewaren, NietBewaren, Annuleren };
    virtual ~Dialogen() = default;

    // --- The game ---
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

    // --- The grown-up's window ---
    // A line of text (a list's name), or nothing for Annuleren.
    virtual std::optional<QString> naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QString &voorstel) = 0;
    // One of `keuzes`, or nothing for Annuleren.
    virtual std::optional<QString> kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QStringList &keuzes) = 0;
    // Ja (true) or Nee; closing the question is Nee, and Nee is what Enter answers.
    virtual bool jaNee(QWidget *ouder, const QString &titel, const QString &tekst) = 0;
    // Unsaved changes: Bewaren, Niet bewaren or Annuleren; closing it is Annuleren.
    virtual Bewaren bewaren(QWidget *ouder, const QString &titel, const QString &tekst) = 0;
    // A message with OK; `fout`: something went wrong (a warning icon).
    virtual void meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout) = 0;
    // A file to read, or to write; empty for Annuleren. A name typed without an
    // ending gets the ending of `voorstel` (".csv" when it has none).
    virtual QString openBestand(QWidget *ouder, const QString &titel, const QString &filter) = 0;
    virtual QString bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                                  const QString &filter) = 0;
    // A dialog of the window's own (a password, the list maker), made and
    // filled by its caller: shown modally, its result returned. A test fills
    // it in and answers instead.
    virtual int voerUit(QDialog &dialoog);
};

class QtDialogen final : public Dialogen {
public:
    Keuze bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                  Knoppen knoppen) override;
    QString vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt) override;
    QString vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen) override;

    std::optional<QString> naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                const QString &voorstel) override;
    std::optional<QString> kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                const QStringList &keuzes) override;
    bool jaNee(QWidget *ouder, const QString &titel, const QString &tekst) override;
    Bewaren bewaren(QWidget *ouder, const QString &titel, const QString &tekst) override;
    void meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout) override;
    QString openBestand(QWidget *ouder, const QString &titel, const QString &filter) override;
    QString bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                          const QString &filter) override;
};
