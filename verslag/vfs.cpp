// SPDX-License-Identifier: GPL-3.0-or-later
#include "vfs.h"

#include <sqlite3.h>

#include <QtGlobal>

#include <cstring>
#include <mutex>
#include <string>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include "winbestand.h"

#include <QString>
#include <windows.h>
#endif

namespace verslag {

namespace {

sqlite3_vfs g_vfs;
sqlite3_vfs *g_onder = nullptr;

// What a name stands for right now, its last part not followed.
struct Stand {
    bool bestaat = false;
    bool goed = false; // a regular file (or nothing there)
    unsigned long long id[2] = {0, 0};
};

Stand standVan(const char *naam)
{
    Stand s;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (lstat(naam, &st) != 0) {
        s.goed = errno == ENOENT;
        return s;
    }
    s.bestaat = true;
    s.goed = S_ISREG(st.st_mode);
    s.id[0] = static_cast<unsigned long long>(st.st_dev);
    s.id[1] = static_cast<unsigned long long>(st.st_ino);
#elif defined(Q_OS_WIN)
    // SQLite hands names to the Windows layer in UTF-8. The name is opened for
    // its attributes alone, a reparse point not followed, and told by its handle.
    const winbestand::Geopend g = winbestand::open(QString::fromUtf8(naam), FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    s.bestaat = g.soort != winbestand::Soort::Ontbreekt;
    s.goed = g.soort == winbestand::Soort::Ontbreekt || g.soort == winbestand::Soort::Bestand;
    if (g.handvat.isOpen() && !winbestand::idVan(g.handvat.h(), s.id))
        s.goed = false;
#else
    s.goed = true;
#endif
    return s;
}

int openen(sqlite3_vfs *, const char *naam, sqlite3_file *f, int vlaggen, int *uit)
{
    // Temporary files have no name: SQLite makes them itself.
    if (!naam)
        return g_onder->xOpen(g_onder, naam, f, vlaggen, uit);
    const Stand voor = standVan(naam);
    if (!voor.goed) {
        f->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    const int rc = g_onder->xOpen(g_onder, naam, f, vlaggen, uit);
    if (rc != SQLITE_OK)
        return rc;
    // Swapped for something else between the look and the opening.
    const Stand na = standVan(naam);
    bool anders = !na.goed || !na.bestaat || (voor.bestaat && (na.id[0] != voor.id[0] || na.id[1] != voor.id[1]));
#ifdef Q_OS_WIN
    // What SQLite opened (a link followed) must be what the name itself is.
    void *h = nullptr;
    unsigned long long id[2] = {0, 0};
    if (!anders && f->pMethods && f->pMethods->xFileControl(f, SQLITE_FCNTL_WIN32_GET_HANDLE, &h) == SQLITE_OK && h
        && winbestand::idVan(h, id))
        anders = id[0] != na.id[0] || id[1] != na.id[1];
#endif
    if (anders) {
        if (f->pMethods)
            f->pMethods->xClose(f);
        f->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return SQLITE_OK;
}

int volledigPad(sqlite3_vfs *, const char *naam, int n, char *uit)
{
    // SQLite's own layer resolves links in the name; the name asked for must
    // not be one, nor anything but a regular file.
    if (!standVan(naam).goed)
        return SQLITE_CANTOPEN;
    return g_onder->xFullPathname(g_onder, naam, n, uit);
}

int verwijder(sqlite3_vfs *, const char *naam, int sync)
{
    return g_onder->xDelete(g_onder, naam, sync);
}
int toegang(sqlite3_vfs *, const char *naam, int vlaggen, int *uit)
{
    return g_onder->xAccess(g_onder, naam, vlaggen, uit);
}
void *dlOpen(sqlite3_vfs *, const char *naam)
{
    return g_onder->xDlOpen(g_onder, naam);
}
void dlFout(sqlite3_vfs *, int n, char *uit)
{
    g_onder->xDlError(g_onder, n, uit);
}
void (*dlSym(sqlite3_vfs *, void *h, const char *naam))(void)
{
    return g_onder->xDlSym(g_onder, h, naam);
}
void dlSluit(sqlite3_vfs *, void *h)
{
    g_onder->xDlClose(g_onder, h);
}
int toeval(sqlite3_vfs *, int n, char *uit)
{
    return g_onder->xRandomness(g_onder, n, uit);
}
int slaap(sqlite3_vfs *, int us)
{
    return g_onder->xSleep(g_onder, us);
}
int tijd(sqlite3_vfs *, double *uit)
{
    return g_onder->xCurrentTime(g_onder, uit);
}
int laatsteFout(sqlite3_vfs *, int n, char *uit)
{
    return g_onder->xGetLastError ? g_onder->xGetLastError(g_onder, n, uit) : 0;
}
int tijd64(sqlite3_vfs *, sqlite3_int64 *uit)
{
    return g_onder->xCurrentTimeInt64(g_onder, uit);
}
} // namespace

bool registreerVfs()
{
    static std::once_flag eens;
    static bool gelukt = false;
    std::call_once(eens, [] {
        sqlite3_initialize();
        g_onder = sqlite3_vfs_find(nullptr);
        if (!g_onder)
            return;
        std::memset(&g_vfs, 0, sizeof g_vfs);
        // Version 2: the 64-bit clock; the system-call hooks are for tests of
        // SQLite itself and stay the lower layer's own.
        g_vfs.iVersion = g_onder->iVersion >= 2 ? 2 : 1;
        g_vfs.szOsFile = g_onder->szOsFile;
        g_vfs.mxPathname = g_onder->mxPathname;
        g_vfs.zName = kVfsNaam;
        g_vfs.xOpen = openen;
        g_vfs.xDelete = verwijder;
        g_vfs.xAccess = toegang;
        g_vfs.xFullPathname = volledigPad;
        g_vfs.xDlOpen = dlOpen;
        g_vfs.xDlError = dlFout;
        g_vfs.xDlSym = dlSym;
        g_vfs.xDlClose = dlSluit;
        g_vfs.xRandomness = toeval;
        g_vfs.xSleep = slaap;
        g_vfs.xCurrentTime = tijd;
        g_vfs.xGetLastError = laatsteFout;
        if (g_vfs.iVersion >= 2)
            g_vfs.xCurrentTimeInt64 = tijd64;
        gelukt = sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
    });
    return gelukt;
}

} // namespace verslag
