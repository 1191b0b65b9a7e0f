// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD: every read of a file whose path ends in $TUIMEL_LEESFOUT
// fails with EIO, as on a failing disk or a network share that drops out. The
// file opens, tells its size and can be replaced as usual; only reading fails.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Descriptors at or above this bound are never marked, so reads on them go straight to the real
// read.
constexpr int kMaxFd = 65536;
// Indexed by descriptor and false from the start, being static. The open wrappers set a flag
// through merk, read looks at it and close clears it; atomic, since threads may do these at the
// same time.
std::atomic<bool> gFaalt[kMaxFd];

// Compares only the tail of the path: with "scores1.dat" set, "Data/scores1.dat" matches and
// "Data/scores1.dat.lock" does not. An empty value has to be refused first, because every path
// ends in the empty string.
bool raakt(const char *pad)
{
    const char *einde = std::getenv("TUIMEL_LEESFOUT");
    if (!einde || !*einde || !pad)
        return false;
    const size_t n = std::strlen(pad);
    const size_t m = std::strlen(einde);
    return n >= m && std::strcmp(pad + n - m, einde) == 0;
}

// Stores false as well as true, so a reused number never keeps the mark of an earlier file. A
// failed open (-1) is passed back unmarked.
int merk(int fd, const char *pad)
{
    if (fd >= 0 && fd < kMaxFd)
        gFaalt[fd] = raakt(pad);
    return fd;
}

template <typename F>
F echt(const char *naam)
{
    // RTLD_NEXT searches the libraries after this one; an ordinary lookup could find the wrapper
    // itself, which would then call itself without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, naam));
}

mode_t modus(int vlaggen, va_list &args)
{
    // The caller passes a mode only with these flags, and fetching an absent argument is
    // undefined. O_TMPFILE shares a bit with O_DIRECTORY, so all its bits are compared: opening a
    // plain directory must not count.
    return (vlaggen & O_CREAT) || (vlaggen & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}
} // namespace

extern "C" {

#define TUIMEL_OPEN(naam)                                                                                 \
    int naam(const char *pad, int vlaggen, ...)                                                           \
    {                                                                                                     \
        va_list args;                                                                                     \
        va_start(args, vlaggen);                                                                          \
        const mode_t m = modus(vlaggen, args);                                                            \
        va_end(args);                                                                                     \
        static const auto f = echt<int (*)(const char *, int, ...)>(#naam);                               \
        return merk(f(pad, vlaggen, m), pad);                                                             \
    }
// The folder descriptor plays no part in the match; only the end of the path as given counts.
#define TUIMEL_OPENAT(naam)                                                                               \
    int naam(int map, const char *pad, int vlaggen, ...)                                                  \
    {                                                                                                     \
        va_list args;                                                                                     \
        va_start(args, vlaggen);                                                                          \
        const mode_t m = modus(vlaggen, args);                                                            \
        va_end(args);                                                                                     \
        static const auto f = echt<int (*)(int, const char *, int, ...)>(#naam);                          \
        return merk(f(map, pad, vlaggen, m), pad);                                                        \
    }

TUIMEL_OPEN(open)
TUIMEL_OPEN(open64)
TUIMEL_OPENAT(openat)
TUIMEL_OPENAT(openat64)

// The fortified open's own entry points; their headers declare them only in a
// fortified build.
int __open_2(const char *pad, int vlaggen);
int __open64_2(const char *pad, int vlaggen);

int __open_2(const char *pad, int vlaggen)
{
    static const auto f = echt<int (*)(const char *, int)>("__open_2");
    return merk(f(pad, vlaggen), pad);
}

int __open64_2(const char *pad, int vlaggen)
{
    static const auto f = echt<int (*)(const char *, int)>("__open64_2");
    return merk(f(pad, vlaggen), pad);
}

ssize_t read(int fd, void *buf, size_t n)
{
    if (fd >= 0 && fd < kMaxFd && gFaalt[fd]) {
        errno = EIO;
        return -1;
    }
    static const auto f = echt<ssize_t (*)(int, void *, size_t)>("read");
    return f(fd, buf, n);
}

int close(int fd)
{
    // Cleared before the real close: after it another thread may be handed the same number, and
    // clearing then could wipe out its new mark.
    if (fd >= 0 && fd < kMaxFd)
        gFaalt[fd] = false;
    static const auto f = echt<int (*)(int)>("close");
    return f(fd);
}
}
