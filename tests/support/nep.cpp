// SPDX-License-Identifier: GPL-3.0-or-later
#include "nep.h"

// Test doubles that log what they are asked and answer at once from values a test has set
// beforehand. jaNee and meld go through bericht; vraagNaam, and naam while a name is queued, go
// through vraagTekst. Both log first, then run the hook, then take the answer, so a hook can still
// queue the answer to the very box it is shown. NepMidi writes to a Staat held by shared pointer,
// so a test with a copy can read the log or set the status from outside.
Keuze NepDialogen::bericht(QWidget *, const QString &titel, const QString &tekst, Icoon icoon,
                           Knoppen knoppen)
{
    berichten.append({titel, tekst, icoon, knoppen});
    if (bijBericht)
        bijBericht(berichten.last());
    // An OK box takes nothing from antwoorden; queued answers are kept for the Yes/No boxes.
    if (knoppen == Knoppen::OK)
        return Keuze::OK;
    return antwoorden.isEmpty() ? Keuze::Ja : antwoorden.takeFirst();
}

QString NepDialogen::vraagTekst(QWidget *, const QString &titel, const QString &prompt)
{
    vragen.append(titel + QLatin1Char('|') + prompt);
    if (bijVraag)
        bijVraag();
    return namen.isEmpty() ? QString() : namen.takeFirst();
}

QString NepDialogen::vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &klasNamen)
{
    aangeboden = klasNamen;
    return vraagTekst(ouder, titel, prompt);
}

std::optional<QString> NepDialogen::naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                        const QString &)
{
    // Tested here because vraagTekst gives empty text for an empty queue, which would read as a
    // name given, not a dialog cancelled. bijVraag does not run on this path.
    if (namen.isEmpty()) {
        vragen.append(titel + QLatin1Char('|') + vraag);
        return std::nullopt;
    }
    return vraagTekst(ouder, titel, vraag);
}

std::optional<QString> NepDialogen::kies(QWidget *, const QString &titel, const QString &vraag, const QStringList &)
{
    vragen.append(titel + QLatin1Char('|') + vraag);
    return std::nullopt;
}

bool NepDialogen::jaNee(QWidget *ouder, const QString &titel, const QString &tekst)
{
    return bericht(ouder, titel, tekst, Icoon::Informatie, Knoppen::JaNee) == Keuze::Ja;
}

Dialogen::Bewaren NepDialogen::bewaren(QWidget *, const QString &titel, const QString &tekst)
{
    // Logged directly, not through bericht: bijBericht does not run and antwoorden stays as it
    // was.
    berichten.append({titel, tekst, Icoon::Uitroep, Knoppen::JaNee});
    return Bewaren::Annuleren;
}

void NepDialogen::meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout)
{
    bericht(ouder, titel, tekst, fout ? Icoon::Uitroep : Icoon::Informatie, Knoppen::OK);
}

QString NepDialogen::openBestand(QWidget *, const QString &titel, const QString &)
{
    vragen.append(titel);
    return {};
}

QString NepDialogen::bewaarBestand(QWidget *, const QString &titel, const QString &, const QString &)
{
    vragen.append(titel);
    return {};
}

void NepWav::speel(const QByteArray &wav)
{
    gespeeld.append(wav);
    if (bijSpelen)
        bijSpelen(wav);
}

void NepMidi::zetBestandsnaam(const QString &pad)
{
    s->bestand = pad;
    s->log.append(QStringLiteral("bestand ") + pad);
}

void NepMidi::zetAfspeelAantal(int aantal)
{
    s->aantal = aantal;
    s->log.append(QStringLiteral("aantal %1").arg(aantal));
}

int NepMidi::afspeelStatus()
{
    s->log.append(QStringLiteral("status"));
    return s->status;
}

void NepMidi::speel()
{
    s->status = Speelt;
    s->log.append(QStringLiteral("speel"));
}

void NepMidi::stop()
{
    s->status = Gestopt;
    s->log.append(QStringLiteral("stop"));
}

double VasteToeval::r()
{
    if (m_waarden.isEmpty())
        return 0.0;
    // With {0.2, 0.7} the calls give 0.2, 0.7, 0.7: m_i counts on, and qMin holds the index at the
    // last value.
    const double v = m_waarden.at(qMin(m_i, m_waarden.size() - 1));
    ++m_i;
    return v;
}
