// SPDX-License-Identifier: GPL-3.0-or-later
#include "gedeeld.h"

#include "leesdraad.h"
#include "lezer.h"

#include <QDir>

namespace beheer {

// Builds the state the window's tabs share. The reader and the thread for long reads are made on
// the first request and handed out again after that; sluit() destroys the reader but only stops
// the thread's work, so a reference from lezer() must not outlive it.
QString vensterTitel()
{
    return QStringLiteral("Tuimel \u2013 eigen woorden");
}

VerslagBron::VerslagBron(const Opslag &opslag)
    : m_opslag(opslag)
{
}

VerslagBron::~VerslagBron() = default;

Lezer &VerslagBron::lezer()
{
    if (!m_lezer)
        m_lezer = std::make_unique<Lezer>(m_opslag);
    return *m_lezer;
}

LeesDraad &VerslagBron::draad()
{
    if (!m_draad)
        m_draad = std::make_unique<LeesDraad>(m_opslag);
    return *m_draad;
}

void VerslagBron::sluit()
{
    m_lezer.reset();
    if (m_draad)
        m_draad->stop();
}

void VerslagBron::vernieuw()
{
    // Closed before the signal, so a view that reads at once opens a fresh reader.
    sluit();
    emit veranderd();
}

// verslag keeps a reference to the member opslag, which must therefore stay declared before it.
Gedeeld::Gedeeld(Opslag o, Dialogen &d, std::function<QDateTime()> n)
    : opslag(std::move(o))
    , dialogen(d)
    , nu(std::move(n))
    , verslag(opslag)
    // Where the game keeps it unless it is a portable copy: main() says.
    , topTien(opslag.bron().eigenMap.isEmpty() ? QString()
                                               : QDir(opslag.bron().eigenMap).filePath(QStringLiteral("scores1.dat")))
{
}

} // namespace beheer
