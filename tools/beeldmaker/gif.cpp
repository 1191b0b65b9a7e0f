// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace gif {
namespace {

// Turns a QImage into the bytes of a one-frame GIF. codeer first settles each pixel as transparent
// or opaque and counts the opaque colours, palet reduces that count to a colour table, and codeer
// then maps the pixels to table indexes and has lzw pack them through BitSchrijver. schrijf puts
// the result in a file. The parts agree on 8-bit indexes: the 256-entry table, the code size
// written before the data and minCode in lzw have to change together.
struct Kleur {
    QRgb rgb;
    int aantal;
};

// Median cut: split the box with the most weighted spread along its widest channel.
QList<QRgb> palet(const QHash<QRgb, int> &histogram, int maximum)
{
    QList<QList<Kleur>> dozen;
    QList<Kleur> alle;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        alle.append({it.key(), it.value()});
    // QHash order is not stable between runs; sort for reproducible output.
    std::sort(alle.begin(), alle.end(), [](const Kleur &a, const Kleur &b) { return a.rgb < b.rgb; });
    if (!alle.isEmpty())
        dozen.append(alle);

    auto kanaal = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    auto breedte = [&](const QList<Kleur> &doos, int &besteKanaal) {
        int beste = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (const Kleur &c : doos) {
                lo = std::min(lo, kanaal(c.rgb, k));
                hi = std::max(hi, kanaal(c.rgb, k));
            }
            if (hi - lo > beste) {
                beste = hi - lo;
                besteKanaal = k;
            }
        }
        return beste;
    };

    while (dozen.size() < maximum) {
        int keuze = -1, kanaalKeuze = 0;
        double score = 0;
        // A box of one colour can't be split. Colours in a box are distinct, so a box of two or
        // more scores above 0, and keuze stays -1 only when no box can be split. A picture with no
        // more colours than `maximum` thus keeps them exactly.
        for (int i = 0; i < dozen.size(); ++i) {
            if (dozen[i].size() < 2)
                continue;
            int k = 0;
            const int b = breedte(dozen[i], k);
            qint64 gewicht = 0;
            for (const Kleur &c : dozen[i])
                gewicht += c.aantal;
            const double s = double(b) * std::sqrt(double(gewicht));
            if (s > score) {
                score = s;
                keuze = i;
                kanaalKeuze = k;
            }
        }
        if (keuze < 0)
            break;
        QList<Kleur> doos = dozen.takeAt(keuze);
        std::stable_sort(doos.begin(), doos.end(), [&](const Kleur &a, const Kleur &b) {
            return kanaal(a.rgb, kanaalKeuze) < kanaal(b.rgb, kanaalKeuze);
        });
        qint64 totaal = 0;
        for (const Kleur &c : doos)
            totaal += c.aantal;
        qint64 som = 0;
        int snede = 1;
        // Cuts where half the pixel weight is reached, but stops one short of the end so both
        // parts hold a colour. Counts 1, 1, 8 never reach half of 10 in the loop, so snede ends at
        // 2 and the parts get two colours and one.
        for (int i = 0; i < doos.size() - 1; ++i) {
            som += doos[i].aantal;
            if (som * 2 >= totaal) {
                snede = i + 1;
                break;
            }
            snede = i + 1;
        }
        dozen.append(doos.mid(0, snede));
        dozen.append(doos.mid(snede));
    }

    QList<QRgb> uit;
    for (const QList<Kleur> &doos : dozen) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const Kleur &c : doos) {
            r += qRed(c.rgb) * double(c.aantal);
            g += qGreen(c.rgb) * double(c.aantal);
            b += qBlue(c.rgb) * double(c.aantal);
            n += c.aantal;
        }
        // The weighted mean, rounded: red 10 three times and red 20 once gives 12.5, stored as 13.
        uit.append(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return uit;
}

class BitSchrijver {
public:
    // Packs codes with the lowest bit first. Fewer than 8 bits stay behind between calls, so a
    // 12-bit code needs at most 19 of the 32. Code 256 in 9 bits writes byte 0 and leaves a single
    // 1 bit waiting.
    void schrijf(int code, int lengte)
    {
        m_buffer |= quint32(code) << m_bits;
        m_bits += lengte;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray klaar()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xFF));
        m_buffer = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

QByteArray lzw(const QList<uchar> &indexen)
{
    const int minCode = 8;
    const int wis = 1 << minCode;
    const int einde = wis + 1;
    BitSchrijver uit;
    QHash<quint32, int> woordenboek;
    int codeLengte = minCode + 1;
    int hoogste = einde;
    uit.schrijf(wis, codeLengte);
    int huidig = -1;
    for (uchar k : indexen) {
        if (huidig < 0) {
            huidig = k;
            continue;
        }
        // A known string's code, at most 12 bits, joined with the next index byte makes a unique
        // key.
        const quint32 sleutel = (quint32(huidig) << 8) | k;
        const auto gevonden = woordenboek.constFind(sleutel);
        if (gevonden != woordenboek.cend()) {
            huidig = *gevonden;
            continue;
        }
        uit.schrijf(huidig, codeLengte);
        woordenboek.insert(sleutel, ++hoogste);
        // Widens right after entry 512 is made, so the next code takes 10 bits. The reader builds
        // its table one entry behind and switches at the same point.
        if (hoogste >= (1 << codeLengte))
            ++codeLengte;
        // Codes may not pass 12 bits, so the table is dropped at 4095. The clear code itself still
        // goes out in the old width.
        if (hoogste == 4095) {
            uit.schrijf(wis, codeLengte);
            woordenboek.clear();
            codeLengte = minCode + 1;
            hoogste = einde;
        }
        huidig = k;
    }
    if (huidig >= 0)
        uit.schrijf(huidig, codeLengte);
    uit.schrijf(einde, codeLengte);
    return uit.klaar();
}

void woord(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray codeer(const QImage &bron, const QColor &matte)
{
    QImage beeld = bron.convertToFormat(QImage::Format_ARGB32);
    const int w = beeld.width(), h = beeld.height();
    QList<QRgb> pixels(w * h);
    QHash<QRgb, int> histogram;
    bool doorzichtig = false;
    for (int y = 0; y < h; ++y) {
        const QRgb *regel = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = regel[x];
            const int a = qAlpha(c);
            if (a < 128 && !(matte.isValid() && a >= 16)) {
                // Alpha 0 marks a transparent pixel for the mapping loop below; opaque pixels are
                // stored with alpha 255. With a matte the limit drops from 128 to 16, so alpha 100
                // is blended instead of dropped.
                pixels[y * w + x] = 0;
                doorzichtig = true;
                continue;
            }
            if (matte.isValid() && a < 255) {
                auto meng = [a](int v, int m) { return (v * a + m * (255 - a) + 127) / 255; };
                c = qRgb(meng(qRed(c), matte.red()), meng(qGreen(c), matte.green()),
                         meng(qBlue(c), matte.blue()));
            }
            c = qRgba(qRed(c), qGreen(c), qBlue(c), 255);
            pixels[y * w + x] = c;
            ++histogram[c];
        }
    }

    // One table place is kept free when there are transparent pixels; their index is the first one
    // after the colours, at most 255.
    const QList<QRgb> kleuren = palet(histogram, doorzichtig ? 255 : 256);
    const int transparant = doorzichtig ? int(kleuren.size()) : -1;
    QHash<QRgb, uchar> dichtstbij;
    QList<uchar> indexen(w * h);
    for (int i = 0; i < w * h; ++i) {
        const QRgb c = pixels[i];
        if (qAlpha(c) == 0) {
            indexen[i] = uchar(transparant);
            continue;
        }
        auto it = dichtstbij.constFind(c);
        if (it == dichtstbij.cend()) {
            int beste = 0;
            int afstand = INT_MAX;
            for (int k = 0; k < kleuren.size(); ++k) {
                const int dr = qRed(c) - qRed(kleuren[k]);
                const int dg = qGreen(c) - qGreen(kleuren[k]);
                const int db = qBlue(c) - qBlue(kleuren[k]);
                // Green differences weigh most and blue least: 10 off in green costs 400, in blue
                // 200. On a tie the lowest index stays.
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < afstand) {
                    afstand = d;
                    beste = k;
                }
            }
            it = dichtstbij.insert(c, uchar(beste));
        }
        indexen[i] = *it;
    }

    QByteArray b("GIF89a");
    woord(b, w);
    woord(b, h);
    b.append(char(0xF7)); // global table of 256 entries
    b.append(char(transparant >= 0 ? transparant : 0));
    b.append(char(0));
    for (int k = 0; k < 256; ++k) {
        const QRgb c = k < kleuren.size() ? kleuren[k] : qRgb(0, 0, 0);
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    if (transparant >= 0) {
        // The length is passed because the text holds zero bytes, where a plain C string would
        // end.
        b.append("\x21\xF9\x04\x01\x00\x00", 6);
        b.append(char(transparant));
        b.append(char(0));
    }
    b.append(char(0x2C));
    woord(b, 0);
    woord(b, 0);
    woord(b, w);
    woord(b, h);
    b.append(char(0));
    b.append(char(8));
    const QByteArray data = lzw(indexen);
    // A length byte precedes each piece, so 600 bytes go out as 255, 255 and 90; the zero length
    // after the loop ends the data.
    for (int i = 0; i < data.size(); i += 255) {
        const int n = std::min<int>(255, data.size() - i);
        b.append(char(n));
        b.append(data.mid(i, n));
    }
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

bool schrijf(const QImage &beeld, const QString &pad, const QColor &matte)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(codeer(beeld, matte)) >= 0;
}

} // namespace gif
