// SPDX-License-Identifier: GPL-3.0-or-later
#include "logvanger.h"

#include <cstdio>

namespace {
// The innermost living catcher. A Qt message handler gets no pointer to an object, so vang finds
// its catcher here; m_buiten links outward, which requires catchers to die in reverse order of
// creation.
Logvanger *g_actief = nullptr;
}

Logvanger::Logvanger(const char *categorie)
    : m_categorie(QString::fromLatin1(categorie))
    , m_vorige(qInstallMessageHandler(&Logvanger::vang))
    , m_buiten(g_actief)
{
    g_actief = this;
}

Logvanger::~Logvanger()
{
    g_actief = m_buiten;
    qInstallMessageHandler(m_vorige);
}

void Logvanger::vang(QtMsgType soort, const QMessageLogContext &context, const QString &tekst)
{
    Logvanger *v = g_actief;
    if (v && soort == QtWarningMsg && context.category && v->m_categorie == QLatin1String(context.category)) {
        v->waarschuwingen << tekst;
        return;
    }
    if (!v)
        return;
    // The handler before this one may be an outer catcher.
    g_actief = v->m_buiten;
    if (v->m_vorige)
        v->m_vorige(soort, context, tekst);
    else
        fprintf(stderr, "%s\n", qPrintable(tekst));
    // Put back after stepping outward, which kept an outer vang from picking v again and recursing
    // without end.
    g_actief = v;
}
