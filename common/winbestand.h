// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a save that Windows does its own way (built only there): what
// POSIX does with fsync, fstat and rename.

#include <QString>

namespace winbestand {

// What lies at a name, the name itself looked at: a reparse point there (a
// symbolic link, a junction) is what is seen, never what it points at.
enum class Soort {
    Ontbreekt,
    Bestand,   // a file on a disk
    Map,       // a real folder
    Koppeling, // a reparse point, whatever it points at
    Anders,    // a device (NUL, CON), a pipe
    Geweigerd, // it may not be opened (or it is on its way out)
    Fout,      // it cannot be opened for another reason
};

// An open file of the system's, closed with it.
class Handvat {
public:
    Handvat() = default;
    explicit Handvat(void *h) : m_h(h) {}
    ~Handvat();
    Handvat(Handvat &&ander) noexcept : m_h(ander.laatLos()) {}
    Handvat &operator=(Handvat &&ander) noexcept;
    Handvat(const Handvat &) = delete;
    Handvat &operator=(const Handvat &) = delete;

    void *h() const { return m_h; }
    bool isOpen() const { return m_h != nullptr; }
    // No longer closed here: the caller has it.
    void *laatLos();

private:
    void *m_h = nullptr;
};

struct Geopend {
    Handvat handvat; // open only for Soort::Bestand
    Soort soort = Soort::Fout;
    unsigned long fout = 0; // the system's error, for Geweigerd and Fout
};

enum class Koppeling {
    Niet,   // a reparse point at the name is not followed (a folder others write)
    Volgen, // an administrator's file may be a link
};

// Opens `pad` as CreateFileW does, shared with every other program (reads,
// writes, renames, deletions), but only when it is a file on a disk: what was
// opened is checked on its handle (no folder, device or pipe; no reparse point
// unless followed). Wine shows a link to a folder only in the name's
// attributes, so those are looked at too. `toegang` is CreateFileW's access,
// `aanmaken` its creation (OPEN_EXISTING, OPEN_ALWAYS).
Geopend open(const QString &pad, unsigned long toegang, unsigned long aanmaken, Koppeling koppeling = Koppeling::Niet);

// What the name is now, its last part not followed.
Soort soortVan(const QString &pad);

// The volume and the file's number on it: two handles of one file have the same.
bool idVan(void *h, unsigned long long (&id)[2]);

// The system's text for an error of GetLastError().
QString foutTekst(unsigned long fout);

// The closed file at `pad` is on the disk with all its bytes, and there are
// `grootte` of them. (By name: a handle Qt lent would keep the file open, and
// Windows renames no file that is open.)
bool legVast(const QString &pad, qint64 grootte, QString *reden);
// `van` takes the place of `naar` in one step, an old `naar` replaced.
bool vervang(const QString &van, const QString &naar, QString *reden);
// `van` gets the name `naar` in one step, only when no file has that name
// (`bezet` then says so).
bool hernoemNaarVrij(const QString &van, const QString &naar, bool *bezet, QString *reden);

} // namespace winbestand
