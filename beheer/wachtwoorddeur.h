// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's password, asked before the grown-up's window opens at all.
//
// With a class folder the window shows every classmate's records, lets the
// class's settings be changed and a child be removed, and its first tab shows
// the class's word lists, next week's dictation among them: nothing of it is
// for pupils, so the window asks before it shows anything. Without a class
// folder, or without a password set, it opens as it always did (klas::
// wachtwoord::deur). A password line that cannot be checked keeps it shut.
//
// A password is checked off the user-interface thread (the hash is slow on
// purpose), never kept beyond its check, never logged and never shown; after
// a wrong one the dialog waits, longer each time (klas::wachtwoord::Vertraging),
// and says how long.

#include "opslag.h"
#include "wachtwoord.h"

#include <QDialog>

#include <functional>
#include <memory>

class Dialogen;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
class QTimer;

namespace beheer {

// Milliseconds of a monotonic clock.
using Klok = std::function<qint64()>;
Klok monotoneKlok();

class WachtwoordVenster : public QDialog {
    Q_OBJECT
public:
    WachtwoordVenster(klas::wachtwoord::Hash hash, Klok klok, QWidget *ouder = nullptr);
    // Waits for a check under way.
    ~WachtwoordVenster() override;

    // Checks what is typed, as "Openen" does: accepted when it is the password.
    void probeer();
    // A password is being checked.
    bool bezig() const { return m_nakijker != nullptr; }
    // How long before the next password may be checked; 0: now.
    qint64 wacht() const;
    int fouten() const { return m_vertraging.fouten(); }
    // The message and the buttons as the clock has them now (the dialog's own
    // timer does this while it waits).
    void werkBij();

private:
    void nagekeken(bool goed);

    klas::wachtwoord::Hash m_hash;
    Klok m_klok;
    klas::wachtwoord::Vertraging m_vertraging;
    QThread *m_nakijker = nullptr;
    std::shared_ptr<bool> m_uitkomst;

    QLineEdit *m_invoer = nullptr;
    QLabel *m_melding = nullptr;
    QPushButton *m_openen = nullptr;
    QTimer *m_tik = nullptr;
};

// Where the password is read from; the real ones by default.
struct WachtwoordBron {
    QStringList bestanden = klas::wachtwoord::systeemConfBestanden();
    std::function<bool(const QString &, QString *)> isVertrouwd = klas::wachtwoord::vertrouwd;
    Klok klok = monotoneKlok();
};

// Before the window: true when it may open (no class folder, no password, or
// the right one typed). False when the grown-up cancelled, or when a password
// is meant but cannot be checked (said first, through `dialogen`).
bool doorDeDeur(const Opslag::Bron &bron, Dialogen &dialogen, const WachtwoordBron &wachtwoord = {});

} // namespace beheer
