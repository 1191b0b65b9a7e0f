// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every question and message of the grown-up's window passes through this
// seam: the program shows Qt's standard dialogs (QMessageBox, QInputDialog,
// QFileDialog) at the window's scale, tests read and answer them without a
// screen.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

class Vragen {
public:
    enum class Bewaren { Bewaren, NietBewaren, Annuleren };
    virtual ~Vragen() = default;
    // A line of text (a list's name), or nothing for Annuleren.
    virtual std::optional<QString> naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QString &voorstel) = 0;
    // One of `keuzes`, or nothing for Annuleren.
    virtual std::optional<QString> kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QStringList &keuzes) = 0;
    // Ja (true) or Nee; closing the question is Nee.
    virtual bool jaNee(QWidget *ouder, const QString &titel, const QString &tekst) = 0;
    // Unsaved changes: Bewaren, Niet bewaren or Annuleren; closing it is Annuleren.
    virtual Bewaren bewaren(QWidget *ouder, const QString &titel, const QString &tekst) = 0;
    virtual void meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout) = 0;
    // A file to read, or to write; empty for Annuleren.
    virtual QString openBestand(QWidget *ouder, const QString &titel, const QString &filter) = 0;
    virtual QString bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                                  const QString &filter) = 0;
};

class QtVragen final : public Vragen {
public:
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
