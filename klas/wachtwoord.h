// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's password before the grown-up's window opens.
//
// With a class folder, every pupil's login can start the window, which reads
// every classmate's records and changes the class's settings. A school's
// administrator may therefore set a password, as one line in the system's
// tuimel.conf (/etc/xdg/tuimel/tuimel.conf, C:/ProgramData/tuimel/tuimel.conf):
//   wachtwoord=pbkdf2-sha256$600000$<salt>$<key>
// made by `tuimel-beheer --wachtwoord` (maakWaarde). Only that salted, slow
// hash is stored: PBKDF2 with HMAC-SHA-256, a random salt of 16 bytes, the
// iteration count in the value so that a later version may raise it. The
// password itself is never stored, logged or shown; neither is its hash.
//
// The window asks for it before it opens at all (deur): its first tab shows
// the class's word lists, this week's dictation among them, and lets them be
// removed, so nothing of it is for pupils.
//
// The line is read only from a file that the user running the window cannot
// change (vertrouwd): never the user's own ~/.config, never the class folder,
// and no system file that this user may write or replace (then it is passed
// over, with a warning: whoever can write it can put any hash there, so it
// proves nothing). Root, who may write every file, is never asked.
// The hash can be read by every user, as the window runs as the pupil: its
// slowness is what stands between a copied line and the password, so the
// password should be a few words rather than one.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace klas::wachtwoord {

// Three quarters of a second on the machine measured (bench/klasmeting): the
// window waits that long for a right password (so klopt() belongs off its
// user-interface thread); someone trying passwords on a copied line as long for
// each.
inline constexpr int Iteraties = 600000;
// A value below is refused as too weak, above as too slow to check (a line
// with a huge count would keep the window from ever opening).
inline constexpr int MinIteraties = 100000;
inline constexpr int MaxIteraties = 20000000;
inline constexpr int ZoutBytes = 16;
inline constexpr int SleutelBytes = 32;
// The key in tuimel.conf.
inline const QString Sleutel = QStringLiteral("wachtwoord");
// A password is typed: longer input is refused rather than hashed.
inline constexpr qsizetype MaxLengte = 1024;

struct Hash {
    int iteraties = 0;
    QByteArray zout;
    QByteArray sleutel;
    friend bool operator==(const Hash &, const Hash &) = default;
};

// The value for tuimel.conf: "pbkdf2-sha256$<iterations>$<salt>$<key>", salt
// and key in base64. The password is taken in composed form (é typed as e and
// an accent is é) as UTF-8, with a fresh random salt each time.
QString maakWaarde(const QString &wachtwoord, int iteraties = Iteraties);
// The whole line: "wachtwoord=" and the value.
QString maakRegel(const QString &wachtwoord);
// The hash of a value; nothing when it is no such value (`reden` says why, in
// Dutch for the window; it never holds the value).
std::optional<Hash> leesWaarde(const QString &waarde, QString *reden = nullptr);
// Whether `poging` is the password of `hash`. Takes as long as the hash is slow.
bool klopt(const Hash &hash, const QString &poging);
// Equal bytes, in a time that depends on their length only.
bool gelijk(QByteArrayView a, QByteArrayView b);

// The system's tuimel.conf files, in order: those of the XDG configuration
// folders but the user's own, and /etc/xdg/tuimel/tuimel.conf always, so that
// no environment variable can leave it out. On Windows those of ProgramData
// and the program's folder.
QStringList systeemConfBestanden();
// The user running this cannot change or replace the file: it is a regular
// file (or a link to one), and neither it nor a folder above it (nor above the
// link) is this user's or writable by this user, but for a folder with the
// sticky bit (as /tmp). `reden` says why not, in English for the log.
bool vertrouwd(const QString &pad, QString *reden = nullptr);

struct Toegang {
    enum class Staat {
        Geen,        // no password set (or "wachtwoord=" with nothing after it)
        Gezet,       // `hash` holds it
        Onbruikbaar, // a password line that cannot be used (`reden`, in Dutch)
    };
    Staat staat = Staat::Geen;
    Hash hash;
    QString bestand; // the file it was read from
    QString reden;
};
// Reads the first trusted file of `bestanden` that holds the key. A file that
// is not trusted is passed over (warned when it holds the key); a trusted one
// that cannot be read, or whose value is no hash, makes the password
// unusable: the window stays shut rather than open without the password the
// administrator meant to set.
Toegang lees(const QStringList &bestanden,
             const std::function<bool(const QString &, QString *)> &isVertrouwd = vertrouwd);

enum class Deur {
    Open,       // as without a password
    Wachtwoord, // ask for it before the window opens
    Dicht,      // a password is meant but cannot be checked: say so and stay shut
};
// Without a class folder the window opens as it always did: everything it
// shows then is this login's own.
Deur deur(bool klasMapGenoemd, const Toegang &toegang);

// The pause after wrong passwords, in a run of the window: 1, 2, 4, 8, 16 s,
// then 30 s each time. Time is an input (milliseconds of a monotonic clock),
// so the rule is tested without waiting.
class Vertraging {
public:
    // The pause after the n-th wrong password in a row.
    static qint64 pauzeNa(int fouten);

    // A wrong password was checked at `nuMs`.
    void fout(qint64 nuMs);
    // How long from `nuMs` before the next password may be checked; 0: now.
    qint64 wacht(qint64 nuMs) const;
    int fouten() const { return m_fouten; }

private:
    int m_fouten = 0;
    qint64 m_vrijVanaf = 0;
};

} // namespace klas::wachtwoord
