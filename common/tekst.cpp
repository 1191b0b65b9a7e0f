// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace tekst {

namespace {
// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined (they stay Latin-1 controls).
constexpr std::array<char16_t, 32> kHoog = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

QChar vanCp1252(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x80 && b <= 0x9F && kHoog[b - 0x80] != 0)
        return QChar(kHoog[b - 0x80]);
    return QChar(char16_t(b));
}

QString vanCp1252(QByteArrayView bytes)
{
    QString s;
    s.resize(bytes.size());
    QChar *out = s.data();
    for (char c : bytes)
        *out++ = vanCp1252(c);
    return s;
}

QByteArray naarCp1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)
            || (u >= 0x80 && u <= 0x9F && kHoog[u - 0x80] == 0)) {
            // The five bytes without a Windows-1252 character read back as themselves.
            b = char(u);
        } else {
            for (int i = 0; i < 32; ++i) {
                if (kHoog[i] == u) {
                    b = char(0x80 + i);
                    break;
                }
            }
        }
        out.append(b);
    }
    return out;
}

QString regels(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

bool leesBestand(const QString &path, QByteArray &out, int *foutcode, QString *reden)
{
    // Only regular files: opening a named pipe would wait for a writer for ever.
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (foutcode)
            *foutcode = int(QFileDevice::OpenError);
        if (reden)
            *reden = info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file");
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (foutcode)
            *foutcode = int(f.error());
        if (reden)
            *reden = f.errorString();
        return false;
    }
    out = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (foutcode)
            *foutcode = int(f.error());
        if (reden)
            *reden = f.errorString();
        return false;
    }
    return true;
}

} // namespace tekst
