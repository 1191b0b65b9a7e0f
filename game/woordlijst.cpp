// SPDX-License-Identifier: GPL-3.0-or-later
#include "woordlijst.h"

#include "dialogen.h"
#include "paden.h"
#include "tekst.h"
#include "toeval.h"

#include <QDir>
#include <QFileInfo>

// Loads the words of a list file into a table and draws them at random. LeesWoorden fetches the
// bytes and hands them to leesUit, which cuts them into fields and has veldTekst decode and
// shorten each; a failure becomes a code that foutTekst words for the message. lengtelijstWoorden
// takes the same road with temporary lists and stays silent. AantalWoorden alone tells which
// entries count, since a shorter load leaves older words behind it, so a load must come before
// KiesWoord.
WoordLijst::WoordLijst(QString bestandsnaam, int cap)
    : bestand(std::move(bestandsnaam))
    , capaciteit(cap)
    , Woorden(std::size_t(cap) + 1)
{
}

QList<QStringList> WoordLijst::lengtelijstWoorden(const Paden &paden)
{
    QList<QStringList> uit;
    for (const Bestand &b : Lengtelijsten) {
        WoordLijst lijst(QLatin1String(b.naam), b.capaciteit);
        QByteArray bytes;
        QStringList woorden;
        if (tekst::leesBestand(paden.data(lijst.bestand), bytes, nullptr, nullptr, MaxBestandsGrootte)) {
            lijst.leesUit(bytes);
            for (int i = 1; i <= lijst.AantalWoorden; ++i)
                woorden.append(lijst.Woorden[std::size_t(i)]);
        }
        // Appended even when the read failed, so position i in the result stays the list for
        // LetterKeuze i + 1.
        uit.append(woorden);
    }
    return uit;
}

namespace {
// A field of at most MaxWoordLengte characters, decoded. No more than four bytes
// a character are ever decoded, so a field of megabytes costs nothing.
QString veldTekst(QByteArrayView veld, tekst::Codering codering)
{
    constexpr qsizetype kMaxBytes = 4 * WoordLijst::MaxWoordLengte;
    if (veld.size() > kMaxBytes) {
        qsizetype eind = kMaxBytes;
        // Never in the middle of a UTF-8 character.
        if (codering == tekst::Codering::Utf8) {
            // veld[eind] is the first byte to be cut. If a three-byte character fills bytes 127 to
            // 129, byte 128 is a continuation byte, so eind steps back to 127 and the whole
            // character goes.
            while (eind > 0 && (uchar(veld[eind]) & 0xC0) == 0x80)
                --eind;
        }
        veld = veld.first(eind);
    }
    return tekst::decodeer(veld, codering).left(WoordLijst::MaxWoordLengte);
}
} // namespace

int WoordLijst::leesUit(QByteArrayView alles)
{
    AantalWoorden = 0;
    const tekst::Codering codering = tekst::codering(alles);
    const QByteArrayView bytes = tekst::zonderBom(alles);
    const qsizetype n = bytes.size();
    qsizetype p = 0;
    auto isRegeleinde = [](char c) { return c == '\r' || c == '\n'; };
    // Consumes one line end (CR LF counts as one) or one comma.
    auto slaScheidingOver = [&] {
        if (p >= n)
            return;
        if (bytes[p] == ',') {
            ++p;
        } else if (bytes[p] == '\r') {
            ++p;
            if (p < n && bytes[p] == '\n')
                ++p;
        } else if (bytes[p] == '\n') {
            ++p;
        }
    };

    while (p < n && AantalWoorden < capaciteit) {
        while (p < n && bytes[p] == ' ')
            ++p;
        QString veld;
        if (p < n && bytes[p] == '"') {
            const qsizetype begin = ++p;
            while (p < n && bytes[p] != '"')
                ++p;
            if (p >= n)
                return VoorbijEinde;
            veld = veldTekst(bytes.sliced(begin, p - begin), codering);
            ++p;
            // Anything between the closing quote and the separator is not part of the entry.
            while (p < n && bytes[p] != ',' && !isRegeleinde(bytes[p]))
                ++p;
        } else {
            const qsizetype begin = p;
            while (p < n && bytes[p] != ',' && !isRegeleinde(bytes[p]))
                ++p;
            qsizetype eind = p;
            // In "a, ,b" the second field is empty and the byte before begin is a space; without
            // the bound at begin, eind would pass it and the length turn negative.
            while (eind > begin && bytes[eind - 1] == ' ')
                --eind;
            veld = veldTekst(bytes.sliced(begin, eind - begin), codering);
        }
        // Counted first, so the first field lands in entry 1 and the last possible one in entry
        // `capaciteit`, the reason the table has one place more.
        ++AantalWoorden;
        Woorden[std::size_t(AantalWoorden)] = veld;
        slaScheidingOver();
    }
    return 0;
}

QString WoordLijst::foutTekst(int code) const
{
    return QString::number(code) + QStringLiteral("Het bestand ") + bestand
        + QStringLiteral(" ontbreekt ! Controleer het in ") + QStringLiteral("\r\n")
        + QStringLiteral("Program Files\\Woordkist\\Data\\") + bestand;
}

void WoordLijst::LeesWoorden(const Paden &paden, Dialogen &dialogen, QWidget *ouder)
{
    const QString pad = paden.data(bestand);
    int code = 0;
    QByteArray bytes;
    // Only a regular file is read: a named pipe would hold the game waiting for a writer.
    if (!tekst::leesBestand(pad, bytes, nullptr, nullptr, MaxBestandsGrootte)) {
        // leesUit is not reached here, so the count is cleared by hand; otherwise KiesWoord would
        // go on drawing from the earlier load.
        AantalWoorden = 0;
        const QFileInfo info(pad);
        if (!info.dir().exists())
            code = MapOntbreekt;
        else if (!info.exists())
            code = BestandOntbreekt;
        else
            code = GeenToegang;
    } else {
        code = leesUit(bytes);
    }
    if (code != 0)
        dialogen.bericht(ouder, QStringLiteral("Tuimel"), foutTekst(code), Icoon::Kritiek);
}

QString WoordLijst::KiesWoord(Toeval &toeval) const
{
    const int index = toeval.trek(AantalWoorden);
    return Woorden[std::size_t(index)];
}
