// SPDX-License-Identifier: GPL-3.0-or-later
#include "winbestand.h"

#include <QDir>

#include <string>
#include <utility>
#include <windows.h>

namespace winbestand {

// Wraps the Win32 calls behind saving a file: opening it with a verdict on what was found,
// flushing, replacing and renaming. open() returns a Geopend whose Handvat holds a handle only
// when the verdict is Soort::Bestand; on its other ways out the handle is closed. soortVan() asks
// open() for the verdict alone. legVast(), vervang() and hernoemNaarVrij() work by name and report
// system errors through mislukt(), which takes its wording from foutTekst().
QString foutTekst(unsigned long fout)
{
    wchar_t *tekst = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `tekst`, hence
    // the cast of a pointer to a pointer; LocalFree() below gives it back. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, as no arguments are passed to fill them.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, fout, 0, reinterpret_cast<wchar_t *>(&tekst), 0, nullptr);
    // trimmed() takes off the line break that system messages end with. When the system has no
    // text for the number, n is 0 and the number itself is shown.
    QString uit = n ? QString::fromWCharArray(tekst, int(n)).trimmed() : QStringLiteral("error %1").arg(fout);
    LocalFree(tekst);
    return uit;
}

namespace {
std::wstring naam(const QString &pad)
{
    return QDir::toNativeSeparators(pad).toStdWString();
}

bool isKoppeling(const std::wstring &naam)
{
    const DWORD a = GetFileAttributesW(naam.c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set, so without the first test a missing name would
    // pass for a reparse point.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The result is false whatever happens, so a caller can fill `reden` and fail in one return
// statement.
bool mislukt(QString *reden, const QString &wat, DWORD fout)
{
    if (reden)
        *reden = wat + foutTekst(fout);
    return false;
}
} // namespace

Handvat::~Handvat()
{
    if (m_h)
        CloseHandle(m_h);
}

Handvat &Handvat::operator=(Handvat &&ander) noexcept
{
    // Without this test a move onto itself would close the handle and then keep its stale value.
    if (this != &ander) {
        if (m_h)
            CloseHandle(m_h);
        m_h = ander.laatLos();
    }
    return *this;
}

void *Handvat::laatLos()
{
    void *h = m_h;
    m_h = nullptr;
    return h;
}

Geopend open(const QString &pad, unsigned long toegang, unsigned long aanmaken, Koppeling koppeling)
{
    Geopend uit;
    const std::wstring n = naam(pad);
    const bool volgen = koppeling == Koppeling::Volgen;
    if (!volgen && isKoppeling(n)) {
        uit.soort = Soort::Koppeling;
        return uit;
    }
    // Backup semantics: a folder opens too, and is then told as one.
    DWORD vlaggen = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS;
    if (!volgen)
        vlaggen |= FILE_FLAG_OPEN_REPARSE_POINT;
    const HANDLE h = CreateFileW(n.c_str(), toegang, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 aanmaken, vlaggen, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Fetched first, because GetFileAttributesW() on the next line can overwrite the last
        // error.
        uit.fout = GetLastError();
        const DWORD a = GetFileAttributesW(n.c_str());
        if (uit.fout == ERROR_FILE_NOT_FOUND || uit.fout == ERROR_PATH_NOT_FOUND)
            uit.soort = Soort::Ontbreekt;
        else if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
            uit.soort = Soort::Map; // a folder that may not be opened this way
        else if (uit.fout == ERROR_ACCESS_DENIED)
            uit.soort = Soort::Geweigerd;
        else
            uit.soort = Soort::Fout;
        return uit;
    }
    // From here on every return closes the handle, until the move into `uit` at the end hands it
    // to the caller.
    Handvat handvat(h);
    if (GetFileType(h) != FILE_TYPE_DISK) {
        uit.soort = Soort::Anders;
        return uit;
    }
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(h, FileAttributeTagInfo, &info, sizeof info)) {
        uit.fout = GetLastError();
        uit.soort = Soort::Fout;
        return uit;
    }
    // Without following, the handle is that of the link itself, so a link shows in these
    // attributes even if it appeared after the check by name.
    if (!volgen && (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        uit.soort = Soort::Koppeling;
        return uit;
    }
    if (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        uit.soort = Soort::Map;
        return uit;
    }
    // Put in the name's place between the first look and the opening.
    if (!volgen && isKoppeling(n)) {
        uit.soort = Soort::Koppeling;
        return uit;
    }
    uit.handvat = std::move(handvat);
    uit.soort = Soort::Bestand;
    return uit;
}

Soort soortVan(const QString &pad)
{
    const Geopend g = open(pad, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    // Only a refusal or an unexplained error leaves the kind open; the other verdicts are final.
    // The handle in `g` closes on return.
    if (g.soort != Soort::Geweigerd && g.soort != Soort::Fout)
        return g.soort;
    // Not to be opened at all: its attributes, which the folder's listing gives.
    const DWORD a = GetFileAttributesW(naam(pad).c_str());
    if (a == INVALID_FILE_ATTRIBUTES)
        return g.soort;
    return a & FILE_ATTRIBUTE_DIRECTORY ? Soort::Map : Soort::Bestand;
}

bool idVan(void *h, unsigned long long (&id)[2])
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info))
        return false;
    id[0] = info.dwVolumeSerialNumber;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    id[1] = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool legVast(const QString &pad, qint64 grootte, QString *reden)
{
    // FlushFileBuffers() needs a handle with write access, although nothing is written here.
    const HANDLE h = CreateFileW(naam(pad).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return mislukt(reden, QStringLiteral("cannot write: "), GetLastError());
    LARGE_INTEGER n{};
    const bool vast = FlushFileBuffers(h) && GetFileSizeEx(h, &n);
    // Kept before CloseHandle(), which may change the last error.
    const DWORD fout = GetLastError();
    CloseHandle(h);
    if (!vast)
        return mislukt(reden, QStringLiteral("cannot write: "), fout);
    if (n.QuadPart != grootte) {
        if (reden)
            *reden = QStringLiteral("short write: %1 of %2 bytes").arg(qint64(n.QuadPart)).arg(grootte);
        return false;
    }
    return true;
}

bool vervang(const QString &van, const QString &naar, QString *reden)
{
    // WRITE_THROUGH makes the call return only once the move is on the disk. Copying is not
    // allowed by these flags, so a move to another volume fails.
    if (MoveFileExW(naam(van).c_str(), naam(naar).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    return mislukt(reden, QStringLiteral("cannot replace it: "), GetLastError());
}

bool hernoemNaarVrij(const QString &van, const QString &naar, bool *bezet, QString *reden)
{
    *bezet = false;
    // Without MOVEFILE_REPLACE_EXISTING a taken name makes the move fail, and the error below
    // tells that case from the others.
    if (MoveFileExW(naam(van).c_str(), naam(naar).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD fout = GetLastError();
    *bezet = fout == ERROR_ALREADY_EXISTS || fout == ERROR_FILE_EXISTS;
    return mislukt(reden, QString(), fout);
}

} // namespace winbestand
