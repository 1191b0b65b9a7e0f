// SPDX-License-Identifier: GPL-3.0-or-later
#include "wachtwoordopdracht.h"

#include "wachtwoord.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <csignal>
#include <termios.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace klas::wachtwoord {

namespace {

// Prompts and messages go to standard error, so redirecting standard output to a file captures the
// password line alone. The flush makes a prompt without a line end visible before the program
// waits for input.
void zeg(const char *tekst)
{
    std::fputs(tekst, stderr);
    std::fflush(stderr);
}

#ifdef Q_OS_UNIX
// The terminal as it was, put back when the command is stopped halfway.
struct termios g_oud {};
// Read by the signal handler, hence this type. It is 1 only while leesRegel has echo switched off.
volatile sig_atomic_t g_echoUit = 0;

// Puts the terminal back first, then restores the default action and raises the signal again, so
// the process still ends by that signal and its parent can see so.
void herstel(int signaal)
{
    if (g_echoUit)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_oud);
    ::signal(signaal, SIG_DFL);
    ::raise(signaal);
}

// One line of input, without its end; nothing at the end of the input or when
// the line is longer than a password may be.
std::optional<QString> leesRegel(bool zonderEcho)
{
    // The previous handlers, put back once the line has been read.
    struct sigaction oudeInt {}, oudeTerm {}, oudeHup {};
    if (zonderEcho) {
        // The handlers go in before echo goes off: a Ctrl+C at the prompt would otherwise leave
        // the shell without echo.
        struct sigaction actie {};
        actie.sa_handler = herstel;
        ::sigaction(SIGINT, &actie, &oudeInt);
        ::sigaction(SIGTERM, &actie, &oudeTerm);
        ::sigaction(SIGHUP, &actie, &oudeHup);
        struct termios nieuw = g_oud;
        nieuw.c_lflag &= tcflag_t(~ECHO);
        // With ECHO off, ECHONL still shows the Enter, so the next message starts on a new line.
        nieuw.c_lflag |= ECHONL;
        g_echoUit = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &nieuw) == 0;
    }
    std::string regel;
    bool einde = false;
    bool teLang = false;
    for (;;) {
        const int c = std::fgetc(stdin);
        if (c == EOF) {
            einde = regel.empty();
            break;
        }
        if (c == '\n')
            break;
        // Four bytes per character is ample for UTF-8: 1024 * 4 = 4096 bytes. A longer line is
        // still read to its end, only no longer stored.
        if (regel.size() < size_t(MaxLengte) * 4)
            regel.push_back(char(c));
        else
            teLang = true;
    }
    // The terminal is restored before the flag is cleared; a signal in between merely restores it
    // twice.
    if (zonderEcho) {
        if (g_echoUit)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_oud);
        g_echoUit = 0;
        ::sigaction(SIGINT, &oudeInt, nullptr);
        ::sigaction(SIGTERM, &oudeTerm, nullptr);
        ::sigaction(SIGHUP, &oudeHup, nullptr);
    }
    if (!regel.empty() && regel.back() == '\r')
        regel.pop_back();
    QString uit = QString::fromUtf8(regel);
    std::fill(regel.begin(), regel.end(), '\0');
    if (einde || teLang || uit.size() > MaxLengte)
        return std::nullopt;
    return uit;
}

// Also fills g_oud, which leesRegel(true) and herstel rely on, so it must succeed before echo is
// switched off.
bool isTerminal()
{
    return ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &g_oud) == 0;
}
#else
std::optional<QString> leesRegel(bool zonderEcho)
{
    const HANDLE invoer = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD stand = 0;
    if (zonderEcho && ::GetConsoleMode(invoer, &stand)) {
        ::SetConsoleMode(invoer, stand & ~DWORD(ENABLE_ECHO_INPUT));
        // Room for 1024 characters plus CR LF. A line of 1025 fills it with its CR, keeps 1025
        // after trimming and is refused below.
        wchar_t buffer[MaxLengte + 2] = {};
        DWORD gelezen = 0;
        const BOOL ok = ::ReadConsoleW(invoer, buffer, DWORD(MaxLengte + 2), &gelezen, nullptr);
        ::SetConsoleMode(invoer, stand);
        // The console does not show the Enter either while echo is off.
        zeg("\n");
        QString uit = QString::fromWCharArray(buffer, int(gelezen));
        ::SecureZeroMemory(buffer, sizeof buffer);
        if (!ok || gelezen == 0)
            return std::nullopt;
        while (uit.endsWith(QLatin1Char('\n')) || uit.endsWith(QLatin1Char('\r')))
            uit.chop(1);
        if (uit.size() > MaxLengte)
            return std::nullopt;
        return uit;
    }
    std::string regel;
    int c = 0;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
        if (regel.size() > size_t(MaxLengte) * 4)
            return std::nullopt;
        regel.push_back(char(c));
    }
    if (c == EOF && regel.empty())
        return std::nullopt;
    if (!regel.empty() && regel.back() == '\r')
        regel.pop_back();
    return QString::fromUtf8(regel);
}

bool isTerminal()
{
    // A program built for the window subsystem has no streams of its own:
    // started from a command prompt, it takes that prompt's console.
    if (!::GetStdHandle(STD_OUTPUT_HANDLE) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONIN$", "r", stdin);
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    DWORD stand = 0;
    // GetConsoleMode succeeds only on a console handle, so a pipe or file counts as no terminal.
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &stand);
}
#endif

} // namespace

int opdracht()
{
    const bool terminal = isTerminal();
    if (terminal)
        zeg("Het wachtwoord voor Tuimel – eigen woorden (u ziet niet wat u typt): ");
    std::optional<QString> wachtwoord = leesRegel(terminal);
    // An empty line arrives as an empty string, not as nothing, so both are tested.
    if (!wachtwoord || wachtwoord->isEmpty()) {
        zeg("Geen wachtwoord gegeven (of langer dan 1024 tekens): er is niets gemaakt.\n");
        return 1;
    }
    // Typing unseen hides typing errors, so a terminal user repeats the password; piped input is
    // taken from its single line.
    if (terminal) {
        zeg("Nog een keer: ");
        std::optional<QString> nogEens = leesRegel(true);
        const bool zelfde = nogEens && *nogEens == *wachtwoord;
        if (nogEens)
            nogEens->fill(QLatin1Char('\0'));
        if (!zelfde) {
            wachtwoord->fill(QLatin1Char('\0'));
            zeg("De twee wachtwoorden zijn niet gelijk: er is niets gemaakt.\n");
            return 1;
        }
    }
    const QString regel = maakRegel(*wachtwoord);
    wachtwoord->fill(QLatin1Char('\0'));
    std::fputs(regel.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    zeg("Zet deze regel onder [General] in het tuimel.conf van het systeem (/etc/xdg/tuimel/tuimel.conf,\n"
        "op Windows C:\\ProgramData\\tuimel\\tuimel.conf), dat alleen de beheerder mag veranderen.\n");
    return 0;
}

} // namespace klas::wachtwoord
