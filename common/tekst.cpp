// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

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

// A byte in 0x80-0x9F is looked up in kHoog: 0x80 is entry 0 and becomes U+20AC. 0x81 has a 0 in
// the table, so it falls through and becomes U+0081, which naarCp1252 turns back into 0x81.
QChar vanCp1252(char byte)
{
    // char may be signed; without this cast 0x80 could be negative and would miss the range test
    // and the table.
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x80 && b <= 0x9F && kHoog[b - 0x80] != 0)
        return QChar(kHoog[b - 0x80]);
    return QChar(char16_t(b));
}

QString vanCp1252(QByteArrayView bytes)
{
    QString s;
    // Each byte gives exactly one UTF-16 unit, so the string gets its final length once and is
    // filled in place.
    s.resize(bytes.size());
    QChar *out = s.data();
    for (char c : bytes)
        *out++ = vanCp1252(c);
    return s;
}

QByteArrayView zonderBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

bool isUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const auto b = uchar(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int volg = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        // 0xC0 and 0xC1 could only start overlong forms, and 0x80-0xBF only continue a character,
        // so as first bytes they end in the refusal below.
        if (b >= 0xC2 && b <= 0xDF) {
            volg = 1, c = b & 0x1F, minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            volg = 2, c = b & 0x0F, minimum = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            volg = 3, c = b & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The first byte plus its followers must still fit, so a character cut off at the end
        // makes the whole input invalid.
        if (n - i <= volg)
            return false;
        for (int k = 1; k <= volg; ++k) {
            const auto v = uchar(bytes[i + k]);
            if ((v & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and then
            // 0x20AC. That is above the minimum of 0x800 for three bytes; E0 80 80 would give 0
            // and be refused.
            c = (c << 6) | (v & 0x3F);
        }
        // No overlong forms, no surrogates, nothing beyond Unicode.
        if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += volg + 1;
    }
    return true;
}

Codering codering(QByteArrayView bytes)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView rest = zonderBom(bytes);
    // Validity goes before the byte-order mark, so a mark followed by invalid bytes still gives
    // Cp1252.
    if (!isUtf8(rest))
        return Codering::Cp1252;
    if (bom)
        return Codering::Utf8;
    for (char c : rest) {
        if (uchar(c) >= 0x80)
            return Codering::Utf8;
    }
    // Only ASCII is left here, which reads the same in both encodings.
    return Codering::Cp1252;
}

QString decodeer(QByteArrayView bytes, Codering codering)
{
    if (codering == Codering::Cp1252)
        return vanCp1252(bytes);
    QString s = QString::fromUtf8(bytes);
    // Combining marks start at U+0300, so text wholly below that is already composed and skips the
    // normalising. as_const keeps the loop from detaching the string.
    for (QChar c : std::as_const(s)) {
        // Only text with accents or other marks can change.
        if (c.unicode() >= 0x300)
            return s.normalized(QString::NormalizationForm_C);
    }
    return s;
}

QByteArray naarCp1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        // U+0080 has no place here: byte 0x80 stands for U+20AC, so U+0080 goes on to the search,
        // finds nothing and stays '?'. U+0081 keeps its own value.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)
            || (u >= 0x80 && u <= 0x9F && kHoog[u - 0x80] == 0)) {
            // The five bytes without a Windows-1252 character read back as themselves.
            b = char(u);
        } else {
            // The position in the table gives the byte: U+2019 is at index 18, so it becomes 0x92.
            // The 0 entries cannot match, since a zero character was already handled as ASCII.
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

QString eenRegel(QString text)
{
    // Pairs go first; otherwise the loop below would turn CR LF into two spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text) {
        switch (c.unicode()) {
        case u'\r': case u'\n': case u'\v': case u'\f': case 0x0085: case 0x2028: case 0x2029:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return text;
}

QString regels(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Looks back from the end for the first byte of the last character and compares how many bytes are
// there with how many it needs. Ending in E2 82, it finds E2 at k = 2 while three are needed, so
// both go; ending in C3 A9, all stay. Three steps are enough, because a first byte four places
// back has its character complete.
qsizetype zonderHalfTeken(QByteArrayView bytes)
{
    for (qsizetype k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const auto b = uchar(bytes[bytes.size() - k]);
        if (b >= 0xC0) {
            const qsizetype nodig = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            return k < nodig ? bytes.size() - k : bytes.size();
        }
        if (b < 0x80)
            break;
    }
    return bytes.size();
}

// The error code and reason are written only on failure, and either pointer may be null. A failure
// before reading leaves `out` untouched; after a read error it may hold part of the file, so go by
// the return value.
bool leesBestand(const QString &path, QByteArray &out, int *foutcode, QString *reden, qint64 maxGrootte)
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
    // The file's real size, not a limit, decides what is set aside for it. A
    // file that tells no size (as the kernel's own files) is read up to the limit.
    const bool afgekapt = maxGrootte >= 0 && f.size() > maxGrootte;
    // With a limit of 1000, a file of 300 bytes asks for 300 and one of 5000 asks for 1000.
    out = maxGrootte < 0 ? f.readAll() : f.read(f.size() > 0 ? qMin(maxGrootte, f.size()) : maxGrootte);
    if (afgekapt)
        out.truncate(zonderHalfTeken(out));
    if (f.error() != QFileDevice::NoError) {
        if (foutcode)
            *foutcode = int(f.error());
        if (reden)
            *reden = f.errorString();
        return false;
    }
    return true;
}

namespace {
// Where the first `n` characters of `tekst` end, in UTF-16 units.
qsizetype eindVanTekens(QStringView tekst, qsizetype n)
{
    qsizetype i = 0;
    // A surrogate pair moves on two units and counts as one character; a lone surrogate counts as
    // one by itself. When the text is shorter than n, the walk stops at its end.
    for (qsizetype k = 0; k < n && i < tekst.size(); ++k)
        i += tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 1;
    return i;
}
} // namespace

QString eersteTekens(const QString &tekst, qsizetype n)
{
    return tekst.left(eindVanTekens(tekst, n));
}

bool heeftTekens(QStringView tekst, qsizetype n)
{
    if (n <= 0)
        return true;
    // There are n characters when something is left after the first n - 1. For "ab", n = 2 ends at
    // 1, before the size of 2, so true; n = 3 ends at 2, so false. A long text is walked no
    // further than needed.
    const qsizetype tot = eindVanTekens(tekst, n - 1);
    return tot < tekst.size();
}

} // namespace tekst
