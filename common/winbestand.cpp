// SPDX-License-Identifier: GPL-3.0-or-later
#include "winbestand.h"

#include <QDir>

#include <windows.h>

namespace winbestand {

namespace {
QString foutTekst(DWORD fout)
{
    wchar_t *tekst = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, fout, 0, reinterpret_cast<wchar_t *>(&tekst), 0, nullptr);
    QString uit = n ? QString::fromWCharArray(tekst, int(n)).trimmed() : QStringLiteral("error %1").arg(fout);
    LocalFree(tekst);
    return uit;
}

std::wstring naam(const QString &pad)
{
    return QDir::toNativeSeparators(pad).toStdWString();
}

bool mislukt(QString *reden, const QString &wat, DWORD fout)
{
    if (reden)
        *reden = wat + foutTekst(fout);
    return false;
}
} // namespace

bool legVast(const QString &pad, qint64 grootte, QString *reden)
{
    const HANDLE h = CreateFileW(naam(pad).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return mislukt(reden, QStringLiteral("cannot write: "), GetLastError());
    LARGE_INTEGER n{};
    const bool vast = FlushFileBuffers(h) && GetFileSizeEx(h, &n);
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
    if (MoveFileExW(naam(van).c_str(), naam(naar).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    return mislukt(reden, QStringLiteral("cannot replace it: "), GetLastError());
}

bool hernoemNaarVrij(const QString &van, const QString &naar, bool *bezet, QString *reden)
{
    *bezet = false;
    if (MoveFileExW(naam(van).c_str(), naam(naar).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD fout = GetLastError();
    *bezet = fout == ERROR_ALREADY_EXISTS || fout == ERROR_FILE_EXISTS;
    return mislukt(reden, QString(), fout);
}

} // namespace winbestand
